// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Mp3Encoder.h"
#include <lame/lame.h>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Frames handed to the encoder per call. The last call may take fewer.
constexpr int chunkFrames = 8192;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

// The unique_ptr closes the encoder through `lame_close` on every path, including the throws
// below. Input and output rates match, so no resampling happens. It is constant 192 kbit/s with
// the info tag frame on and ID3 tags off.
Encoder openEncoder()
{
    Encoder encoder(lame_init(), &lame_close);
    if (!encoder) throw std::runtime_error("the MP3 encoder could not start");
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_num_channels(encoder.get(), 2);
    lame_set_mode(encoder.get(), JOINT_STEREO);
    lame_set_brate(encoder.get(), 192);
    lame_set_quality(encoder.get(), 5);
    lame_set_bWriteVbrTag(encoder.get(), 1);
    lame_set_write_id3tag_automatic(encoder.get(), 0);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder refused its settings");
    return encoder;
}

void check(int result)
{
    if (result < 0) throw std::runtime_error("the MP3 encoder failed (code " + std::to_string(result) + ")");
}

}  // namespace

std::string encodeMp3(const StereoLoop& loop)
{
    Encoder encoder = openEncoder();
    // Holds 5/4 of a chunk plus 7200 bytes. It is reused for every chunk, for the flush and for
    // the tag frame.
    std::vector<unsigned char> buffer(chunkFrames * 5 / 4 + 7200);
    std::string mp3;
    for (std::size_t start = 0; start < loop.frames(); start += chunkFrames) {
        // For example, 20000 frames are sent as 8192, 8192 and 3616.
        const int frames = static_cast<int>(std::min<std::size_t>(chunkFrames, loop.frames() - start));
        // Each channel's frames are read straight from `left` and `right`, starting at `start`.
        const int bytes = lame_encode_buffer_ieee_float(encoder.get(), &loop.left[start], &loop.right[start], frames,
                                                        buffer.data(), static_cast<int>(buffer.size()));
        check(bytes);
        mp3.append(reinterpret_cast<const char*>(buffer.data()), bytes);
    }
    const int bytes = lame_encode_flush(encoder.get(), buffer.data(), static_cast<int>(buffer.size()));
    check(bytes);
    mp3.append(reinterpret_cast<const char*>(buffer.data()), bytes);
    // The first frame was left empty for the header that only the finished stream can fill.
    const std::size_t tagBytes = lame_get_lametag_frame(encoder.get(), buffer.data(), buffer.size());
    if (tagBytes > buffer.size() || tagBytes > mp3.size()) throw std::runtime_error("the MP3 header frame does not fit");
    // Overwrites the first `tagBytes` bytes of the stream in place; the length of `mp3` does not
    // change.
    std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(tagBytes), mp3.begin());
    return mp3;
}
