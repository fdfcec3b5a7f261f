// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings file, damaged, foreign, partial or unwritable: one line naming the
// file and the fault, every readable setting kept, the rest at their defaults, the file kept
// aside, and a save that never leaves a half file.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "OrdinaryUser.h"
#include "app/SettingsFile.h"
#include "platform/config.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;
using platform::Key;
using platform::PadButton;

// Each test gets a fresh temporary folder of its own. The settings file lives in a "rallodex"
// folder inside it that SetUp does not create, so until a test writes or saves, the settings
// folder is missing.
class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the trailing six X's in place and creates the folder, so the pattern
        // must be a writable buffer ending in exactly those six characters.
        std::string pattern = testing::TempDir() + "rallodex_settings_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (folder / "rallodex/settings.toml").string();
    }

    void TearDown() override
    {
        std::error_code ignored;
        // Some tests take write permission away from the settings folder; it is given back first
        // so remove_all can delete the entries inside. The error is ignored because the folder may
        // never have been made.
        fs::permissions(folder / "rallodex", fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder);
    }

    void write(const std::string& name, const std::string& bytes) const
    {
        // The parent folders are created, so a test can put a file at the settings path before any
        // save has made the "rallodex" folder.
        fs::create_directories(fs::path(name).parent_path());
        std::ofstream(name, std::ios::binary) << bytes;
    }

    static std::string read(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Loads the file; the notice is one line naming the file, or empty.
    Settings load(SettingsFile& file, std::string& notice) const
    {
        // Every load goes through these checks. The notice is at most one line, and when it is not
        // empty it starts with the settings path (rfind from 0 matches only a prefix).
        const Settings settings = file.load(notice);
        EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
        if (!notice.empty()) {
            EXPECT_EQ(notice.rfind(path, 0), 0u) << notice;
        }
        return settings;
    }

    fs::path folder;
    std::string path;
};

// An Action's value indexes both the key array and the pad array of the bindings.
std::size_t slot(Action action) { return static_cast<std::size_t>(action); }

