#include <bit>
#include <cstring>
#include <string>

#include <zlib.h>

#include "platform/fbx/BinaryFormat.h"
#include "platform/fbx/FormatError.h"

namespace fbx {

static_assert(std::endian::native == std::endian::little, "the binary format is read by copying bytes");

namespace {

constexpr std::string_view magic("Kaydara FBX Binary  \0\x1a\0", 23);
constexpr std::size_t headerSize = magic.size() + 4;
constexpr int maxDepth = 64;
// zlib cannot expand data by more than about 1032 times.
constexpr std::uint64_t maxInflateRatio = 1032;

// Reads the data front to back; every read is checked against the end.
class Cursor {
public:
    Cursor(std::string_view bytes, std::size_t start, std::uint32_t version)
        : data(bytes), pos(start), wide(version >= 7500)
    {
    }

    std::size_t offset() const { return pos; }
    std::size_t size() const { return data.size(); }

    std::string_view take(std::uint64_t count)
    {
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

std::size_t elementSize(char code)
{
    return code == 'b' ? 1 : (code == 'i' || code == 'f') ? 4 : 8;
}

std::string inflateExactly(std::string_view packed, std::uint64_t expected)
{
    if (expected > packed.size() * maxInflateRatio + 64) {
        throw FormatError("compressed array claims " + std::to_string(expected) + " bytes from " +
                          std::to_string(packed.size()));
    }
    std::string out(expected, '\0');
    uLongf produced = static_cast<uLongf>(expected);
    const int status = uncompress(reinterpret_cast<Bytef*>(out.data()), &produced,
                                  reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()));
    if (status != Z_OK || produced != expected) {
        throw FormatError("compressed array does not inflate to its stated size of " + std::to_string(expected) +
                          " bytes");
    }
    return out;
}

template <typename Stored, typename Target>
void copyElements(std::string_view raw, std::vector<Target>& out)
{
    const std::size_t count = raw.size() / sizeof(Stored);
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Stored element;
        std::memcpy(&element, raw.data() + i * sizeof(Stored), sizeof(Stored));
        out[i] = static_cast<Target>(element);
    }
}

Value readArray(Cursor& in, char code)
{
    const auto count = in.read<std::uint32_t>();
    const auto encoding = in.read<std::uint32_t>();
    const auto storedSize = in.read<std::uint32_t>();
    const std::uint64_t byteSize = std::uint64_t{count} * elementSize(code);
    std::string_view stored = in.take(storedSize);
    std::string inflated;
    if (encoding == 1) {
        inflated = inflateExactly(stored, byteSize);
        stored = inflated;
    } else if (encoding != 0) {
        throw FormatError("array has unknown encoding " + std::to_string(encoding));
    } else if (storedSize != byteSize) {
        throw FormatError("array of " + std::to_string(count) + " elements stores " + std::to_string(storedSize) +
                          " bytes");
    }
    Value value;
    value.code = code;
    switch (code) {
    case 'b': copyElements<std::uint8_t>(stored, value.integers); break;
    case 'i': copyElements<std::int32_t>(stored, value.integers); break;
    case 'l': copyElements<std::int64_t>(stored, value.integers); break;
    case 'f': copyElements<float>(stored, value.reals); break;
    default: copyElements<double>(stored, value.reals); break;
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
        Value v = Value::ofReal(in.read<float>());
        v.code = code;
        return v;
    }
    case 'D': return Value::ofReal(in.read<double>());
    case 'S':
    case 'R': {
        Value v = Value::ofText(std::string(in.take(in.read<std::uint32_t>())));
        v.code = code;
        return v;
    }
    case 'b':
    case 'i':
    case 'l':
    case 'f':
    case 'd': return readArray(in, code);
    default:
        throw FormatError("unknown value type " + std::to_string(static_cast<unsigned char>(code)) + " at byte " +
                          std::to_string(in.offset() - 1));
    }
}

// Reads one record and its nested records; false for the all-zero record that
// ends a list.
bool readRecord(Cursor& in, Record& record, int depth)
{
    const std::size_t start = in.offset();
    const std::uint64_t end = in.readHeaderField();
    const std::uint64_t valueCount = in.readHeaderField();
    const std::uint64_t valueBytes = in.readHeaderField();
    const auto nameLength = in.read<std::uint8_t>();
    if (end == 0 && valueCount == 0 && valueBytes == 0 && nameLength == 0) {
        return false;
    }
    if (depth > maxDepth) {
        throw FormatError("records nested deeper than " + std::to_string(maxDepth));
    }
    if (end <= start || end > in.size()) {
        throw FormatError("record at byte " + std::to_string(start) + " ends outside the file");
    }
    record.name = in.take(nameLength);
    const std::size_t valuesStart = in.offset();
    if (valueCount > valueBytes || valueBytes > end - valuesStart) {
        throw FormatError("record '" + record.name + "' states more values than it holds");
    }
    record.values.reserve(valueCount);
    for (std::uint64_t i = 0; i < valueCount; ++i) {
        record.values.push_back(readValue(in));
    }
    if (in.offset() != valuesStart + valueBytes) {
        throw FormatError("values of record '" + record.name + "' do not fill their stated size");
    }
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

} // namespace

bool isBinary(std::string_view bytes)
{
    return bytes.starts_with(magic);
}

Record parseBinary(std::string_view bytes)
{
    if (bytes.size() < headerSize || !isBinary(bytes)) {
        throw FormatError("not a binary scene file");
    }
    std::uint32_t version;
    std::memcpy(&version, bytes.data() + magic.size(), sizeof version);
    if (version < 7000 || version >= 8000) {
        throw FormatError("file version " + std::to_string(version) + " is not supported (7.x only)");
    }
    Cursor in(bytes, headerSize, version);
    Record root;
    Record record;
    while (readRecord(in, record, 0)) {
        root.children.push_back(std::move(record));
        record = Record();
    }
    return root;
}

} // namespace fbx
