// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <string_view>

// A configuration document: tables of named values (true/false, whole numbers, text), parsed
// from text and written back as text. Values are addressed by table and key; table "" is the
// top level. Everything parsed is kept, so values nobody reads survive a rewrite.
// Depends on: nothing else of the platform.
namespace platform {

class ConfigDocument {
public:
    // What a typed get found.
    enum class Lookup { Found, Missing, WrongType };

    ConfigDocument();
    ~ConfigDocument();
    ConfigDocument(ConfigDocument&&) noexcept;
    ConfigDocument& operator=(ConfigDocument&&) noexcept;

    // Replaces the document by the one in `text`; on a syntax error keeps it empty and returns
    // false with a one-line reason that gives the line.
    bool parse(std::string_view text, std::string& error);

    // The value at table.key when it is there and of the type asked; `value` is left alone
    // otherwise. A table name that holds a plain value makes each of its keys WrongType.
    Lookup getBool(std::string_view table, std::string_view key, bool& value) const;
    Lookup getInt(std::string_view table, std::string_view key, long long& value) const;
    Lookup getText(std::string_view table, std::string_view key, std::string& value) const;

    // Sets table.key, making the table, or replacing whatever else held its name.
    void setBool(std::string_view table, std::string_view key, bool value);
    void setInt(std::string_view table, std::string_view key, long long value);
    void setText(std::string_view table, std::string_view key, std::string_view value);

    // True when the document holds no value at all.
    bool empty() const;

    // The whole document as text that parse reads back the same.
    std::string text() const;

private:
    struct Tables;
    std::unique_ptr<Tables> tables;
};

} // namespace platform
