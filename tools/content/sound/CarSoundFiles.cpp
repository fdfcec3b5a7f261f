// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CarSoundFiles.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include "sound/CarSoundSynth.h"
#include "sound/SoundFiles.h"
#include "sound/WaveFile.h"
#include "files/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

// A game file name ("../bin/sounds/...") below `dataFolder`.
fs::path below(const fs::path& dataFolder, const std::string& gameName)
{
    // Only the length of "../bin/" is cut off; the prefix itself is not checked. A name shorter
    // than it makes `substr` throw std::out_of_range.
    return dataFolder / gameName.substr(std::string("../bin/").size());
}

// Samples are clamped to [-1, 1], scaled by 32767 and rounded half away from zero. For example,
// 0.5 gives 16383.5, which becomes 16384.
void writeSound(const fs::path& path, const std::vector<float>& samples)
{
    WaveSound wave;
    wave.rate = carSoundRate;
    wave.samples.reserve(samples.size());
    for (float v : samples) {
        wave.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    }
    writeFileAtomically(path, encodeWave(wave));
}

// Cuts the quiet before and after the word, so calls follow each other closely.
void trimQuiet(WaveSound& wave)
{
    // A sample counts as loud above 300 of 32767, about 0.9% of full scale.
    auto loud = [](std::int16_t v) { return std::abs(static_cast<int>(v)) > 300; };
    const auto first = std::find_if(wave.samples.begin(), wave.samples.end(), loud);
    // `base()` of the reverse iterator points one past the last loud sample, so [first, last)
    // keeps it. If nothing is loud, first is end and last is begin, and the wave is left whole.
    const auto last = std::find_if(wave.samples.rbegin(), wave.samples.rend(), loud).base();
    if (first < last) wave.samples = std::vector<std::int16_t>(first, last);
}

// The word spoken by espeak-ng into a scratch file, read back, trimmed and written as ours.
void speakWord(const fs::path& dataFolder, const std::string& word)
{
    const fs::path target = below(dataFolder, soundFiles::word(word));
    fs::create_directories(target.parent_path());
    // The scratch file sits beside the target, so the same directory just created holds it.
    const fs::path scratch = target.string() + ".spoken";
    const std::string command = "espeak-ng -v en-gb -s 190 -a 160 -w '" + scratch.string() + "' '" + word + "'";
    WaveSound wave;
    std::string error = "espeak-ng could not be run";
    // `readWave` returns an empty string on success. If espeak-ng exits non-zero, the preset
    // message stays as the error.
    if (std::system(command.c_str()) == 0) error = readWave(scratch.string(), wave);
    // The scratch file is removed before any throw, so a failed word leaves no scratch behind.
    fs::remove(scratch);
    if (!error.empty()) throw std::runtime_error("cannot speak " + target.string() + ": " + error);
    trimQuiet(wave);
    writeFileAtomically(target, encodeWave(wave));
}

} // namespace

// Each engine speed gets an on-throttle and an overrun recording. The first file that fails throws
// and stops all later ones.
void writeCarSounds(const fs::path& dataFolder)
{
    for (int rpm : soundFiles::engineSpeeds) {
        for (bool on : {true, false}) writeSound(below(dataFolder, soundFiles::engine(rpm, on)), engineRecording(rpm, on));
    }
    writeSound(below(dataFolder, soundFiles::tyres), tyreSqueal());
    writeSound(below(dataFolder, soundFiles::gravel), gravelNoise());
    writeSound(below(dataFolder, soundFiles::wind), windNoise());
    writeSound(below(dataFolder, soundFiles::scrape), wallScrape());
    writeSound(below(dataFolder, soundFiles::impact), impactThump());
    for (const char* word : soundFiles::words) speakWord(dataFolder, word);
}
