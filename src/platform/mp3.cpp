// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mp3.h"
#include <mpg123.h>

namespace platform {

// Owns the decoder handle; closeMp3 deletes both the handle and the reader.
struct Mp3Reader {
    mpg123_handle* decoder;
};

namespace {

// One frame is a left and a right 16-bit sample, 4 bytes in all.
constexpr std::size_t frameBytes = 2 * sizeof(std::int16_t);

// A quiet decoder that gives every file as 16-bit stereo at mp3Rate (mono doubled, other
// rates resampled); null with a reason.
mpg123_handle* makeDecoder(std::string& error)
{
    int code = MPG123_OK;
    mpg123_handle* decoder = mpg123_new(nullptr, &code);
    if (decoder == nullptr) {
        error = mpg123_plain_strerror(code);
        return nullptr;
    }
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Clearing every allowed output format before enabling just one makes the decoder convert all
    // input to that format.
    mpg123_format_none(decoder);
    mpg123_format(decoder, mp3Rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    return decoder;
}

} // namespace

Mp3Reader* openMp3(const std::string& path, std::string& error)
{
    mpg123_handle* decoder = makeDecoder(error);
    if (decoder == nullptr) return nullptr;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_open(decoder, path.c_str()) != MPG123_OK) {
        error = "it cannot be opened";
    } else if (mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK) {
        error = "it holds no MP3 frames";
    } else {
        return new Mp3Reader{decoder};
    }
    mpg123_delete(decoder);
    return nullptr;
}

void closeMp3(Mp3Reader* reader)
{
    if (reader == nullptr) return;
    mpg123_delete(reader->decoder);
    delete reader;
}

std::size_t readMp3(Mp3Reader& reader, std::int16_t* samples, std::size_t frames)
{
    auto* out = reinterpret_cast<unsigned char*>(samples);
    const std::size_t wanted = frames * frameBytes;
    std::size_t filled = 0;
    while (filled < wanted) {
        std::size_t done = 0;
        const int code = mpg123_read(reader.decoder, out + filled, wanted - filled, &done);
        filled += done;
        // A format change mid-stream is reported along with the data decoded so far, and reading
        // goes on.
        if (code == MPG123_NEW_FORMAT) continue;
        if (code != MPG123_OK || done == 0) break;
    }
    // Bytes of a partial last frame are dropped: 4098 bytes give 1024 frames.
    return filled / frameBytes;
}

bool rewindMp3(Mp3Reader& reader) { return mpg123_seek(reader.decoder, 0, SEEK_SET) == 0; }

} // namespace platform
