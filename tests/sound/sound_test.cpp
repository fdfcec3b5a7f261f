// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>
#include "ToneMp3.h"
#include "WaveOutput.h"
#include "platform/audio.h"
#include "sound/AudioDevice.h"
#include "sound/Sound.h"

namespace {

namespace fs = std::filesystem;

constexpr double musicHz = 440.0;
constexpr double effectHz = 1500.0;
// A tone's amplitude in the output (samples) below which it is not heard, and above which it is;
// the music's tone is some 3000 at the start volume, the effect's 4000.
constexpr double quiet = 30.0;
constexpr double heardAt = 500.0;

// The amplitude of a `hz` tone in the output from `seconds` on: 93 ms, Hann-windowed.
double toneAt(const std::vector<std::int16_t>& s, double seconds, double hz)
{
    return amplitudeAt(s, static_cast<std::size_t>(seconds * WaveOutput::rate), hz) / 1024.0;
}

// The music and a looping effect played together on one output, heard through the wave back
// end. Each command's moment in the output is the length written when it was given; what it
// did is looked at 150 ms later, past the mixer's latency.
class Music : public ::testing::Test {
protected:
    void SetUp() override
    {
        WaveOutput::file();
        std::string pattern = ::testing::TempDir() + "rallodex_music_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        track = (folder / "track.mp3").string();
        writeToneMp3(track, musicHz, 3.0);
        ASSERT_EQ(device.open(), "");
        startEffect();
    }

    void TearDown() override { fs::remove_all(folder); }

    // A one-second loop of a steady tone at `effectHz` on a voice of its own, as the car is heard.
    void startEffect()
    {
        std::vector<std::int16_t> tone(WaveOutput::rate);
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>(4000.0 * std::sin(2.0 * M_PI * effectHz * double(i) / WaveOutput::rate));
        effectSound = platform::makeSound(*device.output(), tone.data(), tone.size(), WaveOutput::rate);
        effectVoice = platform::makeVoice(*device.output());
        platform::setVoiceSound(effectVoice, effectSound, true);
        platform::playVoice(effectVoice);
    }

    // Opens the player on `path` and returns its notice.
    std::string openMusic(const std::string& path)
    {
        music = std::make_unique<Sound>();
        return music->init(device.output(), path);
    }

    // Lets the output play for `seconds`; returns the moment in the output this stretch began,
    // 150 ms on.
    static double hold(double seconds)
    {
        const double at = WaveOutput::writtenSeconds() + 0.15;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return at;
    }

    // Closes the music, the effect and the output; returns what the output played.
    std::vector<std::int16_t> heard()
    {
        music.reset();
        platform::deleteVoice(*device.output(), effectVoice);
        platform::deleteSound(*device.output(), effectSound);
        device.close();
        return WaveOutput::samples();
    }

    fs::path folder;
    std::string track;
    AudioDevice device;
    unsigned effectSound = 0;
    unsigned effectVoice = 0;
    std::unique_ptr<Sound> music;
};

TEST_F(Music, KeysStartStopPauseAndResumeItBesideTheEffects)
{
    ASSERT_EQ(openMusic(track), "");
    Sound& sound = *music;
    struct Moment {
        const char* what;
        double at;
        bool musicHeard;
    };
    std::vector<Moment> moments;
    moments.push_back({"before play", hold(0.4), false});
    sound.play();
    moments.push_back({"played", hold(0.6), true});
    sound.togglePause();
    EXPECT_TRUE(sound.channelPaused);
    moments.push_back({"paused", hold(0.5), false});
    sound.togglePause();
    const double resumed = hold(0.7);
    moments.push_back({"resumed", resumed, true});
    // Past the buffers queued at the start: the stream was refilled while it played.
    moments.push_back({"resumed, later", resumed + 0.4, true});
    sound.stop();
    EXPECT_FALSE(sound.playing);
    moments.push_back({"stopped", hold(0.5), false});
    sound.togglePause(); // while stopped it flips the state, and the next play clears it
    EXPECT_TRUE(sound.channelPaused);
    sound.play();
    EXPECT_FALSE(sound.channelPaused);
    moments.push_back({"played again", hold(0.4), true});

    const std::vector<std::int16_t> s = heard();
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        const double tone = toneAt(s, m.at, musicHz);
        if (m.musicHeard) {
            EXPECT_GT(tone, heardAt);
        } else {
            EXPECT_LT(tone, quiet);
        }
        EXPECT_GT(toneAt(s, m.at, effectHz), heardAt) << "the effect went silent";
    }
}

