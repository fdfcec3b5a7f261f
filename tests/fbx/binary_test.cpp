// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <zlib.h>

#include "SampleScene.h"
#include "platform/fbx/BinaryFormat.h"
#include "platform/fbx/SceneReader.h"
#include "platform/fbx/SceneWriter.h"

namespace {

// The textured quad alone: every kind of record and value the writer makes.
std::string sampleBytes()
{
    std::string bytes;
    // encodeScene returns an empty string on success and an error message otherwise. The scene
    // holds only the ground node.
    EXPECT_EQ(fbx::encodeScene(fbx::OutputScene{{sampleScene().nodes[0]}}, bytes), "");
    return bytes;
}

// Appends the value's raw bytes in the host's byte order.
template <typename T> void put(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A file of the given version with one top-level record "A" holding the raw
// value bytes and, if given, one nested record "B" without values.
std::string tinyFile(std::uint32_t version, const std::string& valueBytes, std::uint32_t valueCount, bool nested)
{
    // Versions from 7500 on use 64-bit header fields. A header is three fields plus one
    // name-length byte: 3*8+1 = 25 bytes or 3*4+1 = 13 bytes.
    const bool wide = version >= 7500;
    const std::size_t headerSize = wide ? 25 : 13;
    // After the 23 signature bytes comes the 4-byte version, so records start at byte 27, the
    // offset that later tests count from.
    std::string out("Kaydara FBX Binary  \0\x1a\0", 23);
    put(out, version);
    // Writes the end offset, the value count and the value byte length, then the name length and
    // the name. Narrow files truncate each field to 32 bits.
    auto header = [&](std::uint64_t end, std::uint64_t count, std::uint64_t bytes, const std::string& name) {
        for (std::uint64_t field : {end, count, bytes}) {
            wide ? put(out, field) : put(out, static_cast<std::uint32_t>(field));
        }
        out += static_cast<char>(name.size());
        out += name;
    };
    const std::size_t start = out.size();
    // B takes its header, one name byte and one null record (2*headerSize+1), and A's child list
    // then needs its own closing null record, hence 3*headerSize+1. For version 7400 with no
    // values, A spans bytes 27 to 81, B spans 41 to 68, and the top-level null record ends the
    // file at 94.
    const std::size_t nestedSize = nested ? 3 * headerSize + 1 : 0;
    header(start + headerSize + 1 + valueBytes.size() + nestedSize, valueCount, valueBytes.size(), "A");
    out += valueBytes;
    if (nested) {
        const std::size_t childStart = out.size();
        header(childStart + 2 * headerSize + 1, 0, 0, "B");
        out.append(headerSize, '\0');
        out.append(headerSize, '\0');
    }
    // Closes the top-level record list.
    out.append(headerSize, '\0');
    return out;
}

// Array layout: a code byte, a 32-bit element count, a 32-bit encoding (1 means zlib-compressed),
// a 32-bit stored length, then the payload. This 13-byte prefix puts the count at offset 1 and the
// encoding at offset 5.
std::string arrayValue(const std::string& raw, std::uint32_t count, bool compress, char code = 'd')
{
    std::string stored = raw;
    if (compress) {
        // compressBound sizes a buffer the output always fits into; compress then lowers size to
        // the bytes it actually wrote.
        uLongf size = compressBound(raw.size());
        stored.resize(size);
        ::compress(reinterpret_cast<Bytef*>(stored.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                   raw.size());
        stored.resize(size);
    }
    std::string out(1, code);
    put(out, count);
    put(out, std::uint32_t{compress ? 1u : 0u});
    put(out, static_cast<std::uint32_t>(stored.size()));
    return out + stored;
}

std::string doubles(std::initializer_list<double> values)
{
    std::string raw;
    for (double v : values) {
        put(raw, v);
    }
    return raw;
}

TEST(Binary, EveryTruncationIsAnErrorNotACrash)
{
    const std::string bytes = sampleBytes();
    // Every prefix up to 200 bytes short of the whole must fail, and its message must begin with
    // the file name. rfind at position 0 works as a starts-with check.
    for (std::size_t size = 0; size < bytes.size() - 200; ++size) {
        const fbx::LoadResult result = fbx::loadBytes(std::string_view(bytes).substr(0, size), "cut.fbx");
        ASSERT_FALSE(result.ok()) << "cut at " << size;
        ASSERT_EQ(result.error.rfind("cut.fbx: ", 0), 0u);
    }
}

TEST(Binary, CorruptBytesNeverCrash)
{
    const std::string bytes = sampleBytes();
    int rejected = 0;
    // Each byte after the 27-byte header is inverted in turn. Loading must never crash, but only
    // some flips need be rejected, since many land in plain values.
    for (std::size_t at = 27; at < bytes.size(); ++at) {
        std::string spoilt = bytes;
        spoilt[at] = static_cast<char>(~spoilt[at]);
        rejected += !fbx::loadBytes(spoilt, "bad.fbx").ok();
    }
    EXPECT_GT(rejected, 0);
}

TEST(Binary, RecordHeadersOfBothWidthsAreRead)
{
    // The same compressed array is placed in both a narrow (7400) and a wide (7500) header layout.
    const std::string value = arrayValue(doubles({1.5, -2.0}), 2, true);
    for (std::uint32_t version : {7400u, 7500u}) {
        SCOPED_TRACE(version);
        std::string text = tinyFile(version, value, 1, true);
        EXPECT_TRUE(fbx::loadBytes(text, "tiny.fbx").ok()) << fbx::loadBytes(text, "tiny.fbx").error;
    }
}

TEST(Binary, ByteArraysAreReadAndWrittenBack)
{
    // Byte 0xff must come back as 255, not -1, and must survive an encode-and-parse round trip.
    const std::string raw("\x00\x7f\xff\x01", 4);
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress);
        const fbx::Record root = fbx::parseBinary(tinyFile(7400, arrayValue(raw, 4, compress, 'c'), 1, false));
        const fbx::Value& value = root.children.at(0).values.at(0);
        EXPECT_EQ(value.code, 'c');
        EXPECT_EQ(value.integers, (std::vector<std::int64_t>{0, 127, 255, 1}));
        const fbx::Value again = fbx::parseBinary(fbx::encodeBinary(root)).children.at(0).values.at(0);
        EXPECT_EQ(again.code, 'c');
        EXPECT_EQ(again.integers, value.integers);
    }
}

TEST(Binary, BrokenStructureIsReported)
{
    // Both arrays state 3 doubles (24 bytes) but hold only 2 (16 bytes).
    std::string packed = arrayValue(doubles({1.5, -2.0}), 3, true);
    std::string plain = arrayValue(doubles({1.5, -2.0}), 3, false);
    std::string encoding = arrayValue(doubles({1.5}), 1, false);
    // Overwrites the low byte of the encoding field.
    encoding[5] = 2;
    std::string huge = arrayValue(doubles({1.5}), 1, true);
    // Sets the element count to 0xffffffff; at 8 bytes per double that gives the 34359738360 bytes
    // the message reports.
    std::memset(huge.data() + 1, 0xff, 4);
    // 'Z' is byte 90, which is how the message names it.
    std::string unknownType = "Z";
    std::string spacedHeader = tinyFile(7400, "", 0, false);
    spacedHeader[20] = ' '; // a zero byte turned into a space, as a text conversion does
    const struct {
        const char* what;
        std::string file;
        const char* message;
    } cases[] = {
        {"inflates short", tinyFile(7400, packed, 1, false), "compressed array does not inflate to its stated size"},
        {"plain size mismatch", tinyFile(7400, plain, 1, false), "array of 24 bytes stores 16"},
        {"unknown encoding", tinyFile(7400, encoding, 1, false), "array has unknown encoding 2"},
        {"absurd expansion", tinyFile(7400, huge, 1, false), "compressed array claims 34359738360 bytes"},
        {"unknown value type", tinyFile(7400, unknownType, 1, false), "unknown value type 90"},
        {"more values than bytes", tinyFile(7400, unknownType, 2, false), "states more values than it holds"},
        {"old version", tinyFile(6100, "", 0, false), "file version 6100 is not supported"},
        {"damaged header", spacedHeader, "binary header is damaged at byte 20: 0x20 where 0x00 belongs"},
        {"cut header", tinyFile(7400, "", 0, false).substr(0, 21), "binary header ends at byte 21, 27 needed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = fbx::loadBytes(c.file, "bin.fbx").error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(Binary, RecordEndBeyondTheFileIsReported)
{
    std::string text = tinyFile(7400, "", 0, true);
    text[27 + 13 + 1] = static_cast<char>(0xff); // the nested record's end offset
    // B's end offset changes from 68 to 255 while the file holds only 94 bytes.
    EXPECT_NE(fbx::loadBytes(text, "bin.fbx").error.find("ends outside the file"), std::string::npos);
}

} // namespace
