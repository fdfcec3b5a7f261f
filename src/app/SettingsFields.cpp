// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFields.h"
#include <algorithm>
#include <span>

using platform::ConfigDocument;
using platform::Key;
using platform::PadButton;

namespace {

// Pairs a setting's value with the word that stands for it in the document, so one table serves
// both reading (word to value) and writing (value to word).
template <typename Value>
struct Word {
    Value value;
    const char* text;
};

constexpr Word<Quality> qualityWords[] = {
    {Quality::Low, "low"}, {Quality::Medium, "medium"}, {Quality::High, "high"}, {Quality::Custom, "custom"}};
constexpr Word<CameraView> cameraWords[] = {{CameraView::NearChase, "near_chase"},
                                            {CameraView::FarChase, "far_chase"},
                                            {CameraView::Bonnet, "bonnet"},
                                            {CameraView::Driver, "driver"}};
constexpr Word<SpeedUnit> unitWords[] = {{SpeedUnit::Kmh, "kmh"}, {SpeedUnit::Mph, "mph"}};

// Joins the words with ", " for a fault line; unitWords, for example, gives "kmh, mph".
template <typename Value>
std::string wordList(std::span<const Word<Value>> words)
{
    std::string list;
    // The separator goes in only once the list holds a word, so there is none before the first or
    // after the last.
    for (const Word<Value>& word : words) list += (list.empty() ? "" : ", ") + std::string(word.text);
    return list;
}

// Reads values from the document; each fault becomes a line naming "table.key".
class Reader {
public:
    // Holds the document and the caller's problem list by reference, so both must outlive the
    // Reader; each fault is appended to that list.
    Reader(const ConfigDocument& document, std::vector<std::string>& problems) : document(document), problems(problems) {}

    // The setting is assigned only when the lookup succeeds, so a missing or mistyped key leaves
    // the value it had.
    void flag(const char* table, const char* key, bool& value)
    {
        bool read = false;
        if (found(document.getBool(table, key, read), table, key, "true or false")) value = read;
    }

    void number(const char* table, const char* key, int& value, int low, int high)
    {
        long long read = 0;
        if (!found(document.getInt(table, key, read), table, key, "a whole number")) return;
        // The range is inclusive at both ends. For display.render_path with 0..2, a stored 5 adds
        // "display.render_path: 5 is not within 0..2" and keeps the old value.
        if (read < low || read > high) {
            fault(table, key, std::to_string(read) + " is not within " + std::to_string(low) + ".." + std::to_string(high));
            return;
        }
        // The range check runs first, so this narrowing from long long never truncates.
        value = static_cast<int>(read);
    }

    void text(const char* table, const char* key, std::string& value)
    {
        std::string read;
        if (found(document.getText(table, key, read), table, key, "text")) value = read;
    }

    // Takes the word table by array reference so N is known and std::begin/std::end can walk it.
    template <typename Value, std::size_t N>
    void choice(const char* table, const char* key, Value& value, const Word<Value> (&words)[N])
    {
        std::string read;
        if (!found(document.getText(table, key, read), table, key, "text")) return;
        // The match is exact and case-sensitive: "High" does not match "high".
        const auto match = std::find_if(std::begin(words), std::end(words), [&read](const Word<Value>& word) { return read == word.text; });
        if (match == std::end(words)) {
            // The fault lists every allowed word, for example "\"fast\" is not one of kmh, mph".
            fault(table, key, "\"" + read + "\" is not one of " + wordList(std::span<const Word<Value>>(words)));
            return;
        }
        value = match->value;
    }

    // A key or button by its name; "None" leaves the action unbound.
    template <typename Value>
    void named(const char* table, const char* key, Value& value, Value (*fromName)(std::string_view), const char* what)
    {
        std::string read;
        if (!found(document.getText(table, key, read), table, key, "text")) return;
        const Value named = fromName(read);
        // fromName returns None for a name it does not know, so None alone is ambiguous. Only the
        // literal text "None" is taken as a request to unbind; any other text that maps to None is
        // a fault.
        if (named == Value::None && read != "None") {
            fault(table, key, "\"" + read + "\" is not " + what);
            return;
        }
        value = named;
    }

    int held = 0; // values found, bad ones included

private:
    // Sorts a lookup into three outcomes. Missing returns false and is not counted. Found counts
    // and returns true. Any other outcome also counts but adds a fault such as "display.fog: is
    // not true or false".
    bool found(ConfigDocument::Lookup lookup, const char* table, const char* key, const char* type)
    {
        if (lookup == ConfigDocument::Lookup::Missing) return false;
        ++held;
        if (lookup == ConfigDocument::Lookup::Found) return true;
        fault(table, key, std::string("is not ") + type);
        return false;
    }

    void fault(const char* table, const char* key, const std::string& what)
    {
        problems.push_back(std::string(table) + "." + key + ": " + what);
    }

    const ConfigDocument& document;
    std::vector<std::string>& problems;
};

// Sets values in the document.
class Writer {
public:
    // The mirror of Reader with the same member names, so eachSetting can drive either one. Every
    // value is written unconditionally, so a Writer never reports a problem.
    explicit Writer(ConfigDocument& document) : document(document) {}

    void flag(const char* table, const char* key, bool& value) { document.setBool(table, key, value); }
    // The bounds are ignored because only reading checks ranges.
    void number(const char* table, const char* key, int& value, int, int) { document.setInt(table, key, value); }
    void text(const char* table, const char* key, std::string& value) { document.setText(table, key, value); }

    // Writes the word of every entry whose value matches. A value with no entry in the table
    // writes nothing, and the document keeps whatever it held under that key.
    template <typename Value, std::size_t N>
    void choice(const char* table, const char* key, Value& value, const Word<Value> (&words)[N])
    {
        for (const Word<Value>& word : words) {
            if (word.value == value) document.setText(table, key, word.text);
        }
    }

