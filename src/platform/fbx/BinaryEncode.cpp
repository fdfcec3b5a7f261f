// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>
#include <string>

#include <zlib.h>

#include "platform/fbx/BinaryFormat.h"
#include "platform/fbx/FormatError.h"

namespace fbx {

namespace {

constexpr std::string_view magic("Kaydara FBX Binary  \0\x1a\0", 23);
constexpr std::uint32_t version = 7400;
// An all-zero record header (three 32-bit fields plus the name-length byte, 4+4+4+1 = 13 bytes)
// ends a record list.
constexpr std::size_t nullRecordSize = 13;
// Arrays smaller than this are stored plainly; compressing them gains nothing.
constexpr std::size_t compressFrom = 128;
constexpr std::string_view footerId("\xfa\xbc\xab\x09\xd0\xc8\xd4\x66\xb1\x76\xfb\x83\x1c\xf7\x26\x7e", 16);
constexpr std::string_view footerMagic("\xf8\x5a\x8c\x6a\xde\xf5\xd9\x7e\xec\xe9\x0c\xe3\x75\x8f\x29\x0b", 16);

template <typename T> void put(std::string& out, T value)
{
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Overwrites bytes already appended. It fills header fields whose values are known only after the
// record body is written.
template <typename T> void patch(std::string& out, std::size_t at, T value)
{
    std::memcpy(out.data() + at, &value, sizeof(T));
}

// Every size and count field of the 7.4 layout is 32 bits wide, so larger values are refused
// instead of being truncated.
std::uint32_t checkedSize(std::size_t size)
{
    if (size > UINT32_MAX) {
        throw FormatError("a value is too large for the file format");
    }
    return static_cast<std::uint32_t>(size);
}

template <typename Stored, typename Source> std::string packElements(const std::vector<Source>& source)
{
    std::string raw;
    raw.reserve(source.size() * sizeof(Stored));
    for (Source element : source) {
        put(raw, static_cast<Stored>(element));
    }
    return raw;
}

// 'b' and 'c' store one byte per element, 'i' and 'l' store 32-bit and 64-bit integers, and 'f'
// stores floats. Any other code is stored as doubles.
std::string packArray(const Value& value)
{
    switch (value.code) {
    case 'b':
    case 'c': return packElements<std::uint8_t>(value.integers);
    case 'i': return packElements<std::int32_t>(value.integers);
    case 'l': return packElements<std::int64_t>(value.integers);
    case 'f': return packElements<float>(value.reals);
    default: return packElements<double>(value.reals);
    }
}

void putArray(std::string& out, const Value& value)
{
    const std::string raw = packArray(value);
    // The stored count adds both lists. It equals the packed element count when only the list
    // matching the code holds elements, as readArray leaves it.
    put(out, checkedSize(value.integers.size() + value.reals.size()));
    // Small arrays use encoding 0 with the raw byte length. For example, 20 'd' elements make 160
    // bytes and are compressed, while 10 make 80 and are stored plainly.
    if (raw.size() < compressFrom) {
        put(out, std::uint32_t{0});
        put(out, checkedSize(raw.size()));
        out += raw;
        return;
    }
    // compressBound gives the largest possible zlib output for this input. compress then lowers
    // packedSize to the bytes actually written, and only those are appended.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size())) != Z_OK) {
        throw FormatError("an array could not be compressed");
    }
    put(out, std::uint32_t{1});
    put(out, checkedSize(packedSize));
    out.append(packed.data(), packedSize);
}

void putValue(std::string& out, const Value& value)
{
    out += value.code;
    switch (value.code) {
    case 'C': put(out, static_cast<std::uint8_t>(value.integer)); break;
    case 'Y': put(out, static_cast<std::int16_t>(value.integer)); break;
    case 'I': put(out, static_cast<std::int32_t>(value.integer)); break;
    case 'L': put(out, value.integer); break;
    case 'F': put(out, static_cast<float>(value.real)); break;
    case 'D': put(out, value.real); break;
    case 'S':
    case 'R':
        put(out, checkedSize(value.text.size()));
        out += value.text;
        break;
    default: putArray(out, value); break;
    }
}

void putRecord(std::string& out, const Record& record)
{
    if (record.name.size() > 255) {
        throw FormatError("record name '" + record.name + "' is longer than 255 bytes");
    }
    const std::size_t start = out.size();
    // Reserves the three 32-bit header fields and the name-length byte, then sets that last byte
    // to the name length, which the check above keeps at 255 or less.
    out.append(nullRecordSize, '\0');
    out.back() = static_cast<char>(record.name.size());
    out += record.name;
    const std::size_t valuesStart = out.size();
    for (const Value& value : record.values) {
        putValue(out, value);
    }
    // Patched after the values are written: offset 4 takes the value count and offset 8 the byte
    // length of the values.
    patch(out, start + 4, checkedSize(record.values.size()));
    patch(out, start + 8, checkedSize(out.size() - valuesStart));
    for (const Record& child : record.children) {
        putRecord(out, child);
    }
    // Readers expect the end marker after nested records and on records without values.
    if (!record.children.empty() || record.values.empty()) {
        out.append(nullRecordSize, '\0');
    }
    // The end field at offset 0 is the absolute file offset just past this record, its children
    // and any end marker.
    patch(out, start, checkedSize(out.size()));
}

void putFooter(std::string& out)
{
    out += footerId;
    out.append(4, '\0');
    // Pads to the next multiple of 16. A size that is already aligned still gets 16 bytes.
    const std::size_t padding = 16 - out.size() % 16;
    out.append(padding, '\0');
    put(out, version);
    out.append(120, '\0');
    out += footerMagic;
}

} // namespace

std::string encodeBinary(const Record& root)
{
    // Only the root's children are written. The root has no header of its own, and its list is
    // closed by the null record below.
    std::string out(magic);
    put(out, version);
    for (const Record& record : root.children) {
        putRecord(out, record);
    }
    out.append(nullRecordSize, '\0');
    putFooter(out);
    return out;
}

} // namespace fbx
