// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/fbx/FormatError.h"
#include "platform/fbx/TextFormat.h"

namespace fbx {

namespace {

// Top-level records are parsed at depth 0, and parseRecord fails only once depth exceeds this, so
// 65 nested levels are accepted. The bound stops deeply nested input from exhausting the stack
// through recursion.
constexpr int maxDepth = 64;

// Letters, signs and dots all count, so a number such as -1.5e+3 reads as one token. The same scan
// serves names and bare values.
bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '|' || c == '-' || c == '+' ||
           c == '.';
}

class TextParser {
public:
    explicit TextParser(std::string_view source) : text(source) {}

    Record parseAll()
    {
        Record root;
        skipBlank();
        // Each pass reads one top-level record. The skipBlank after it lets trailing spaces and
        // comments end the loop instead of being read as a name.
        while (pos < text.size()) {
            root.children.push_back(parseRecord(0));
            skipBlank();
        }
        return root;
    }

private:
    std::string_view text;
    std::size_t pos = 0;

    [[noreturn]] void fail(const std::string& what) const
    {
        const std::size_t line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n');
        throw FormatError("line " + std::to_string(line) + ": " + what);
    }

    void skipBlank()
    {
        while (pos < text.size()) {
            // A comment runs to the end of its line. The newline itself is then consumed as
            // whitespace on the next pass.
            if (text[pos] == ';') {
                while (pos < text.size() && text[pos] != '\n') {
                    ++pos;
                }
            } else if (std::isspace(static_cast<unsigned char>(text[pos]))) {
                ++pos;
            } else {
                return;
            }
        }
    }

    bool peek(char c)
    {
        skipBlank();
        return pos < text.size() && text[pos] == c;
    }

    void expect(char c)
    {
        if (!peek(c)) {
            fail(std::string("expected '") + c + "'");
        }
        ++pos;
    }

    std::string_view word()
    {
        skipBlank();
        const std::size_t start = pos;
        while (pos < text.size() && isWordChar(text[pos])) {
            ++pos;
        }
        if (pos == start) {
            fail("expected a name or number");
        }
        return text.substr(start, pos - start);
    }

    // True when a record name ("Name:") starts here; the position is kept.
    bool atRecordName()
    {
        // Scans ahead with a local index only. A word followed directly by ':' marks another
        // record rather than a value.
        skipBlank();
        std::size_t end = pos;
        while (end < text.size() && isWordChar(text[end])) {
            ++end;
        }
        return end > pos && end < text.size() && text[end] == ':';
    }

    Record parseRecord(int depth)
    {
        if (depth > maxDepth) {
            fail("blocks nested deeper than " + std::to_string(maxDepth));
        }
        Record record;
        record.name = word();
        expect(':');
        // Embedded media is written as 'Content: , "..."'.
        if (peek(',')) {
            ++pos;
        }
        // A record may carry no values. In "Empty:\nNext: 1" the word before ':' is seen here, so
        // Next becomes a sibling instead of a text value of Empty.
        if (!peek('{') && !peek('}') && !atRecordName() && pos < text.size()) {
            record.values.push_back(parseValue());
            while (peek(',')) {
                ++pos;
                record.values.push_back(parseValue());
            }
        }
        if (peek('{')) {
            ++pos;
            while (!peek('}')) {
                // peek('}') is also false at the end of the text, so this check reports the
                // unclosed block by name instead of letting the next parseRecord fail on a missing
                // name.
                if (pos >= text.size()) {
                    fail("block of '" + record.name + "' is not closed");
                }
                record.children.push_back(parseRecord(depth + 1));
            }
            ++pos;
        }
        return record;
    }

    Value parseValue()
    {
        skipBlank();
        if (peek('"')) {
            return parseString();
        }
        if (peek('*')) {
            return parseArray();
        }
        const std::string_view token = word();
        // A token ending in a digit must parse as a number: "12" and "-1.5" do, "T" stays text,
        // and "x1" fails rather than becoming text.
        if (std::isdigit(static_cast<unsigned char>(token.back()))) {
            return parseNumber(token);
        }
        return Value::ofText(std::string(token));
    }

    Value parseString()
    {
        ++pos;
        // Strings have no escapes; the next quote ends them.
        const std::size_t end = text.find('"', pos);
        if (end == std::string_view::npos) {
            fail("string is not closed");
        }
        Value value = Value::ofText(std::string(text.substr(pos, end - pos)));
        pos = end + 1;
        return value;
    }

    Value parseNumber(std::string_view token)
    {
        const char* first = token.data();
        const char* last = first + token.size();
        // Only tokens without '.', 'e' or 'E' try the integer path, so "3" becomes an integer and
        // "3.0" a real. from_chars does not accept a leading '+', hence the skip past it.
        if (token.find_first_of(".eE") == std::string_view::npos) {
            std::int64_t integer = 0;
            if (std::from_chars(first + (token[0] == '+'), last, integer).ptr == last) {
                return Value::ofInteger(integer);
            }
        }
        double real = 0.0;
        if (std::from_chars(first + (token[0] == '+'), last, real).ptr != last) {
            fail("'" + std::string(token) + "' is not a number");
        }
        return Value::ofReal(real);
    }

    // "*count { a: v, v, ... }"; the count must match the values. An empty array is
    // written "*0 { a: }" or "*0 { }".
    Value parseArray()
    {
        ++pos;
        // The count goes through parseNumber, so "*3.0" parses here but is rejected below, because
        // the count must be an integer.
        const Value count = parseNumber(word());
        expect('{');
        // Every array starts integral with code 'l'; append switches it to 'd' on the first real
        // item.
        Value array = Value::ofIntegers({}, 'l');
        if (!peek('}')) {
            if (word() != "a") {
                fail("array does not start with 'a:'");
            }
            expect(':');
            if (!peek('}')) {
                append(array, parseNumber(word()));
                while (peek(',')) {
                    ++pos;
                    append(array, parseNumber(word()));
                }
            }
        }
        expect('}');
        // Only one of the two vectors holds items at a time, so their sum is the item count. "*2 {
        // a: 1,2,3 }" fails here, stating 2 but holding 3.
        const std::size_t size = array.integers.size() + array.reals.size();
        if (!count.isInteger() || count.integer != static_cast<std::int64_t>(size)) {
            fail("array states " + std::to_string(count.integer) + " values and holds " + std::to_string(size));
        }
        return array;
    }

    // Keeps an array integral until its first real item, then turns it real.
    static void append(Value& array, const Value& item)
    {
        // For items 1, 2, 2.5, the third converts the earlier integers, leaving reals 1, 2, 2.5.
        if (array.code == 'l' && !item.isInteger()) {
            array.code = 'd';
            array.reals.assign(array.integers.begin(), array.integers.end());
            array.integers.clear();
        }
        if (array.code == 'l') {
            array.integers.push_back(item.integer);
        } else {
            array.reals.push_back(item.number());
        }
    }
};

} // namespace

Record parseText(std::string_view text)
{
    return TextParser(text).parseAll();
}

} // namespace fbx
