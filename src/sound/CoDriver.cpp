#include "sound/CoDriver.h"
#include "platform/audio.h"
#include "sound/SoundLoad.h"

namespace {

constexpr int left = 0, right = 1, hairpin = 8, into = 9;

// "left" or "right", then the grade's number or "hairpin".
int* appendBend(int* out, const BendCall& bend)
{
    *out++ = bend.left ? left : right;
    *out++ = bend.grade == 0 ? hairpin : 1 + bend.grade;
    return out;
}

} // namespace

void CoDriver::load(platform::AudioOutput& output, std::vector<std::string>& notices)
{
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        sounds_[i] = loadSound(output, soundFiles::word(soundFiles::words[i]), notices);
    }
    voice_ = platform::makeVoice(output);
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
    int* end = appendBend(words.data(), sounds.call);
    if (sounds.into) {
        *end++ = into;
        appendBend(end, sounds.then);
    }
    return words;
}

void CoDriver::say(int word)
{
    if (queued_ == queueSize) return;  // a full queue drops the newest call's rest
    queue_[(head_ + queued_) % queueSize] = word;
    ++queued_;
}

void CoDriver::listen(const CarSounds& sounds)
{
    const int number = sounds.callNumber;
    if (number < 0 || (number >= calledFrom_ && number <= calledTo_)) return;
    calledFrom_ = number;
    calledTo_ = sounds.into ? number + 1 : number;
    for (int word : wordsFor(sounds)) {
        if (word >= 0) say(word);
    }
}

void CoDriver::speak(float gain)
{
    platform::setVoiceGain(voice_, gain);
    if (queued_ == 0 || voice_ == 0 || platform::voicePlaying(voice_)) return;
    const unsigned sound = sounds_[static_cast<std::size_t>(queue_[head_])];
    head_ = (head_ + 1) % queueSize;
    --queued_;
    if (sound == 0) return;
    platform::setVoiceSound(voice_, sound, false);
    platform::playVoice(voice_);
}

void CoDriver::clear()
{
    queued_ = 0;
    calledFrom_ = calledTo_ = -1;
    if (voice_ != 0) platform::stopVoice(voice_);
}