TEST_F(SettingsFileTest, EachDamagedFileKeepsWhatItCanAndIsKeptAside)
{
    // With None, no ".bad" file appears. With Moved, the file is renamed, so only ".bad" holds it.
    // With Copied, the original stays in place beside a ".bad" copy of its bytes.
    enum class Aside { None, Moved, Copied };
    const struct {
        const char* name;
        std::string bytes;
        const char* fault; // in the notice; "" for none
        Aside aside;
        bool (*kept)(const Settings&); // what the file holds that must be read
    } cases[] = {
        {"empty", "", "", Aside::None, [](const Settings& s) { return s == Settings{}; }},
        {"partial", "[hud]\nspeed_unit = \"mph\"\n", "", Aside::None,
         [](const Settings& s) { return s.hud.speedUnit == SpeedUnit::Mph && s.display == DisplaySettings{}; }},
        {"garbage", std::string("\x01\xff[[=\0x", 7), "not a settings file (line 1", Aside::Moved,
         [](const Settings& s) { return s == Settings{}; }},
        {"truncated", "[display]\nfog = true\n[keys]\nbrake = \"Spa", "not a settings file (line 4", Aside::Moved,
         [](const Settings& s) { return s == Settings{}; }},
        {"wrong types", "[display]\nfog = \"yes\"\nculling = false\n[sound]\nmusic_volume = 1.5\n",
         "display.fog: is not true or false (and 1 more)", Aside::Copied,
         [](const Settings& s) { return !s.display.fog && !s.display.culling && s.sound.musicVolume == 20; }},
        {"volume out of range", "[sound]\nmusic_volume = 150\neffects_volume = 30\n",
         "sound.music_volume: 150 is not within 0..100", Aside::Copied,
         [](const Settings& s) { return s.sound.musicVolume == 20 && s.sound.effectsVolume == 30; }},
        {"unknown words", "[display]\nquality = \"ultra\"\n[view]\ncamera = \"bonnet\"\n",
         "display.quality: \"ultra\" is not one of low, medium, high, custom", Aside::Copied,
         [](const Settings& s) { return s.display.quality == Quality::Medium && s.camera == CameraView::Bonnet; }},
        {"not a key", "[keys]\nbrake = \"Spacebar\"\nreset = \"T\"\n", "keys.brake: \"Spacebar\" is not a key name",
         Aside::Copied,
         [](const Settings& s) {
             // The rejected brake name leaves brake at its default, Space, while the valid reset
             // binding is still read from the same table.
             return s.bindings.keys[slot(Action::Brake)] == Key::Space && s.bindings.keys[slot(Action::Reset)] == Key::T;
         }},
        {"key bound twice", "[keys]\nbrake = \"W\"\nsteer_left = \"Left\"\n",
         "keys.brake: W is already bound to Accelerate", Aside::Copied,
         [](const Settings& s) {
             // W is Accelerate's key by default, so brake keeps Space; the later steer_left line
             // is read all the same.
             return s.bindings.keys[slot(Action::Brake)] == Key::Space &&
                    s.bindings.keys[slot(Action::SteerLeft)] == Key::Left;
         }},
        {"key kept by the game", "[keys]\nreverse = \"F5\"\n", "keys.reverse: F5 is kept by the game", Aside::Copied,
         [](const Settings& s) { return s.bindings.keys == Bindings{}.keys; }},
        {"button bound twice", "[pad]\npause = \"A\"\nghost = \"X\"\n", "pad.pause: A is already bound to Brake",
         Aside::Copied,
         [](const Settings& s) {
             // A is Brake's button by default, so pause keeps Start, while ghost's X is read.
             return s.bindings.pad[slot(Action::Pause)] == PadButton::Start &&
                    s.bindings.pad[slot(Action::Ghost)] == PadButton::X;
         }},
        {"a table that is a value", "display = 3\n[hud]\nmap = false\n", "display.full_screen: is not true or false",
         Aside::Copied, [](const Settings& s) { return s.display == DisplaySettings{} && !s.hud.map; }},
        {"foreign", "[server]\nport = 8080\n", "holds none of the game's settings", Aside::Copied,
         [](const Settings& s) { return s == Settings{}; }},
    };
    // Each case starts without the settings folder, so a ".bad" file left by an earlier case
    // cannot satisfy this case's checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "rallodex");
        write(path, c.bytes);
        SettingsFile file(path);
        std::string notice;
        const Settings settings = load(file, notice);
        EXPECT_TRUE(c.kept(settings));
        // An empty fault means the load must be silent.
        if (*c.fault == '\0') {
            EXPECT_EQ(notice, "");
        } else {
            EXPECT_NE(notice.find(c.fault), std::string::npos) << notice;
        }
        // A Moved file leaves nothing at the path, and a Copied one stays there. Any aside at all
        // must produce a ".bad" file.
        EXPECT_EQ(fs::exists(path), c.aside != Aside::Moved);
        EXPECT_EQ(fs::exists(path + ".bad"), c.aside != Aside::None);
        if (c.aside != Aside::None) {
            EXPECT_EQ(read(path + ".bad"), c.bytes); // kept whole
            EXPECT_NE(notice.find(path + ".bad"), std::string::npos);
        }
        // The settings read are saved and loaded again. What the file held survives, and the
        // rewritten file loads with no notice.
        EXPECT_EQ(file.save(settings), "");
        SettingsFile again(path);
        EXPECT_TRUE(c.kept(again.load(notice)));
        EXPECT_EQ(notice, ""); // the save wrote a sound file
    }
}

