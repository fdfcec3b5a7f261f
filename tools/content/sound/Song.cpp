// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Song.h"
#include <array>
#include <vector>

namespace {

// Integer division truncates, so each sixteenth is a whole number of samples and every bar is
// exactly 16 of them.
constexpr std::size_t step = sampleRate * 60 / 126 / 4;  // a sixteenth note
constexpr std::size_t bar = 16 * step;
constexpr int bars = 56;

struct Chord {
    int bass;                   // MIDI pitch of the bass root
    std::array<int, 3> voices;  // the pad's chord tones
};

const Chord am{45, {57, 60, 64}};
const Chord f{41, {57, 60, 65}};
const Chord c{48, {55, 60, 64}};
const Chord g{43, {55, 59, 62}};
const Chord em{40, {55, 59, 64}};
const Chord e{40, {56, 59, 64}};

const std::array<Chord, 4> verseChords = {am, f, c, g};
const std::array<Chord, 8> bridgeChords = {f, g, em, am, f, g, am, e};

// Phrases of (pitch, sixteenths); pitch 0 is a rest.
struct Tone {
    int pitch;
    int sixteenths;
};

// Each commented bar sums to 16 sixteenths, and the eight bars match one pass of the verse chords
// played twice.
const std::vector<Tone> verseTune = {
    {76, 4}, {74, 2}, {72, 2}, {69, 4}, {72, 4},           // Am
    {69, 4}, {72, 2}, {74, 2}, {72, 4}, {69, 2}, {67, 2},  // F
    {67, 4}, {72, 4}, {76, 4}, {74, 2}, {72, 2},           // C
    {74, 6}, {71, 2}, {67, 4}, {71, 2}, {74, 2},           // G
    {76, 2}, {76, 2}, {81, 4}, {79, 2}, {76, 2}, {74, 4},  // Am
    {72, 4}, {74, 2}, {76, 2}, {77, 4}, {76, 2}, {74, 2},  // F
    {76, 4}, {79, 4}, {76, 2}, {74, 2}, {72, 4},           // C
    {74, 8}, {71, 4}, {0, 4},                              // G
};

const std::vector<Tone> bridgeTune = {
    {81, 4}, {79, 4}, {77, 4}, {76, 4},  // F
    {74, 4}, {76, 4}, {79, 8},           // G
    {71, 4}, {76, 4}, {79, 4}, {76, 4},  // Em
    {72, 4}, {71, 2}, {69, 2}, {69, 8},  // Am
    {77, 4}, {76, 4}, {72, 4}, {69, 4},  // F
    {71, 4}, {74, 4}, {79, 4}, {77, 4},  // G
    {76, 8}, {72, 4}, {69, 4},           // Am
    {68, 4}, {71, 4}, {76, 8},           // E
};

// What plays in a bar.
struct BarPlan {
    Chord chord;
    bool hats, snare, arpeggio, fill;
};

// Bars 24–31 take the bridge chords in order; all other bars cycle the four verse chords. Hats
// enter at bar 4, snare at 8 and arpeggio at 32. A fill marks the last bar of each eight-bar
// section from bar 15 on (15, 23, …, 55).
std::vector<BarPlan> arrangement()
{
    std::vector<BarPlan> plan;
    for (int index = 0; index < bars; ++index) {
        const bool bridge = index >= 24 && index < 32;
        const Chord chord = bridge ? bridgeChords[index - 24] : verseChords[index % 4];
        const bool sectionEnd = index % 8 == 7;
        plan.push_back({chord, index >= 4, index >= 8, index >= 32, sectionEnd && index >= 8});
    }
    return plan;
}

// Each note sounds for its length less a quarter step, leaving a small gap before the next one.
// Rests only advance time.
void playTune(StereoLoop& loop, const std::vector<Tone>& tune, std::size_t start, int transpose, float gain)
{
    std::size_t at = start;
    for (const Tone& tone : tune) {
        const std::size_t length = tone.sixteenths * step;
        if (tone.pitch != 0) addLead(loop, {at, length - step / 4, tone.pitch + transpose, gain, -0.1f});
        at += length;
    }
}

void playDrums(StereoLoop& loop, const BarPlan& plan, std::size_t start, int index)
{
    // The kick is on every beat of every bar, before hats or snare enter.
    for (int beat = 0; beat < 4; ++beat) addKick(loop, {start + 4 * beat * step, 0, 0, 0.9f, 0.0f});
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
        const std::size_t at = start + sixteenth * step;
        // The open hat falls only on the last offbeat of every fourth bar, and only once hats are
        // on.
        const bool open = sixteenth == 14 && index % 4 == 3;
        if (plan.hats && sixteenth % 4 == 2) addHat(loop, {at, 0, 0, 0.28f, 0.25f}, open);
        else if (plan.snare && sixteenth % 2 == 1) addHat(loop, {at, 0, 0, 0.1f, 0.3f}, false);
        const bool backbeat = sixteenth == 4 || sixteenth == 12;
        const bool roll = plan.fill && sixteenth >= 12;
        // A fill replaces the last four sixteenths with a roll rising 0.30, 0.37, 0.44, 0.51. It
        // also makes the backbeat at 12 take the roll's 0.30 instead of 0.5.
        if (plan.snare && (backbeat || roll)) addSnare(loop, {at, 0, 0, roll ? 0.3f + 0.07f * (sixteenth - 12) : 0.5f, 0.05f});
    }
}

void playHarmony(StereoLoop& loop, const BarPlan& plan, std::size_t start)
{
    // Each of the three chord tones is held for the bar less one step.
    for (int voice : plan.chord.voices) addPad(loop, {start, bar - step, voice, 0.09f, 0.0f});
    // Driving eighths: root, root, octave, root, root, fifth, octave, root.
    const int offsets[8] = {0, 0, 12, 0, 0, 7, 12, 0};
    for (int eighth = 0; eighth < 8; ++eighth) {
        // Each bass eighth lasts two steps less a third of a step, so the notes stay detached.
        addBass(loop, {start + 2 * eighth * step, 2 * step - step / 3, plan.chord.bass + offsets[eighth], 0.35f, 0.0f});
    }
    if (!plan.arpeggio) return;
    const int order[4] = {0, 1, 2, 1};
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
        // The arpeggio cycles through the low, middle, high and middle pad voices an octave up.
        const int pitch = plan.chord.voices[order[sixteenth % 4]] + 12;
        addPluck(loop, {start + sixteenth * step, step / 2, pitch, 0.07f, 0.35f});
    }
}

}  // namespace

StereoLoop composeSong()
{
    StereoLoop song(bars * bar);
    const std::vector<BarPlan> plan = arrangement();
    for (int index = 0; index < bars; ++index) {
        playDrums(song, plan[index], index * bar, index);
        playHarmony(song, plan[index], index * bar);
    }
    // The lead gets its own loop so that `addWithEchoes` applies only to the tune, not to drums or
    // harmony.
    StereoLoop lead(bars * bar);
    // Verse melody at bars 8–15 and 16–23, then the bridge at 24–31. The verse returns an octave
    // up and quieter at 32–39 and 40–47, and bars 0–7 and 48–55 have no lead.
    for (int phrase : {8, 16}) playTune(lead, verseTune, phrase * bar, 0, 0.16f);
    playTune(lead, bridgeTune, 24 * bar, 0, 0.16f);
    for (int phrase : {32, 40}) playTune(lead, verseTune, phrase * bar, 12, 0.11f);
    song.addWithEchoes(lead, 3 * step, 0.35f, 0.5f, 4);
    // Normalised once, after all parts, including the echoes, have been summed.
    song.normalise(0.89f);
    return song;
}
