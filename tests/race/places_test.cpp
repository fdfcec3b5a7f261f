// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include "platform/places.h"
#include "race/HighscoreTable.h"
#include "TempFolder.h"

namespace {

// An installed game: the shipped data in shipped/, the player's folder player/ not made yet.
class InstalledPlaces : public TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        std::filesystem::create_directories(folder / "shipped/gfx");
        write("shipped/highs.rdx", "1\r\r\n90000\r\r\n");
        write("shipped/gfx/sky.bmp", "shipped sky");
        platform::useInstalledPlaces(file("shipped") + "/", file("player") + "/");
    }

    void TearDown() override
    {
        platform::useSourceTreePlaces();
        TempFolder::TearDown();
    }
};

TEST_F(InstalledPlaces, ReadsThePlayersCopyFirstAndWritesOnlyInThePlayersFolder)
{
    EXPECT_EQ(platform::readPath("../bin/gfx/sky.bmp"), file("shipped/gfx/sky.bmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "player")); // reading creates nothing

    EXPECT_EQ(platform::writePath("../bin/gfx/models/world.rdx"), file("player/gfx/models/world.rdx"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "player/gfx/models"));
    write("player/gfx/sky.bmp", "player's sky");
    EXPECT_EQ(platform::readPath("../bin/gfx/sky.bmp"), file("player/gfx/sky.bmp"));

    // Names outside the data folder are paths of their own.
    EXPECT_EQ(platform::readPath("/tmp/x/highs.rdx"), "/tmp/x/highs.rdx");
    EXPECT_EQ(platform::writePath("bin/highs.rdx"), "bin/highs.rdx");
}

// The shipped table seeds the player's at the first start; from then on only the player's
// table is read and written, and the shipped file never changes.
TEST_F(InstalledPlaces, HighscoresStartFromTheShippedTableAndAreKeptInThePlayersFolder)
{
    HighscoreTable first;
    EXPECT_EQ(first.load(HighscoreTable::defaultPath), "");
    EXPECT_EQ(first.path, file("player/highs.rdx"));
    ASSERT_EQ(first.count(), 1);
    EXPECT_EQ(first.insert(80000), "");
    EXPECT_EQ(read("player/highs.rdx"), "2\r\r\n80000\r\r\n90000\r\r\n");
    EXPECT_EQ(read("shipped/highs.rdx"), "1\r\r\n90000\r\r\n");

    write("shipped/highs.rdx", "0\r\r\n"); // a newer package does not take the player's times
    HighscoreTable next;
    EXPECT_EQ(next.load(HighscoreTable::defaultPath), "");
    EXPECT_EQ(next.count(), 2);
}

TEST_F(InstalledPlaces, AnUnwritablePlayersFolderIsToldInOneLineAndTheRaceGoesOn)
{
    write("player", "a file where the folder should be");
    HighscoreTable table;
    const std::string notice = table.load(HighscoreTable::defaultPath);
    EXPECT_EQ(notice.rfind("highscores not copied to your folder: ", 0), 0u) << notice;
    EXPECT_EQ(notice.find('\n'), std::string::npos);
    EXPECT_EQ(table.count(), 0);
    EXPECT_NE(table.insert(1000), ""); // told again when the time cannot be saved
}

// The player's folder follows XDG_DATA_HOME when it is absolute, else HOME.
// The data and the settings folders each follow their variable, else a folder under HOME.
TEST(PlayerFolder, FollowsXdgDataHomeOrHome)
{
    const struct {
        const char* variable;
        std::string (*folder)();
        const char* underHome;
    } kinds[] = {{"XDG_DATA_HOME", platform::playerFolder, "/home/p/.local/share/rallodex/"},
                 {"XDG_CONFIG_HOME", platform::configFolder, "/home/p/.config/rallodex/"}};
    const struct {
        std::optional<const char*> xdg, home;
        bool fromXdg, fromHome;
    } cases[] = {
        {"/data", "/home/p", true, false},
        {std::nullopt, "/home/p", false, true},
        {"relative/data", "/home/p", false, true}, // not absolute: ignored
        {"", "/home/p", false, true},
        {std::nullopt, std::nullopt, false, false},
    };
    const auto set = [](const char* name, std::optional<const char*> value) {
        value ? setenv(name, *value, 1) : unsetenv(name);
    };
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = saved("HOME");
    for (const auto& kind : kinds) {
        const std::optional<std::string> before = saved(kind.variable);
        for (const auto& c : cases) {
            set(kind.variable, c.xdg);
            set("HOME", c.home);
            const std::string expected = c.fromXdg ? "/data/rallodex/" : c.fromHome ? kind.underHome : "";
            EXPECT_EQ(kind.folder(), expected) << kind.variable << " " << c.xdg.value_or("(unset)") << " "
                                               << c.home.value_or("(unset)");
        }
        set(kind.variable, before ? std::optional<const char*>(before->c_str()) : std::nullopt);
    }
    set("HOME", home ? std::optional<const char*>(home->c_str()) : std::nullopt);
}

} // namespace
