// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Screens.h"
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include "app/App.h"
#include "app/ReplayScreen.h"
#include "app/StageLoad.h"
#include "app/StartUp.h"
#include "platform/events.h"
#include "race/RaceClock.h"
#include "race/SplitGap.h"

namespace {

// One line of a screen's menu: its label, its value for a setting, and what it does for a
// step of -1 or +1 (Left, Right) or 0 (chosen).
struct Item {
    std::string label;
    std::string value;
    // Takes -1 or +1 for Left or Right and 0 for a choice; stepLine skips any item whose value is
    // empty.
    std::function<void(App&, int)> act;
};

// Indexed by a bool turned into 0 or 1.
constexpr const char* onOff[] = {"Off", "On"};

// The next of `count` values, `step` on (a choice steps on), wrapping round.
int cycled(int value, int count, int step) { return ((value + (step == 0 ? 1 : step)) % count + count) % count; }

// An item flipping a switch of the settings.
Item switchItem(const std::string& label, bool value, std::function<bool&(App&)> field)
{
    // The shown value is read when the item is built, and the act flips the field as it stands
    // then; it ignores the step, so Left and Right both toggle.
    return {label, onOff[value ? 1 : 0], [field](App& app, int) {
                field(app) = !field(app);
                settingsChanged(app);
            }};
}

// An item choosing one of `names` for an int setting.
Item choiceItem(const std::string& label, const std::vector<std::string>& names, int value,
                std::function<int&(App&)> field)
{
    const int count = static_cast<int>(names.size());
    // Example: for Mipmaps, count is 3; Left at 0 gives cycled(0, 3, -1) = ((-1) % 3 + 3) % 3 = 2,
    // "Linear".
    return {label, names[static_cast<std::size_t>(value % count)], [field, count](App& app, int step) {
                field(app) = cycled(field(app), count, step);
                settingsChanged(app);
            }};
}

// A volume of 0..100 in steps of ten.
Item volumeItem(const std::string& label, int value, std::function<int&(App&)> field)
{
    return {label, std::to_string(value) + " %", [field](App& app, int step) {
                int& v = field(app);
                // A choice raises the volume by ten and wraps at 100: 90 becomes 100, then 0. Left
                // and Right clamp instead: 100 + 10 stays at 100, and 0 - 10 stays at 0.
                v = step == 0 ? (v >= 100 ? 0 : v + 10) : std::clamp(v + 10 * step, 0, 100);
                settingsChanged(app);
            }};
}

Item command(const std::string& label, std::function<void(App&)> act)
{
    // Commands act only on a choice, and their empty value keeps stepLine from calling them at
    // all.
    return {label, "", [act](App& app, int step) {
                if (step == 0) act(app);
            }};
}

// Another screen up; what moves with the frame's time does not count the switch.
void openScreen(App& app, Screen screen)
{
    // The highlight goes back to the first line on every screen change.
    app.ui.screen = screen;
    app.ui.selected = 0;
    app.clock.hold();
}

void openSettings(App& app)
{
    // Records where to come back to; page -1 means the list of page names and not a page itself.
    app.ui.behindSettings = app.ui.screen;
    app.ui.settingsPage = -1;
    openScreen(app, Screen::Settings);
}

void openPage(App& app, int page)
{
    // Only the page changes and the screen stays Settings, so the clock is not held.
    app.ui.settingsPage = page;
    app.ui.selected = 0;
}

// The next stage `step` on (a choice steps on), loaded at once so the title shows it, and
// remembered. A stage that cannot be loaded leaves the one there was, with a line saying why.
void stepStage(App& app, int step)
{
    const int count = static_cast<int>(std::size(stages));
    // The current stage's index is its offset in stages. Example: with three stages and the last
    // one up, a choice gives cycled(2, 3, 0) = 0, the first.
    const Stage& next = stages[cycled(static_cast<int>(app.race.stage - stages), count, step)];
    std::string error;
    std::vector<std::string> notices;
    // If the load fails, the error is shown and the saved stage name and settings are left as they
    // were.
    if (!loadStage(app, next, error, notices)) {
        tellPlayer(app, error);
        return;
    }
    for (const std::string& notice : notices) tellPlayer(app, notice);
    // Kept by name in the settings, which are then saved by settingsChanged.
    app.settings.stage = next.name;
    settingsChanged(app);
    app.clock.hold();  // the load took no frame's time
}

std::vector<Item> titleItems(const App& app)
{
    // The Stage line carries the stage's title as its value, so Left and Right reach stepStage,
    // which uses the step directly.
    return {command("Drive", driveNewRace), {"Stage", app.race.stage->title, stepStage},
            command("Best times", [](App& app) {
                // Best times has no field of its own to return to, so it reuses behindSettings,
                // set here to Title.
                app.ui.behindSettings = Screen::Title;
                openScreen(app, Screen::BestTimes);
            }),
            command("Settings", openSettings),
            command("Watch the best run", [](App& app) { watchRun(app, app.race.bestRun.best()); }),
            command("Watch the last run", [](App& app) { watchRun(app, app.race.lastRun); }),
            command("Quit", [](App&) { platform::postQuit(0); })};
}

std::vector<Item> pauseItems()
{
    // Resume only brings the race screen back up; the race state is not touched.
    return {command("Resume", [](App& app) { openScreen(app, Screen::Race); }), command("Restart", driveNewRace),
            command("Settings", openSettings), command("Quit to title", [](App& app) { openScreen(app, Screen::Title); }),
            command("Quit game", [](App&) { platform::postQuit(0); })};
}

std::vector<Item> resultsItems()
{
    return {command("Race again", driveNewRace),
            command("Watch this run", [](App& app) { watchRun(app, app.race.lastRun); }),
            command("Watch the best run", [](App& app) { watchRun(app, app.race.bestRun.best()); }),
            command("Title", [](App& app) { openScreen(app, Screen::Title); })};
}

// Indexed by Quality's value, with one name for each of Low, Medium, High and Custom.
const char* const qualityNames[] = {"Low", "Medium", "High", "Custom"};

std::vector<Item> displayItems(const App& app)
{
    const DisplaySettings& d = app.settings.display;
    return {
        {"Screen", d.fullScreen ? "Full screen" : "Window",
         [](App& a, int) {
             // Toggled whatever the step; the status line says the change applies from the next
             // start.
             a.settings.display.fullScreen = !a.settings.display.fullScreen;
             settingsChanged(a);
             a.ui.status.show("Screen mode: from the next start");
         }},
        {"Quality", qualityNames[static_cast<int>(d.quality)],
         [](App& a, int step) {
             // The presets, not Custom: Custom is what the F-keys make.
             const int next = cycled(std::min(static_cast<int>(a.settings.display.quality), 2), 3, step);
             // Custom counts as High for stepping. From Custom, Right gives cycled(2, 3, 1) = 0,
             // which is Low, and a choice does the same.
             applyQuality(a.settings.display, static_cast<Quality>(next));
             // applySettings then recomputes quality from the items, so a preset that matches
             // another one shows under that one's name.
             settingsChanged(a);
         }},
        choiceItem("Draw path", {"Immediate", "Vertex arrays", "Buffer objects"}, d.renderPath,
                   [](App& a) -> int& { return a.settings.display.renderPath; }),
        switchItem("Display lists", d.displayLists, [](App& a) -> bool& { return a.settings.display.displayLists; }),
        switchItem("Culling", d.culling, [](App& a) -> bool& { return a.settings.display.culling; }),
        choiceItem("Texture filter", {"Nearest", "Linear"}, d.textureQuality,
                   [](App& a) -> int& { return a.settings.display.textureQuality; }),
        choiceItem("Mipmaps", {"Off", "Nearest", "Linear"}, d.mipmapMode,
                   [](App& a) -> int& { return a.settings.display.mipmapMode; }),
        switchItem("Fog", d.fog, [](App& a) -> bool& { return a.settings.display.fog; }),
        switchItem("Particles", d.particles, [](App& a) -> bool& { return a.settings.display.particles; }),
        switchItem("Motion blur", d.motionBlur, [](App& a) -> bool& { return a.settings.display.motionBlur; }),
        switchItem("Transparency", d.transparency, [](App& a) -> bool& { return a.settings.display.transparency; }),
    };
}

std::vector<Item> soundItems(const App& app)
{
    const SoundSettings& s = app.settings.sound;
    return {
        volumeItem("Music volume", s.musicVolume, [](App& a) -> int& { return a.settings.sound.musicVolume; }),
        volumeItem("Effects volume", s.effectsVolume, [](App& a) -> int& { return a.settings.sound.effectsVolume; }),
        volumeItem("Voice volume", s.voiceVolume, [](App& a) -> int& { return a.settings.sound.voiceVolume; }),
        switchItem("Music", s.musicOn, [](App& a) -> bool& { return a.settings.sound.musicOn; }),
        switchItem("Co-driver's voice", s.voiceOn, [](App& a) -> bool& { return a.settings.sound.voiceOn; }),
    };
}

std::vector<Item> viewItems(const App& app)
{
    const Settings& s = app.settings;
    return {
        {"Camera", std::vector<std::string>{"Near chase", "Far chase", "Bonnet", "Driver's seat"}[static_cast<std::size_t>(s.camera)],
         [](App& a, int step) {
             // Wraps through four views; a Left from the first (0) gives the fourth (3).
             a.settings.camera = static_cast<CameraView>(cycled(static_cast<int>(a.settings.camera), 4, step));
             a.views.driverSeat = false;
             settingsChanged(a);
         }},
        switchItem("Ghost car", s.ghostVisible, [](App& a) -> bool& { return a.settings.ghostVisible; }),
        switchItem("Course map", s.hud.map, [](App& a) -> bool& { return a.settings.hud.map; }),
        switchItem("Pace signs", s.hud.paceSigns, [](App& a) -> bool& { return a.settings.hud.paceSigns; }),
        switchItem("Split gaps", s.hud.splitGaps, [](App& a) -> bool& { return a.settings.hud.splitGaps; }),
        {"Speed in", s.hud.speedUnit == SpeedUnit::Kmh ? "km/h" : "mph",
         [](App& a, int) {
             // Flips between the two units whatever the step.
             a.settings.hud.speedUnit = a.settings.hud.speedUnit == SpeedUnit::Kmh ? SpeedUnit::Mph : SpeedUnit::Kmh;
             settingsChanged(a);
         }},
    };
}

// "W / Right Trigger": the action's key and controller button.
std::string bindingText(const Bindings& bindings, Action action)
{
    // The action's index is the same in both the keys array and the pad array.
    const auto slot = static_cast<std::size_t>(action);
    return std::string(platform::keyName(bindings.keys[slot])) + " / " + platform::padButtonName(bindings.pad[slot]);
}

std::vector<Item> controlItems(const App& app)
{
    std::vector<Item> items;
    // One line per action in Action's order. Its value is the binding text, so stepLine lets Left
    // and Right through, but the act does nothing for them.
    for (std::size_t i = 0; i < actionCount; ++i) {
        const auto action = static_cast<Action>(i);
        items.push_back({actionLabel(action), bindingText(app.settings.bindings, action), [i](App& a, int step) {
                             // Starts the wait for a new binding. screenPanel shows the prompt and
                             // bindPressed ends the wait, setting the value back to -1.
                             if (step == 0) a.ui.rebinding = static_cast<int>(i);
                         }});
    }
    // Resets all bindings, then saves them and says so on the status line.
    items.push_back(command("Reset to defaults", [](App& a) {
        resetBindings(a.settings.bindings);
        settingsChanged(a);
        a.ui.status.show("Controls reset to their defaults");
    }));
    return items;
}

struct Page {
    const char* title;
    // Builds a page's lines from the app state each time it is called.
    std::vector<Item> (*items)(const App&);
};

const Page pages[] = {
    {"Display", displayItems}, {"Sound", soundItems}, {"Camera and HUD", viewItems}, {"Controls", controlItems}};
// Must equal the index of "Controls" in pages, since the controls hint is chosen by comparing
// settingsPage with it.
constexpr int controlsPage = 3;
constexpr int pageCount = static_cast<int>(std::size(pages));

std::vector<Item> settingsItems(const App& app)
{
    std::vector<Item> items;
    // A negative page shows one line per page, and line i opens page i; goBack relies on that to
    // put the highlight back on the page just left.
    if (app.ui.settingsPage < 0) {
        for (int i = 0; i < pageCount; ++i) {
            items.push_back(command(pages[i].title, [i](App& a) { openPage(a, i); }));
        }
    } else {
        items = pages[app.ui.settingsPage].items(app);
    }
    // Back is appended in both cases, so it is always the last line.
    items.push_back(command("Back", goBack));
    return items;
}

// Items are rebuilt from the app on every call; only the selected index is kept between frames.
// Race and Replay have no lines.
std::vector<Item> items(const App& app)
{
    switch (app.ui.screen) {
    case Screen::Title: return titleItems(app);
    case Screen::Pause: return pauseItems();
    case Screen::Results: return resultsItems();
    case Screen::Settings: return settingsItems(app);
    case Screen::BestTimes: return {command("Back", goBack)};
    case Screen::Race:
    case Screen::Replay: break;
    }
    return {};
}

// The best five times, one a line.
std::vector<std::string> timeLines(const HighscoreTable& highscores)
{
    std::vector<std::string> lines;
    // At most five lines, and fewer when the table holds fewer times.
    for (int i = 0; i < std::min(highscores.count(), 5); ++i) {
        lines.push_back(std::to_string(i + 1) + ".  " + clockText(highscores.times[static_cast<std::size_t>(i)]));
    }
    if (lines.empty()) lines.push_back("No time set yet.");
    return lines;
}

// The finished race: its time and place, the gap to the best run at every checkpoint, six a line.
std::vector<std::string> resultLines(const App& app)
{
    const RaceState& race = app.race.sim->race();
    // The place comes from where this race's time falls in the highscore table.
    const int place = placeOf(app.race.highscores, race.timeMs);
    std::vector<std::string> lines{"Time " + clockText(race.timeMs) + "   place " + std::to_string(place) + " of " +
                                   std::to_string(app.race.highscores.count())};
    const std::vector<int>& best = app.race.bestRun.ghost().checkpointMs;
    if (!best.empty()) lines.push_back("The gap to the best run at each checkpoint:");
    std::string line;
    // Gaps run only over the checkpoints both runs have. Six fill a line, and the line is closed
    // when i % 6 == 5, so eight checkpoints give a line of six, then a line of two.
    for (std::size_t i = 0; i < race.checkpointMs.size() && i < best.size(); ++i) {
        // Each gap is this race's checkpoint time minus the best run's time at the same
        // checkpoint.
        line += (i % 6 == 0 ? "" : "  ") + gapText(race.checkpointMs[i] - best[i]);
        if (i % 6 == 5) {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(line);
    // The header above was added only when a best run exists; otherwise this line takes its place.
    if (best.empty()) lines.push_back("No best run to compare with yet.");
    return lines;
}

std::string settingsTitle(const App& app)
{
    return app.ui.settingsPage < 0 ? "Settings" : std::string("Settings: ") + pages[app.ui.settingsPage].title;
}

} // namespace

MenuPanel screenPanel(const App& app)
{
    MenuPanel panel;
    // Panel lines are built from the same items that chooseLine and stepLine rebuild, so a line's
    // index means the same item in all three.
    for (const Item& item : items(app)) panel.lines.push_back({item.label, item.value});
    panel.selected = app.ui.selected;
    switch (app.ui.screen) {
    case Screen::Title: panel.title = "Rallodex"; break;
    case Screen::Pause: panel.title = "Paused"; break;
    case Screen::Results:
        panel.title = "Finished";
        panel.notes = resultLines(app);
        break;
    case Screen::Settings:
        panel.title = settingsTitle(app);
        // The wait for a key comes before the page hint, so only the prompt and the status line
        // are shown during it.
        if (app.ui.rebinding >= 0) {
            panel.notes = {std::string("Press the new key or controller button for ") +
                               actionLabel(static_cast<Action>(app.ui.rebinding)) + ";",
                           "Esc keeps the one it has."};
        } else if (app.ui.settingsPage == controlsPage) {
            panel.notes = {"Return, then the new key or button; Esc goes back."};
        } else if (app.ui.settingsPage >= 0) {
            panel.notes = {"Left and Right change a setting; Esc goes back."};
        }
        // A refused key or a setting's remark, under the lines it is about.
        if (const std::string said = app.ui.status.shownText(); !said.empty()) panel.notes.push_back(said);
        break;
    case Screen::BestTimes:
        panel.title = "Best times";
        panel.notes = timeLines(app.race.highscores);
        break;
    case Screen::Race:
    case Screen::Replay: break;
    }
    return panel;
}

void moveSelection(App& app, int step)
{
    const int count = static_cast<int>(items(app).size());
    // Wraps both ways. Example: with five lines and the first selected, Up gives ((0 - 1) % 5 + 5)
    // % 5 = 4. An empty list leaves the selection as it is.
    if (count > 0) app.ui.selected = ((app.ui.selected + step) % count + count) % count;
}

void chooseLine(App& app, int line)
{
    // A local copy is used, so an act that changes the screen or page still runs from the item
    // that was chosen.
    std::vector<Item> shown = items(app);
    if (line < 0 || line >= static_cast<int>(shown.size())) return;
    // The selection is set before the act runs; an act that opens another screen then resets it to
    // 0.
    app.ui.selected = line;
    shown[static_cast<std::size_t>(line)].act(app, 0);
}

void stepLine(App& app, int line, int step)
{
    std::vector<Item> shown = items(app);
    // An empty value marks a command, which Left and Right do not reach.
    if (line < 0 || line >= static_cast<int>(shown.size()) || shown[static_cast<std::size_t>(line)].value.empty()) return;
    shown[static_cast<std::size_t>(line)].act(app, step);
}

void goBack(App& app)
{
    switch (app.ui.screen) {
    // Back from the title quits the game.
    case Screen::Title: platform::postQuit(0); break;
    case Screen::Pause: openScreen(app, Screen::Race); break;
    case Screen::Results: openScreen(app, Screen::Title); break;
    case Screen::Settings:
        if (app.ui.settingsPage >= 0) {
            // From a page, back goes to the page list with that page's line highlighted, since
            // list line i opens page i.
            const int page = app.ui.settingsPage;
            openPage(app, -1);
            app.ui.selected = page;
        } else {
            // From the page list, back goes to the screen that openSettings recorded.
            openScreen(app, app.ui.behindSettings);
        }
        break;
    case Screen::BestTimes: openScreen(app, app.ui.behindSettings); break;
    // Back during the race opens the pause menu rather than leaving the race.
    case Screen::Race: openPauseMenu(app); break;
    // Same destination as leaveReplay, but reached through openScreen.
    case Screen::Replay: openScreen(app, app.ui.behindReplay); break;
    }
}

void openPauseMenu(App& app) { openScreen(app, Screen::Pause); }

void openResults(App& app) { openScreen(app, Screen::Results); }

void startRaceAfresh(App& app)
{
    startNewRace(app.race);
    // The car's sounds are restarted along with the race.
    app.carAudio.newRace();
}

void driveNewRace(App& app)
{
    startRaceAfresh(app);
    // Every new race starts with the free camera off.
    app.views.freeCameraOn = false;
    openScreen(app, Screen::Race);
}

void bindPressed(App& app, platform::Key key, platform::PadButton button)
{
    const auto action = static_cast<Action>(app.ui.rebinding);
    // Esc ends the wait and leaves the binding unchanged; the action cast above is not used in
    // that case.
    if (key == platform::Key::Escape) {
        app.ui.rebinding = -1;
        return;
    }
    // A real key takes priority; Key::None means the press came from a pad button.
    const std::string refusal = key != platform::Key::None ? rebindKey(app.settings.bindings, action, key)
                                                           : rebindPad(app.settings.bindings, action, button);
    if (!refusal.empty()) {
        // The wait stays on, so rebinding keeps its index.
        app.ui.status.show(refusal);  // the wait goes on for another key
        return;
    }
    // Only a binding that was accepted ends the wait and is saved.
    app.ui.rebinding = -1;
    settingsChanged(app);
}

void loadSettings(App& app)
{
    // The file's load writes any notice into settingsNotice and returns the settings to use.
    app.settings = app.settingsFile.load(app.settingsNotice);
}

void settingsChanged(App& app)
{
    // Applied before saving, so the quality recomputed by applySettings is the one written to the
    // file.
    applySettings(app);
    saveSettings(app);
}

void saveSettings(App& app)
{
    const std::string error = app.settingsFile.save(app.settings);
    if (!error.empty()) {
        // A failed save is written to stderr and shown on the status line; the settings stay in
        // force.
        std::fprintf(stderr, "%s\n", error.c_str());
        app.ui.status.show(error);
    }
}

void applySettings(App& app)
{
    const SoundSettings& sound = app.settings.sound;
    app.sound.setVolumePercent(sound.musicVolume);
    app.carAudio.setEffectsVolume(sound.effectsVolume);
    app.carAudio.setVoiceVolume(sound.voiceVolume);
    app.carAudio.setVoiceOn(sound.voiceOn);
    DisplaySettings& display = app.settings.display;
    // Quality is recomputed from the items, so items set by hand to match no preset show as
    // Custom.
    display.quality = matchingQuality(display);
    // Holds the texture filter and mipmap mode last applied, in that order.
    int* inForce = app.resources.filterInForce;
    // Filters are set only when they change: as loaded, the ground reads its nearest mipmap
    // level, which an applied filter would replace.
    if (inForce[0] != display.textureQuality || inForce[1] != display.mipmapMode) {
        // The filters are applied with the values reduced to 0..1 and 0..2, and the values are
        // then recorded as in force.
        app.resources.textures.applyFilter(display.textureQuality % 2, display.mipmapMode % 3);
        inForce[0] = display.textureQuality;
        inForce[1] = display.mipmapMode;
    }
}
