// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <lame/lame.h>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Writes a mono MP3 of a `hz` sine at a quarter of full amplitude lasting `seconds`, as the music's encoder
// would make it (44100 Hz, 128 kbit/s); the bytes written are returned as well.
inline std::string writeToneMp3(const std::string& path, double hz, double seconds)
{
    constexpr int rate = 44100;
    std::vector<short> pcm(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<short>(8000.0 * std::sin(2.0 * M_PI * hz * double(i) / rate));
    lame_global_flags* encoder = lame_init();
    lame_set_in_samplerate(encoder, rate);
    lame_set_out_samplerate(encoder, rate);
    lame_set_num_channels(encoder, 1);
    lame_set_mode(encoder, MONO);
    lame_set_brate(encoder, 128);
    lame_init_params(encoder);
    std::vector<unsigned char> bytes(pcm.size() * 5 / 4 + 7200 + 7200);
    int size = lame_encode_buffer(encoder, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    size += lame_encode_flush(encoder, bytes.data() + size, static_cast<int>(bytes.size()) - size);
    lame_close(encoder);
    const std::string mp3(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(size));
    std::ofstream(path, std::ios::binary) << mp3;
    return mp3;
}