// Every setting changed from its default comes back from the file as it was.
TEST_F(SettingsFileTest, EverySettingRoundTrips)
{
    Settings settings;
    // Aggregate initialisation follows DisplaySettings' member order, so these values must follow
    // that struct if its members change.
    settings.display = {false, Quality::Custom, 0, true, false, 1, 0, true, true, false, false};
    settings.sound = {0, 55, 100, false, false};
    settings.camera = CameraView::Driver;
    settings.ghostVisible = false;
    settings.hud = {false, false, false, SpeedUnit::Mph};
    // Several bindings are moved away from their defaults, including an unbound pad button (None),
    // so each kind of binding takes the round trip.
    rebindKey(settings.bindings, Action::Accelerate, Key::Keypad8);
    rebindKey(settings.bindings, Action::SteerLeft, Key::Left);
    rebindKey(settings.bindings, Action::Brake, Key::LeftShift);
    rebindPad(settings.bindings, Action::SteerLeft, PadButton::DPadLeft);
    rebindPad(settings.bindings, Action::Brake, PadButton::None);
    // The quotes inside the stage name must be escaped on save and restored on load for the
    // equality below to hold.
    settings.stage = "Col \"du\" Nord";
    SettingsFile file(path);
    ASSERT_EQ(file.save(settings), "");

    SettingsFile reread(path);
    std::string notice;
    EXPECT_TRUE(load(reread, notice) == settings);
    EXPECT_EQ(notice, "");
}

// Keys the game does not know, a newer version's or the player's own, survive every save.
TEST_F(SettingsFileTest, UnknownKeysSurviveASave)
{
    // There is an unknown top-level key, an unknown key inside a known table, and an unknown table
    // holding an array.
    write(path, "note = \"mine\"\n[display]\nfog = true\nshader = \"fancy\"\n[mods]\nlist = [1, 2]\n");
    SettingsFile file(path);
    std::string notice;
    Settings settings = load(file, notice);
    EXPECT_EQ(notice, "");
    EXPECT_TRUE(settings.display.fog);
    settings.display.fog = false;
    ASSERT_EQ(file.save(settings), "");
    // A second save checks that the unknown keys survive a file that has already been rewritten
    // once, not just the first rewrite.
    ASSERT_EQ(file.save(settings), "");

    platform::ConfigDocument saved;
    std::string error;
    ASSERT_TRUE(saved.parse(read(path), error)) << error;
    std::string text;
    bool fog = true;
    EXPECT_EQ(saved.getText("", "note", text), platform::ConfigDocument::Lookup::Found);
    EXPECT_EQ(text, "mine");
    EXPECT_EQ(saved.getText("display", "shader", text), platform::ConfigDocument::Lookup::Found);
    EXPECT_EQ(text, "fancy");
    // The array is matched as text, in the spacing the writer gives it.
    EXPECT_NE(read(path).find("list = [ 1, 2 ]"), std::string::npos) << read(path);
    EXPECT_EQ(saved.getBool("display", "fog", fog), platform::ConfigDocument::Lookup::Found);
    EXPECT_FALSE(fog);
}

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsAndNothingIsWrittenUntilASave)
{
    SettingsFile file(path);
    std::string notice;
    EXPECT_TRUE(load(file, notice) == Settings{});
    EXPECT_EQ(notice, "");
    // Loading a missing file must not create the settings folder; only a save does.
    EXPECT_FALSE(fs::exists(folder / "rallodex"));
    EXPECT_EQ(file.save(Settings{}), "");
    EXPECT_TRUE(fs::is_regular_file(path));
    // A save goes through the temporary path beside the file, and after a successful save none is
    // left there.
    EXPECT_FALSE(fs::exists(platform::temporaryPathFor(path)));
}