    template <typename Value>
    void named(const char* table, const char* key, Value& value, Value (*)(std::string_view), const char*)
    {
        document.setText(table, key, nameOf(value));
    }

private:
    // Overloads chosen by the binding's type, so one named() template writes both keyboard keys
    // and pad buttons.
    static const char* nameOf(Key key) { return platform::keyName(key); }
    static const char* nameOf(PadButton button) { return platform::padButtonName(button); }

    ConfigDocument& document;
};

// Every setting with its place in the document: the one list both directions go through.
template <typename Fields>
void eachSetting(Settings& s, Fields& fields)
{
    // The empty table name places "stage" at the top level of the document rather than under a
    // table.
    fields.text("", "stage", s.stage);
    fields.flag("display", "full_screen", s.display.fullScreen);
    fields.choice("display", "quality", s.display.quality, qualityWords);
    fields.number("display", "render_path", s.display.renderPath, 0, 2);
    fields.flag("display", "display_lists", s.display.displayLists);
    fields.flag("display", "culling", s.display.culling);
    fields.number("display", "texture_quality", s.display.textureQuality, 0, 1);
    fields.number("display", "mipmap_mode", s.display.mipmapMode, 0, 2);
    fields.flag("display", "fog", s.display.fog);
    fields.flag("display", "particles", s.display.particles);
    fields.flag("display", "motion_blur", s.display.motionBlur);
    fields.flag("display", "transparency", s.display.transparency);
    fields.number("sound", "music_volume", s.sound.musicVolume, 0, 100);
    fields.number("sound", "effects_volume", s.sound.effectsVolume, 0, 100);
    fields.number("sound", "voice_volume", s.sound.voiceVolume, 0, 100);
    fields.flag("sound", "music_on", s.sound.musicOn);
    fields.flag("sound", "voice_on", s.sound.voiceOn);
    fields.choice("view", "camera", s.camera, cameraWords);
    fields.flag("view", "ghost", s.ghostVisible);
    fields.flag("hud", "map", s.hud.map);
    fields.flag("hud", "pace_signs", s.hud.paceSigns);
    fields.flag("hud", "split_gaps", s.hud.splitGaps);
    fields.choice("hud", "speed_unit", s.hud.speedUnit, unitWords);
    // Each action gets one key under "keys" and one button under "pad", both keyed by its action
    // name, so an action's index must match its slot in both binding arrays.
    for (std::size_t i = 0; i < actionCount; ++i) {
        const char* action = actionName(static_cast<Action>(i));
        fields.named("keys", action, s.bindings.keys[i], platform::keyFromName, "a key name");
        fields.named("pad", action, s.bindings.pad[i], platform::padButtonFromName, "a button name");
    }
}

// Gives each action its wanted key (or button) in turn unless the game refuses it there,
// against the ones before it, so the first of two actions wanting the same one keeps it. A
// refused action takes its default, or stays unbound when another action holds or wants that.
template <typename Value>
void settleBindings(Bindings& bindings, std::array<Value, actionCount> Bindings::*member,
                    std::string (*refusal)(const Bindings&, Action, Value), const char* table,
                    std::vector<std::string>& problems)
{
    // Copied before the fill below because settled aliases the same array; without the copy, every
    // wanted value would already read None.
    const std::array<Value, actionCount> wanted = bindings.*member;
    // A value-initialized Bindings supplies the defaults a refused action falls back to.
    const std::array<Value, actionCount> defaults = Bindings{}.*member;
    std::array<Value, actionCount>& settled = bindings.*member;
    // Clearing first means that when action i is checked, only actions before it hold anything, so
    // refusal can judge a clash only against earlier actions.
    settled.fill(Value::None);
    for (std::size_t i = 0; i < actionCount; ++i) {
        const Action action = static_cast<Action>(i);
        // The whole Bindings is passed, so refusal also sees the other array in its current state.
        const std::string reason = refusal(bindings, action, wanted[i]);
        if (reason.empty()) {
            settled[i] = wanted[i];
            continue;
        }
        problems.push_back(std::string(table) + "." + actionName(action) + ": " + reason);
        // Checks whether a later action wants this action's default. Example: if action 1 is
        // refused and action 3 wants action 1's default D, action 1 stays unbound so that action 3
        // can still take D.
        const bool wantedLater = std::find(wanted.begin() + static_cast<std::ptrdiff_t>(i) + 1, wanted.end(), defaults[i]) != wanted.end();
        // The default must itself pass refusal; when it does not, the action stays None.
        if (!wantedLater && refusal(bindings, action, defaults[i]).empty()) settled[i] = defaults[i];
    }
}

} // namespace

// Reading and settling share one problems list, and value faults come before binding faults.
// Bindings are settled only after every value has been read, because a clash cannot be judged
// until all wanted keys are known.
int readSettings(const ConfigDocument& document, Settings& settings, std::vector<std::string>& problems)
{
    Reader reader(document, problems);
    eachSetting(settings, reader);
    settleBindings(settings.bindings, &Bindings::keys, keyRefusal, "keys", problems);
    settleBindings(settings.bindings, &Bindings::pad, padRefusal, "pad", problems);
    // Counts every key found, faulty ones included; bindings dropped while settling do not lower
    // it.
    return reader.held;
}

// eachSetting takes a non-const Settings because the Reader path assigns through it, so the Writer
// works on a copy.
void writeSettings(const Settings& settings, ConfigDocument& document)
{
    Settings copy = settings;
    Writer writer(document);
    eachSetting(copy, writer);
}
