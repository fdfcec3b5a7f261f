// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>
#include "sound/Sound.h"

namespace {

namespace fs = std::filesystem;

constexpr int rate = 44100;

void put(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit WAV of a 440 Hz tone at half amplitude.
void writeTone(const fs::path& path, double seconds)
{
    const std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    put(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);        // PCM
    put(out, 1, 2);        // mono
    put(out, rate, 4);
    put(out, rate * 2, 4); // bytes a second
    put(out, 2, 2);        // bytes a frame
    put(out, 16, 2);
    out.write("data", 4);
    put(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double value = 16000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate);
        put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)), 2);
    }
}

// Music played through SDL's disk audio driver, which writes the mixed output to a file in
// real time; the test listens by reading what was written in a stretch of time.
class Music : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "rallodex_sound_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        tone = (folder / "tone.wav").string();
        writeTone(tone, 20.0);
        output = folder / "out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }

    void TearDown() override { fs::remove_all(folder); }

    // Waits for the output to catch up with the last command, then returns the RMS level
    // (0 to 32767) of what is played in the next 300 ms.
    double listen()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const std::uintmax_t from = fs::file_size(output);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::ifstream in(output, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::int16_t> samples(rate);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        const std::size_t count = static_cast<std::size_t>(in.gcount()) / 2;
        EXPECT_GT(count, 1000u) << "the disk driver wrote almost nothing";
        double sum = 0.0;
        for (std::size_t i = 0; i < count; ++i) sum += double(samples[i]) * samples[i];
        return count == 0 ? 0.0 : std::sqrt(sum / count);
    }

    fs::path folder;
    fs::path output;
    std::string tone;
};

TEST_F(Music, SilentUntilPlayedAndSilentWhenPausedOrStopped)
{
    Sound sound;
    ASSERT_EQ(sound.init(tone), "");
    EXPECT_EQ(sound.volume, 50);
    EXPECT_EQ(listen(), 0.0);

    sound.play();
    EXPECT_TRUE(sound.playing);
    EXPECT_GT(listen(), 500.0);

    sound.togglePause();
    EXPECT_EQ(listen(), 0.0);
    sound.togglePause();
    EXPECT_GT(listen(), 500.0);

    sound.stop();
    EXPECT_FALSE(sound.playing);
    EXPECT_EQ(listen(), 0.0);

    sound.play();
    EXPECT_GT(listen(), 500.0);
}

TEST_F(Music, LowerVolumeIsQuieterAndAbove255IsFull)
{
    Sound sound;
    ASSERT_EQ(sound.init(tone), "");
    sound.play();
    const double at50 = listen();
    for (int i = 0; i < 205; ++i) sound.volumeUp();
    EXPECT_EQ(sound.volume, 255);
    const double at255 = listen();
    for (int i = 0; i < 100; ++i) sound.volumeUp();
    EXPECT_EQ(sound.volume, 355);
    const double at355 = listen();

    // The tone's RMS is 16000 / sqrt(2) at full volume; 50 of 255 gives a fifth of it.
    EXPECT_NEAR(at255, 16000.0 / std::sqrt(2.0), 600.0);
    EXPECT_NEAR(at50 / at255, 50.0 / 255.0, 0.02);
    EXPECT_NEAR(at355, at255, 100.0);
}

TEST_F(Music, VolumeStopsAtZeroAndIsUsedByTheNextPlay)
{
    Sound sound;
    ASSERT_EQ(sound.init(tone), "");
    for (int i = 0; i < 60; ++i) sound.volumeDown();
    EXPECT_EQ(sound.volume, 0);
    sound.play();
    EXPECT_EQ(listen(), 0.0);
    sound.stop();
    sound.volumeUp();
    sound.togglePause(); // a pause while stopped does not outlast the next play
    sound.play();
    EXPECT_FALSE(sound.channelPaused);
    EXPECT_GT(listen(), 0.0);
}

// Without music the player tells why once and every command still changes its state.
void expectSilentPlayerWorks(Sound& sound)
{
    sound.play();
    EXPECT_TRUE(sound.playing);
    sound.togglePause();
    EXPECT_TRUE(sound.channelPaused);
    sound.togglePause();
    EXPECT_FALSE(sound.channelPaused);
    sound.volumeUp();
    EXPECT_EQ(sound.volume, 51);
    sound.stop();
    EXPECT_FALSE(sound.playing);
}

TEST_F(Music, AMissingOrUndecodableFileLeavesTheGameRunning)
{
    std::ofstream(folder / "noise.mp3") << "this is not music";
    for (const fs::path& path : {folder / "baby.mp3", folder / "noise.mp3"}) {
        Sound sound;
        const std::string notice = sound.init(path.string());
        EXPECT_EQ(notice.rfind("no music: " + path.string() + " cannot be played", 0), 0u) << notice;
        EXPECT_EQ(notice.find('\n'), std::string::npos);
        expectSilentPlayerWorks(sound);
    }
}

TEST_F(Music, NoAudioDeviceLeavesTheGameRunning)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Sound sound;
    const std::string notice = sound.init(tone);
    EXPECT_EQ(notice.rfind("no sound: no audio device", 0), 0u) << notice;
    expectSilentPlayerWorks(sound);
}

} // namespace

namespace {

// A settings screen's 0 to 100 maps onto the player's levels, clamped at both ends.
TEST(MusicVolume, PercentMapsOntoTheFullRange)
{
    const std::pair<int, int> cases[] = {{0, 0}, {50, 128}, {100, 255}, {150, 255}, {-5, 0}};
    for (const auto& [percent, level] : cases) {
        Sound sound;
        sound.setVolumePercent(percent);
        EXPECT_EQ(sound.volume, level) << percent;
    }
}

} // namespace
