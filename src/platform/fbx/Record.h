// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The raw document tree shared by the binary and text formats: named records,
// each with a list of typed values and nested records.
namespace fbx {

// One value of a record, tagged with its binary type code:
// 'C', 'Y', 'I', 'L' integer; 'F', 'D' real; 'S' text; 'R' raw bytes (in text);
// 'b' (bool), 'c' (byte), 'i', 'l' integer array; 'f', 'd' real array.
// Numbers read from a text file are 'L' or 'D', arrays 'l' or 'd'.
struct Value {
    char code = 'L';
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;
    std::vector<std::int64_t> integers;
    std::vector<double> reals;

    static Value ofInteger(std::int64_t v, char code = 'L');
    static Value ofReal(double v);
    static Value ofText(std::string v);
    static Value ofIntegers(std::vector<std::int64_t> v, char code = 'i');
    static Value ofReals(std::vector<double> v);

    bool isInteger() const;
    bool isNumber() const;
    bool isText() const;
    bool isArray() const;
    // An integer or real scalar as a double.
    double number() const;
};

struct Record {
    std::string name;
    std::vector<Value> values;
    std::vector<Record> children;

    // The first nested record with this name, or nullptr.
    const Record* child(std::string_view childName) const;
};

} // namespace fbx
