// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include <zlib.h>

#include "platform/fbx/BinaryFormat.h"
#include "platform/fbx/FormatError.h"

namespace fbx {

// Values are copied straight from the file bytes with memcpy, so the host byte order must match
// the little-endian layout they are read with.
static_assert(std::endian::native == std::endian::little, "the binary format is read by copying bytes");

namespace {

constexpr std::string_view magic("Kaydara FBX Binary  \0\x1a\0", 23);
// The opening text by which a file announces the binary format.
constexpr std::string_view announcement = magic.substr(0, 18);
// The 23-byte magic followed by the 32-bit version, 27 bytes in all. Records start right after it.
constexpr std::size_t headerSize = magic.size() + 4;
// Limits readRecord's recursion, so deeply nested input stops with FormatError instead of using up
// the stack.
constexpr int maxDepth = 64;
// zlib cannot expand data by more than about 1032 times.
constexpr std::uint64_t maxInflateRatio = 1032;

// Reads the data front to back; every read is checked against the end.
class Cursor {
public:
    // wide is fixed by the version: 7500 and later read 64-bit header fields.
    Cursor(std::string_view bytes, std::size_t start, std::uint32_t version)
        : data(bytes), pos(start), wide(version >= 7500)
    {
    }

    std::size_t offset() const { return pos; }
    std::size_t size() const { return data.size(); }

    std::string_view take(std::uint64_t count)
    {
        // Compares count against the bytes remaining, so even a huge count cannot wrap pos. pos
        // never passes the end, so the subtraction cannot underflow.
        if (count > data.size() - pos) {
            throw FormatError("data ends inside a record at byte " + std::to_string(pos));
        }
        std::string_view part = data.substr(pos, count);
        pos += count;
        return part;
    }