TEST_F(Music, VolumeStepsScaleItAndStopAtFullAndAtZero)
{
    ASSERT_EQ(openMusic(track), "");
    Sound& sound = *music;
    sound.play();
    const double at50 = hold(0.35);
    for (int i = 0; i < 205; ++i) sound.volumeUp();
    EXPECT_EQ(sound.volume, 255);
    const double at255 = hold(0.35);
    for (int i = 0; i < 100; ++i) sound.volumeUp();
    EXPECT_EQ(sound.volume, 355);
    const double at355 = hold(0.35);
    for (int i = 0; i < 400; ++i) sound.volumeDown();
    EXPECT_EQ(sound.volume, 0);
    const double at0 = hold(0.35);

    const std::vector<std::int16_t> s = heard();
    const double full = toneAt(s, at255, musicHz);
    EXPECT_GT(full, heardAt);
    EXPECT_NEAR(toneAt(s, at50, musicHz) / full, 50.0 / 255.0, 0.02);
    EXPECT_NEAR(toneAt(s, at355, musicHz) / full, 1.0, 0.02);
    EXPECT_LT(toneAt(s, at0, musicHz), quiet);
}

// The track plays once to its end and falls silent; a file cut short plays what there is.
TEST_F(Music, ItPlaysOnceAndACutFilePlaysWhatThereIs)
{
    const std::string whole = writeToneMp3((folder / "short.mp3").string(), musicHz, 0.8);
    std::ofstream(folder / "cut.mp3", std::ios::binary) << whole.substr(0, whole.size() / 2);
    struct Case {
        const char* file;
        double lastHeard;   // seconds into the track still heard
        double firstSilent; // and silent from
    };
    const Case cases[] = {{"short.mp3", 0.6, 0.9}, {"cut.mp3", 0.2, 0.6}};
    std::vector<double> starts;
    for (const Case& c : cases) {
        ASSERT_EQ(openMusic((folder / c.file).string()), "");
        music->play();
        starts.push_back(hold(1.3));
        EXPECT_TRUE(music->playing) << "running out is not a stop";
    }
    const std::vector<std::int16_t> s = heard();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(cases[i].file);
        EXPECT_GT(toneAt(s, starts[i] + cases[i].lastHeard - 0.1, musicHz), heardAt);
        EXPECT_LT(toneAt(s, starts[i] + cases[i].firstSilent, musicHz), quiet);
    }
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

TEST_F(Music, AFileThatCannotBePlayedIsNamedAndTheEffectsPlayOn)
{
    std::ofstream(folder / "empty.mp3");
    std::ofstream(folder / "noise.mp3") << "this is not music, only some words in a file named as if it were";
    for (const char* name : {"missing.mp3", "empty.mp3", "noise.mp3"}) {
        SCOPED_TRACE(name);
        const std::string path = (folder / name).string();
        const std::string notice = openMusic(path);
        EXPECT_EQ(notice.rfind("no music: " + path + " cannot be played", 0), 0u) << notice;
        EXPECT_EQ(notice.find('\n'), std::string::npos);
        expectSilentPlayerWorks(*music);
    }
    const double after = hold(0.3);
    EXPECT_GT(toneAt(heard(), after, effectHz), heardAt);
}

// Without an output the player says nothing (the output's opening told why) and works silently.
TEST(SilentMusic, WithoutAnOutputEveryCommandStillWorks)
{
    Sound sound;
    EXPECT_EQ(sound.init(nullptr), "");
    expectSilentPlayerWorks(sound);
}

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
