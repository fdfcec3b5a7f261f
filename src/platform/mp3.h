// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// MP3 files decoded a piece at a time into 16-bit stereo frames at `mp3Rate`, whatever the
// file's own rate and channels.
namespace platform {

struct Mp3Reader;

constexpr int mp3Rate = 44100;

// Opens a file and checks that it holds MP3 frames; null with a reason when it does not.
Mp3Reader* openMp3(const std::string& path, std::string& error);
void closeMp3(Mp3Reader* reader);

// Decodes up to `frames` frames into `samples` (left and right in turn); fewer at the end of
// the file or where it is cut short or damaged, 0 once nothing more can be decoded.
std::size_t readMp3(Mp3Reader& reader, std::int16_t* samples, std::size_t frames);
// Back to the first frame; false when the file cannot be read from there again.
bool rewindMp3(Mp3Reader& reader);

} // namespace platform
