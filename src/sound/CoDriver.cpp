// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CoDriver.h"
#include "platform/audio.h"
#include "platform/places.h"
#include "sound/WaveFile.h"

namespace {

// Word indices into `soundFiles::words`: left 0, right 1, grades 1 to 6 at 2 to 7, hairpin 8, into
// 9.
constexpr int left = 0, right = 1, hairpin = 8, into = 9;
// The pause after each word, as a reader draws breath between them.
constexpr float wordGap = 0.06f;

// "left" or "right", then the grade's number or "hairpin".
int* appendBend(int* out, const BendCall& bend)
{
    *out++ = bend.left ? left : right;
    *out++ = bend.grade == 0 ? hairpin : 1 + bend.grade;
    // The returned pointer is one past the last word written, so the caller can append after it.
    return out;
}

} // namespace

void CoDriver::load(platform::AudioOutput* output, std::vector<std::string>& notices)
{
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        // An unreadable word only gets a notice; its length stays unset and `speak` skips it.
        const std::string path = soundFiles::word(soundFiles::words[i]);
        WaveSound wave;
        const std::string error = readWave(platform::readPath(path), wave);
        if (!error.empty()) {
            notices.push_back(error + "; that sound stays silent");
            continue;
        }
        // The length in seconds is samples divided by rate (22050 samples at 44100 gives 0.5 s).
        // It is kept even with no output, so the timing still runs silently.
        lengths_[i] = static_cast<float>(wave.samples.size()) / static_cast<float>(wave.rate);
        if (output != nullptr) sounds_[i] = platform::makeSound(*output, wave.samples.data(), wave.samples.size(), wave.rate);
    }
    if (output != nullptr) voice_ = platform::makeVoice(*output);
}

void CoDriver::release(platform::AudioOutput& output)
{
    platform::deleteVoice(output, voice_);
    for (unsigned sound : sounds_) platform::deleteSound(output, sound);
    voice_ = 0;
    sounds_ = {};
}

std::array<int, 6> CoDriver::wordsFor(const CarSounds& sounds)
{
    std::array<int, 6> words;
    words.fill(-1);
    // A call is at most five words (bend, "into", bend); unused slots stay -1.
    int* end = appendBend(words.data(), sounds.call);
    if (sounds.into) {
        *end++ = into;
        appendBend(end, sounds.then);
    }
    return words;
}

void CoDriver::say(int word, int bend)
{
    // The queue is a ring buffer: `head_` is the oldest word and `queued_` is the count.
    if (queued_ == queueSize) return;  // a full queue drops the newest call's rest
    queue_[(head_ + queued_) % queueSize] = Queued{word, bend};
    ++queued_;
}

void CoDriver::listen(const CarSounds& sounds)
{
    const int number = sounds.callNumber;
    // A bend already inside the called range is not called again: after "4 into 5", reaching bend
    // 5 stays silent.
    if (number < 0 || (number >= calledFrom_ && number <= calledTo_)) return;
    calledFrom_ = number;
    calledTo_ = sounds.into ? number + 1 : number;
    bool first = true;
    for (int word : wordsFor(sounds)) {
        // Only the first word carries the bend number, so `lastBegun_` changes when a call begins.
        if (word >= 0) say(word, first ? number : -1);
        first = false;
    }
}

void CoDriver::speak(float seconds, float gain)
{
    if (voice_ != 0) platform::setVoiceGain(voice_, gain);
    busy_ -= seconds;
    // This starts as many words as the elapsed time allows; a skipped word takes no time.
    while (busy_ <= 0.0f && queued_ > 0) {
        const Queued next = queue_[head_];
        head_ = (head_ + 1) % queueSize;
        --queued_;
        if (next.bend >= 0) lastBegun_ = next.bend;
        const auto word = static_cast<std::size_t>(next.word);
        if (lengths_[word] <= 0.0f) continue;  // a word that could not be read is skipped
        busy_ = lengths_[word] + wordGap;
        if (voice_ != 0 && sounds_[word] != 0) {
            platform::setVoiceSound(voice_, sounds_[word], false);
            platform::playVoice(voice_);
        }
    }
    // The clamp stops idle time from piling up and letting later words overlap.
    if (busy_ < 0.0f) busy_ = 0.0f;
}

void CoDriver::clear()
{
    queued_ = 0;
    busy_ = 0.0f;
    // Resetting the range lets the same bends be called again.
    calledFrom_ = calledTo_ = -1;
    lastBegun_ = -1;
    if (voice_ != 0) platform::stopVoice(voice_);
}