    template <typename T> T read()
    {
        T value;
        std::memcpy(&value, take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    // Record header fields are 32 bits wide before version 7.5, 64 bits after.
    std::uint64_t readHeaderField() { return wide ? read<std::uint64_t>() : read<std::uint32_t>(); }

private:
    std::string_view data;
    std::size_t pos;
    bool wide;
};

// Rejects an array whose stored bytes cannot give size bytes, before anything is allocated.
void checkStoredSize(std::string_view stored, std::uint32_t encoding, std::uint64_t size)
{
    // Only 0 (plain) and 1 (zlib) are known. A plain array must store exactly size bytes. A
    // compressed one may claim at most maxInflateRatio times its stored bytes plus 64; for
    // example, 10 stored bytes allow at most 10384.
    if (encoding > 1) {
        throw FormatError("array has unknown encoding " + std::to_string(encoding));
    }
    if (encoding == 0 && stored.size() != size) {
        throw FormatError("array of " + std::to_string(size) + " bytes stores " + std::to_string(stored.size()));
    }
    if (encoding == 1 && size > stored.size() * maxInflateRatio + 64) {
        throw FormatError("compressed array claims " + std::to_string(size) + " bytes from " +
                          std::to_string(stored.size()));
    }
}

// Fills size bytes at out from the stored bytes, inflating them if they are compressed.
void unpack(std::string_view stored, std::uint32_t encoding, void* out, std::uint64_t size)
{
    if (encoding == 0) {
        if (size > 0) { // an empty array may have no storage at all
            std::memcpy(out, stored.data(), size);
        }
        return;
    }
    // produced starts as the buffer's capacity, and uncompress sets it to the number of bytes
    // written. A zlib error, or any count other than exactly size, is rejected.
    uLongf produced = static_cast<uLongf>(size);
    const int status = uncompress(static_cast<Bytef*>(out), &produced, reinterpret_cast<const Bytef*>(stored.data()),
                                  static_cast<uLong>(stored.size()));
    if (status != Z_OK || produced != size) {
        throw FormatError("compressed array does not inflate to its stated size of " + std::to_string(size) +
                          " bytes");
    }
}

// Decodes count elements stored as Stored into out, widening them if needed.
template <typename Stored, typename Target>
void decode(std::string_view stored, std::uint32_t encoding, std::uint32_t count, std::vector<Target>& out)
{
    // Widened to 64 bits before multiplying, so a count near 2^32 times 8 bytes cannot overflow.
    const std::uint64_t size = std::uint64_t{count} * sizeof(Stored);
    checkStoredSize(stored, encoding, size);
    // When the stored and target types match, the data goes straight into out. Otherwise it passes
    // through a temporary of the stored type and is converted element by element; for example,
    // 32-bit 'i' values are widened into the integers list.
    if constexpr (std::is_same_v<Stored, Target>) {
        out.resize(count);
        unpack(stored, encoding, out.data(), size);
    } else {
        std::vector<Stored> raw(count);
        unpack(stored, encoding, raw.data(), size);
        out.assign(raw.begin(), raw.end());
    }
}

Value readArray(Cursor& in, char code)
{
    // Array layout: element count, encoding, stored byte length, then that many bytes.
    const auto count = in.read<std::uint32_t>();
    const auto encoding = in.read<std::uint32_t>();
    const std::string_view stored = in.take(in.read<std::uint32_t>());
    Value value;
    value.code = code;
    switch (code) {
    case 'b':
    case 'c': decode<std::uint8_t>(stored, encoding, count, value.integers); break;
    case 'i': decode<std::int32_t>(stored, encoding, count, value.integers); break;
    case 'l': decode<std::int64_t>(stored, encoding, count, value.integers); break;
    case 'f': decode<float>(stored, encoding, count, value.reals); break;
    // Only 'd' reaches the default case, because readValue sends just the six array codes here.
    default: decode<double>(stored, encoding, count, value.reals); break;
    }
    return value;
}

Value readValue(Cursor& in)
{
    const char code = in.read<char>();
    switch (code) {
    case 'C': return Value::ofInteger(in.read<std::uint8_t>(), code);
    case 'Y': return Value::ofInteger(in.read<std::int16_t>(), code);
    case 'I': return Value::ofInteger(in.read<std::int32_t>(), code);
    case 'L': return Value::ofInteger(in.read<std::int64_t>(), code);
    case 'F': {
        // The float is widened to double for ofReal. The code is set afterwards, so the value
        // keeps 'F' and encodes back as a float.
        Value v = Value::ofReal(in.read<float>());
        v.code = code;
        return v;
    }
    case 'D': return Value::ofReal(in.read<double>());
    case 'S':
    case 'R': {
        // A 32-bit length prefix followed by that many bytes, copied into an owned string.
        Value v = Value::ofText(std::string(in.take(in.read<std::uint32_t>())));
        v.code = code;
        return v;
    }
    case 'b':
    case 'c':
    case 'i':
    case 'l':
    case 'f':
    case 'd': return readArray(in, code);
    default:
        // offset() - 1 is the position of the type byte just read.
        throw FormatError("unknown value type " + std::to_string(static_cast<unsigned char>(code)) + " at byte " +
                          std::to_string(in.offset() - 1));
    }
}

// Reads one record and its nested records; false for the all-zero record that
// ends a list.
bool readRecord(Cursor& in, Record& record, int depth)
{
    // Kept because the end field is an absolute file offset, not a length.
    const std::size_t start = in.offset();
    const std::uint64_t end = in.readHeaderField();
    const std::uint64_t valueCount = in.readHeaderField();
    const std::uint64_t valueBytes = in.readHeaderField();
    const auto nameLength = in.read<std::uint8_t>();
    // The end marker is recognised before the depth and bounds checks, so a null record closes a
    // list at any depth.
    if (end == 0 && valueCount == 0 && valueBytes == 0 && nameLength == 0) {
        return false;
    }
    if (depth > maxDepth) {
        throw FormatError("records nested deeper than " + std::to_string(maxDepth));
    }
    // end must lie past this record's start and within the data. For example, a record at byte 27
    // that claims to end at 20 is rejected.
    if (end <= start || end > in.size()) {
        throw FormatError("record at byte " + std::to_string(start) + " ends outside the file");
    }
    record.name = in.take(nameLength);
    const std::size_t valuesStart = in.offset();
    // Each value takes at least its one-byte type code, so more values than value bytes cannot be
    // valid. The value bytes must also fit before end.
    if (valueCount > valueBytes || valueBytes > end - valuesStart) {
        throw FormatError("record '" + record.name + "' states more values than it holds");
    }
    for (std::uint64_t i = 0; i < valueCount; ++i) {
        record.values.push_back(readValue(in));
    }
    // The values must use exactly valueBytes, because child records start right after them.
    if (in.offset() != valuesStart + valueBytes) {
        throw FormatError("values of record '" + record.name + "' do not fill their stated size");
    }
    // Children are read until end. A null record stops the list early, and the check below then
    // requires it to finish exactly at end.
    while (in.offset() < end) {
        Record child;
        if (!readRecord(in, child, depth + 1)) {
            break;
        }
        record.children.push_back(std::move(child));
    }
    if (in.offset() != end) {
        throw FormatError("record '" + record.name + "' does not end where its header says");
    }
    return true;
}

std::string hexByte(unsigned char byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

// The bytes after the announcement up to the version, which a file passed through a
// text conversion no longer holds.
void checkHeader(std::string_view bytes)
{
    if (bytes.size() < headerSize) {
        throw FormatError("binary header ends at byte " + std::to_string(bytes.size()) + ", " +
                          std::to_string(headerSize) + " needed");
    }
    // Only the bytes after the announcement are compared, since isBinary already matched the
    // announcement.
    for (std::size_t at = announcement.size(); at < magic.size(); ++at) {
        if (bytes[at] != magic[at]) {
            throw FormatError("binary header is damaged at byte " + std::to_string(at) + ": " +
                              hexByte(static_cast<unsigned char>(bytes[at])) + " where " +
                              hexByte(static_cast<unsigned char>(magic[at])) + " belongs");
        }
    }
}

} // namespace

bool isBinary(std::string_view bytes)
{
    return bytes.starts_with(announcement);
}

Record parseBinary(std::string_view bytes)
{
    if (!isBinary(bytes)) {
        throw FormatError("not a binary scene file");
    }
    checkHeader(bytes);
    std::uint32_t version;
    // The 32-bit version that follows the magic, for example 7400 for 7.4. checkHeader has already
    // made sure these 4 bytes exist.
    std::memcpy(&version, bytes.data() + magic.size(), sizeof version);
    if (version < 7000 || version >= 8000) {
        throw FormatError("file version " + std::to_string(version) + " is not supported (7.x only)");
    }
    Cursor in(bytes, headerSize, version);
    Record root;
    Record record;
    // Top-level records are read until a null record. If the data ends first, Cursor::take throws
    // while reading the 13-byte or 25-byte header.
    while (readRecord(in, record, 0)) {
        root.children.push_back(std::move(record));
        // Reset after the move, so the next read fills an empty record and not a moved-from one.
        record = Record();
    }
    return root;
}

} // namespace fbx
