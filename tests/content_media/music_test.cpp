// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <vector>
#include "GeneratedData.h"
#include "platform/mp3.h"

namespace {

constexpr int rate = platform::mp3Rate;

// The music decoded as the game streams it, into 16-bit stereo frames.
std::vector<int16_t> decodedMusic()
{
    std::string error;
    platform::Mp3Reader* reader = platform::openMp3((sharedData() / "sounds/music/baby.mp3").string(), error);
    if (reader == nullptr) {
        ADD_FAILURE() << error;
        return {};
    }
    constexpr std::size_t piece = 8192;
    std::vector<int16_t> samples;
    std::size_t frames = 0;
    do {
        samples.resize(samples.size() + 2 * piece);
        frames = platform::readMp3(*reader, samples.data() + samples.size() - 2 * piece, piece);
        samples.resize(samples.size() - 2 * (piece - frames));
    } while (frames > 0);
    platform::closeMp3(reader);
    return samples;
}

// Root mean square of the samples from `first` frame on for `frames` frames, 0 to 1.
double loudness(const std::vector<int16_t>& samples, std::size_t first, std::size_t frames)
{
    double sum = 0;
    for (std::size_t i = 2 * first; i < 2 * (first + frames); ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / (2.0 * frames)) / 32768.0;
}

TEST(GeneratedMusic, DecodesToOneToThreeMinutesThatLoopWithoutAGap)
{
    const std::vector<int16_t> samples = decodedMusic();
    const std::size_t frames = samples.size() / 2;
    const double seconds = double(frames) / rate;
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 180.0);
    ASSERT_GT(frames, std::size_t(rate));

    const double overall = loudness(samples, 0, frames);
    EXPECT_GT(overall, 0.08) << "too quiet";
    int clipped = 0;
    for (int16_t sample : samples) clipped += sample == 32767 || sample == -32768;
    EXPECT_LT(clipped, 10);

    // Every second has sound, and the last and first 50 ms carry on into each other
    // rather than fading out or in.
    for (std::size_t second = 0; second + 1 < std::size_t(seconds); ++second) {
        EXPECT_GT(loudness(samples, second * rate, rate), 0.3 * overall) << "quiet at " << second << " s";
    }
    const std::size_t edge = rate / 20;
    EXPECT_GT(loudness(samples, 0, edge), 0.2 * overall);
    EXPECT_GT(loudness(samples, frames - edge, edge), 0.2 * overall);
}

}  // namespace
