// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on nothing but the standard library.
#include <cstdint>
#include <string>
#include <vector>

// A mono 16-bit PCM sound as the game's sound files hold it.
struct WaveSound {
    std::vector<std::int16_t> samples;  // one per frame
    int rate = 0;                       // frames a second
};

// Longest sound the game takes: ten minutes at 48 kHz, far beyond any of its files.
inline constexpr std::uint32_t longestWaveFrames = 48000u * 600u;

// Reads a RIFF WAVE file of mono 16-bit PCM. Returns an empty string on success, else one
// line naming the file and what is wrong with it (missing, truncated, another format).
std::string readWave(const std::string& path, WaveSound& sound);
// Reads the same from bytes held in memory; `name` only names them in the error.
std::string parseWave(const std::string& name, const std::string& bytes, WaveSound& sound);
// The bytes of a RIFF WAVE file holding `sound`.
std::string encodeWave(const WaveSound& sound);
