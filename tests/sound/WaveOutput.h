// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// The audio library's mix written to a WAVE file by its wave back end, as the player would
// hear it: mono 16-bit at `rate`, in real time from the moment the output is opened. The
// library reads its configuration once a process, so every test of the program shares the
// file; each output opened starts it anew, and it is complete once the output is closed.
// Its clock is its own (it runs a few percent slow, more under load): what was played by a
// moment is read from the file's length then, which trails the mix by at most the 4 KiB
// the writer buffers (46 ms).
class WaveOutput {
public:
    static constexpr int rate = 44100;

    static inline std::uintmax_t headerBytes = 68;  // the wave writer's header, as the last file had it

    static const std::filesystem::path& file()
    {
        static const std::filesystem::path path = [] {
            const std::filesystem::path folder =
                std::filesystem::path(testing::TempDir()) / ("rallodex-wave-" + std::to_string(getpid()));
            std::filesystem::create_directories(folder);
            std::ofstream(folder / "alsoft.conf") << "[general]\ndrivers = wave\nchannels = mono\n"
                                                  << "sample-type = int16\ndither = false\nfrequency = " << rate << "\n"
                                                  << "[wave]\nfile = " << (folder / "mix.wav").string() << "\n";
            setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
            setenv("ALSOFT_DRIVERS", "wave", 1);
            return folder / "mix.wav";
        }();
        return path;
    }

    // Seconds of sound written so far: the mix had reached at least this far.
    static double writtenSeconds()
    {
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file(), error);
        return error || bytes < headerBytes ? 0.0 : double(bytes - headerBytes) / 2.0 / rate;
    }

    // The samples of the last output closed; its header is skipped by finding the data chunk.
    static std::vector<std::int16_t> samples()
    {
        std::ifstream in(file(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t data = bytes.find("data");
        headerBytes = data == std::string::npos ? 0 : data + 8;
        std::vector<std::int16_t> out;
        if (data == std::string::npos) return out;
        for (std::size_t at = data + 8; at + 1 < bytes.size(); at += 2) {
            out.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                    (static_cast<unsigned char>(bytes[at + 1]) << 8)));
        }
        return out;
    }
};

// Root-mean-square level of samples [from, to) seconds.
inline double levelBetween(const std::vector<std::int16_t>& s, double from, double to)
{
    const auto a = static_cast<std::size_t>(std::max(0.0, from) * WaveOutput::rate);
    const auto b = std::min(s.size(), static_cast<std::size_t>(to * WaveOutput::rate));
    double sum = 0.0;
    for (std::size_t i = a; i < b; ++i) sum += double(s[i]) * s[i];
    return b > a ? std::sqrt(sum / double(b - a)) : 0.0;
}

// Amplitude at `hz` of samples [from, from + 4096) under a Hann window.
inline double amplitudeAt(const std::vector<std::int16_t>& s, std::size_t from, double hz)
{
    constexpr std::size_t size = 4096;
    double re = 0.0, im = 0.0;
    for (std::size_t i = 0; i < size && from + i < s.size(); ++i) {
        const double window = 0.5 - 0.5 * std::cos(2.0 * M_PI * double(i) / size);
        const double angle = 2.0 * M_PI * hz * double(i) / WaveOutput::rate;
        re += window * s[from + i] * std::cos(angle);
        im += window * s[from + i] * std::sin(angle);
    }
    return std::hypot(re, im);
}

// The strongest frequency between `low` and `high` Hz in the 4096 samples from `seconds` on.
inline double peakFrequency(const std::vector<std::int16_t>& s, double seconds, double low, double high)
{
    const auto from = static_cast<std::size_t>(seconds * WaveOutput::rate);
    double best = low, most = -1.0;
    for (double hz = low; hz <= high; hz += 1.0) {
        const double a = amplitudeAt(s, from, hz);
        if (a > most) most = a, best = hz;
    }
    return best;
}

// Summed amplitude over `low` to `high` Hz in 5 Hz steps, the 4096 samples from `seconds` on.
inline double bandAmplitude(const std::vector<std::int16_t>& s, double seconds, double low, double high)
{
    const auto from = static_cast<std::size_t>(seconds * WaveOutput::rate);
    double sum = 0.0;
    for (double hz = low; hz <= high; hz += 5.0) sum += amplitudeAt(s, from, hz);
    return sum;
}
