// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fbx/Record.h"

#include <string_view>
#include <utility>

namespace fbx {

// The code is stored as given, so the caller picks the scalar width, e.g. 'I' for a 32-bit value;
// only integer is set and real stays 0.0.
Value Value::ofInteger(std::int64_t v, char code)
{
    Value value;
    value.code = code;
    value.integer = v;
    return value;
}

Value Value::ofReal(double v)
{
    Value value;
    value.code = 'D';
    value.real = v;
    return value;
}

Value Value::ofText(std::string v)
{
    Value value;
    value.code = 'S';
    value.text = std::move(v);
    return value;
}

Value Value::ofIntegers(std::vector<std::int64_t> v, char code)
{
    Value value;
    value.code = code;
    value.integers = std::move(v);
    return value;
}

Value Value::ofReals(std::vector<double> v)
{
    Value value;
    value.code = 'd';
    value.reals = std::move(v);
    return value;
}

bool Value::isInteger() const
{
    // Tests membership among the four scalar integer codes; the lowercase array code 'i' is not
    // among them.
    return std::string_view("CYIL").find(code) != std::string_view::npos;
}

bool Value::isNumber() const
{
    return isInteger() || code == 'F' || code == 'D';
}

bool Value::isText() const
{
    return code == 'S' || code == 'R';
}

bool Value::isArray() const
{
    // Only the six lowercase array codes count, so a scalar such as 'I' or 'D' is never an array.
    return std::string_view("bcilfd").find(code) != std::string_view::npos;
}

double Value::number() const
{
    // Any code other than the four integer codes reads real, so a text or array value gives its
    // real field, 0.0 unless set.
    return isInteger() ? static_cast<double>(integer) : real;
}

const Record* Record::child(std::string_view childName) const
{
    // Linear scan in stored order; with duplicate names the earliest record wins.
    for (const Record& c : children) {
        if (c.name == childName) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace fbx