// A folder, or a file far too large to be settings, is named and moved aside; a second bad
// file goes beside the first, and the saves that follow write a fresh file.
TEST_F(SettingsFileTest, AFolderOrAHugeFileIsMovedAsideAndTheNextSaveStartsAfresh)
{
    // A folder standing at the settings path cannot be read as a file. It is named with "cannot
    // read" and renamed to ".bad".
    fs::create_directories(path);
    SettingsFile file(path);
    std::string notice;
    EXPECT_TRUE(load(file, notice) == Settings{});
    EXPECT_NE(notice.find("cannot read"), std::string::npos) << notice;
    EXPECT_TRUE(fs::is_directory(path + ".bad"));

    // 2 << 20 is 2,097,152 bytes of comment, over the size the reader accepts. The valid [hud]
    // table after it is not read, so the defaults come back. ".bad" is already taken, so this
    // aside goes to ".bad2".
    write(path, "# " + std::string(2 << 20, 'x') + "\n[hud]\nmap = false\n");
    EXPECT_TRUE(load(file, notice) == Settings{});
    EXPECT_NE(notice.find("too large"), std::string::npos) << notice;
    EXPECT_NE(notice.find(path + ".bad2"), std::string::npos) << notice;
    // After a file is moved aside, the next save writes a fresh file that loads without a notice.
    EXPECT_EQ(file.save(Settings{}), "");
    EXPECT_EQ(load(file, notice), Settings{});
    EXPECT_EQ(notice, "");
}

// A save that cannot complete leaves the old file whole and says so in one line.
TEST_F(SettingsFileTest, AFailedSaveLeavesTheOldFileIntact)
{
    SettingsFile file(path);
    Settings settings;
    ASSERT_EQ(file.save(settings), "");
    const std::string before = read(path);
    settings.hud.map = false;

    // A non-empty folder at the temporary's path stops the temporary being created. The save must
    // then name the file and leave the old one unchanged.
    fs::create_directories(platform::temporaryPathFor(path) + "/blocked"); // the temporary cannot be made
    std::string error = file.save(settings);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(read(path), before);
    // The blocker is removed so the permission case below fails for its own reason.
    fs::remove_all(platform::temporaryPathFor(path));

    // Others get search permission on the test folder so a dropped user can reach the file. The
    // settings folder loses owner write, so whichever user saves cannot create a file in it.
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder / "rallodex", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(asOrdinaryUser([&] {
        const std::string failure = file.save(settings);
        return failure.find(path) != std::string::npos && failure.find('\n') == std::string::npos;
    }));
    EXPECT_EQ(read(path), before);
}

// A file the player cannot read in a folder they cannot write: named, the defaults used, and
// the file stays as it was.
TEST_F(SettingsFileTest, AnUnreadableFileThatCannotBeMovedIsNeverReplaced)
{
    write(path, "[hud]\nmap = false\n");
    // The file has no permissions at all, so it cannot be read. With its folder unwritable, it
    // cannot be moved aside either.
    fs::permissions(path, fs::perms::none, fs::perm_options::replace);
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(folder / "rallodex", fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(asOrdinaryUser([&] {
        SettingsFile file(path);
        std::string notice;
        const bool defaults = file.load(notice) == Settings{};
        const std::string error = file.save(Settings{});
        return defaults && notice.find("cannot read") != std::string::npos &&
               notice.find("could not be moved aside") != std::string::npos && error.find(path) != std::string::npos;
    }));
    // Permissions are restored so the test can read the file back and TearDown can remove it.
    fs::permissions(folder / "rallodex", fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(read(path), "[hud]\nmap = false\n");
    EXPECT_FALSE(fs::exists(path + ".bad"));
}

TEST(SettingsPath, LivesInTheSettingsFolder)
{
    // The variable is saved so it can be put back. An unset variable is put back as an empty
    // string.
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string before = saved != nullptr ? saved : "";
    setenv("XDG_CONFIG_HOME", "/config", 1);
    // The path is built from XDG_CONFIG_HOME followed by "rallodex/settings.toml".
    EXPECT_EQ(settingsPath(), "/config/rallodex/settings.toml");
    setenv("XDG_CONFIG_HOME", before.c_str(), 1);

    // With an empty path, load still gives the defaults but with a notice, and save reports a
    // failure.
    SettingsFile nowhere("");
    std::string notice;
    EXPECT_TRUE(nowhere.load(notice) == Settings{});
    EXPECT_NE(notice, "");
    EXPECT_NE(nowhere.save(Settings{}), "");
}

} // namespace
