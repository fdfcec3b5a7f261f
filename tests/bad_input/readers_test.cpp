// SPDX-License-Identifier: GPL-3.0-or-later
// Every data file the game reads, damaged each way a disk or a person can damage it: the
// reader names the file in one line and gives nothing usable (the start-up then stops or
// does without it), never a crash or a silently wrong picture or course.
#include <IL/il.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "OrdinaryUser.h"
#include "ScratchFolder.h"
#include "content/CarModel.h"
#include "content/Stage.h"
#include "content/EffectTextures.h"
#include "content/Model.h"
#include "content/ModelCache.h"
#include "content/ModelTexture.h"
#include "content/SceneImport.h"
#include "content/TextureTable.h"
#include "harness/GlContext.h"
#include "race/BestRun.h"
#include "race/CheckpointList.h"
#include "race/GhostFile.h"
#include "race/HighscoreTable.h"
#include "render/Skybox.h"
#include "sound/AudioDevice.h"
#include "sound/Sound.h"

namespace {

enum class Damage { Missing, Empty, Truncated, Garbage, AbsurdCount };

const char* damageName(Damage d)
{
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::Garbage: return "garbage";
    case Damage::AbsurdCount: return "absurd count";
    }
    return "";
}

std::string garbage()
{
    std::string bytes(4096, '\0');
    unsigned state = 12345;
    for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    return bytes;
}

// Sets four bytes at `at`, least significant first.
std::string withInt32(std::string bytes, std::size_t at, std::uint32_t value, bool bigEndian = false)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (bigEndian ? 3 - i : i)));
    return bytes;
}

// The file with its `line`-th line (from 0, lines ending LF) replaced by `text`.
std::string withLine(const std::string& bytes, int line, const std::string& text)
{
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) start = bytes.find('\n', start) + 1;
    const std::size_t end = bytes.find_first_of("\r\n", start);
    return bytes.substr(0, start) + text + bytes.substr(end);
}

constexpr std::uint32_t absurd = 2147483647u;

// The array length that follows the first "Vertices" record name of a binary scene file.
std::string absurdScene(const std::string& bytes) { return withInt32(bytes, bytes.find("Vertices") + 9, absurd); }
std::string absurdBmp(const std::string& bytes) { return withInt32(bytes, 18, absurd); }
std::string absurdPng(const std::string& bytes) { return withInt32(bytes, 16, absurd, true); }

// One data file, how it is damaged with an absurd count, and the reader the game uses on it:
// true when the reader gave the game something usable.
struct DataFile {
    const char* path;
    std::function<std::string(const std::string&)> absurdCount; // empty: the format has no counts
    std::function<bool()> read;
};

bool importInto(const char* path, ModelKind kind)
{
    CarModel car;
    Model world, startFlag, finishFlag;
    TextureTable table;
    return importScene(path, kind, car, world, startFlag, finishFlag, table, "../bin/unused-cache.rdx");
}

bool bmpRead(const char* path) { return loadBmpImage(path).has_value(); }

bool skyFaceRead()
{
    Skybox sky;
    sky.load(stagePaths(stages[0]).skyFolder);
    return sky.textures[0] != 0;
}

// An unreadable picture still gets its table entry, one without a picture that draws untextured.
bool hasPicture(GLuint texture)
{
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glBindTexture(GL_TEXTURE_2D, 0);
    return width > 0;
}

bool dialRead()
{
    TextureTable table;
    EffectTextures effects;
    loadEffectTextures(effects, table);
    return hasPicture(table.glNames[effects.tacho]);
}

bool modelPictureRead()
{
    TextureTable table;
    return hasPicture(table.glNames[loadModelTexture(table, "../bin/gfx/models/road_strasse.png")]);
}

const std::vector<DataFile>& dataFiles()
{
    static const std::vector<DataFile> files = {
        {"../bin/gfx/models/world.rdx", [](const std::string& b) { return withLine(b, 5, "2147483647\r"); },
         [] {
             Model world;
             TextureTable table;
             return readCache(world, table, "../bin/gfx/models/world.rdx", "");
         }},
        {"../bin/gfx/models/world.fbx", absurdScene, [] { return importInto("../bin/gfx/models/world.fbx", ModelKind::World); }},
        {"../bin/gfx/models/auto2.fbx", absurdScene, [] { return importInto("../bin/gfx/models/auto2.fbx", ModelKind::Car); }},
        {"../bin/gfx/models/startflagge.fbx", absurdScene,
         [] { return importInto("../bin/gfx/models/startflagge.fbx", ModelKind::StartFlag); }},
        {"../bin/gfx/models/zielflagge.fbx", absurdScene,
         [] { return importInto("../bin/gfx/models/zielflagge.fbx", ModelKind::FinishFlag); }},
        {"../bin/gfx/menu.bmp", absurdBmp, [] { return bmpRead("../bin/gfx/menu.bmp"); }},
        {"../bin/gfx/BigGlow3.bmp", absurdBmp, [] { return bmpRead("../bin/gfx/BigGlow3.bmp"); }},
        {"../bin/gfx/Halo3.bmp", absurdBmp, [] { return bmpRead("../bin/gfx/Halo3.bmp"); }},
        {"../bin/gfx/HardGlow2.bmp", absurdBmp, [] { return bmpRead("../bin/gfx/HardGlow2.bmp"); }},
        {"../bin/gfx/Streaks4.bmp", absurdBmp, [] { return bmpRead("../bin/gfx/Streaks4.bmp"); }},
        {"../bin/gfx/blase.bmp", absurdBmp, [] { return bmpRead("../bin/gfx/blase.bmp"); }},
        {"../bin/gfx/water.bmp", absurdBmp, [] { return bmpRead("../bin/gfx/water.bmp"); }},
        {"../bin/gfx/skybox/back.bmp", absurdBmp, skyFaceRead},
        {"../bin/gfx/tacho.png", absurdPng, dialRead},
        {"../bin/gfx/models/road_strasse.png", absurdPng, modelPictureRead},
        {"../bin/checkpoints.rdx", [](const std::string& b) { return withLine(b, 0, "2147483647\r"); },
         [] {
             CheckpointList list;
             std::string error;
             const bool read = list.load(error);
             if (!read) std::fprintf(stderr, "%s\n", error.c_str());
             return read;
         }},
    };
    return files;
}

std::string damaged(const std::string& bytes, Damage damage, const DataFile& file)
{
    switch (damage) {
    case Damage::Empty: return {};
    case Damage::Truncated: return bytes.substr(0, bytes.size() / 2);
    case Damage::Garbage: return garbage();
    case Damage::AbsurdCount: return file.absurdCount(bytes);
    case Damage::Missing: break;
    }
    return bytes;
}

// The world cache comes from the game's first start, not from the content tool: when no
// start has made it yet, it is made here the way that start makes it.
void makeWorldCacheIfMissing()
{
    static const bool made = [] {
        const std::filesystem::path cache = ScratchFolder::source() / "gfx/models/world.rdx";
        if (std::filesystem::exists(cache)) return true;
        ScratchFolder folder;
        Model world;
        TextureTable table;
        return loadWorldModel(world, table, "../bin/gfx/models/world.fbx", cache.string());
    }();
    ASSERT_TRUE(made);
}

class BadInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        useSharedGl();
        ilInit();
        makeWorldCacheIfMissing();
    }
};

TEST_F(BadInput, EveryReaderNamesItsDamagedFileInOneLineAndGivesNothing)
{
    for (const DataFile& file : dataFiles()) {
        for (const Damage damage :
             {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Garbage, Damage::AbsurdCount}) {
            if (damage == Damage::AbsurdCount && !file.absurdCount) continue;
            SCOPED_TRACE(std::string(file.path) + " " + damageName(damage));
            ScratchFolder folder;
            const std::string bytes = ScratchFolder::original(file.path);
            ASSERT_FALSE(bytes.empty());
            if (damage == Damage::Missing) {
                ScratchFolder::remove(file.path);
            } else {
                ScratchFolder::write(file.path, damaged(bytes, damage, file));
            }
            testing::internal::CaptureStderr();
            const bool usable = file.read();
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_FALSE(usable);
            const std::string name = std::string(file.path).substr(std::string("../bin/").size());
            EXPECT_NE(said.find(name), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
    }
}

// The music is heard or not; a file that cannot be played is named in one line, and the game
// runs silently. The audio library's silent back end stands in for a device.
TEST_F(BadInput, UnplayableMusicIsNamedAndTheGameRunsSilently)
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    AudioDevice device;
    ASSERT_EQ(device.open(), "");
    const std::string path = Sound::defaultPath;
    for (const Damage damage : {Damage::Missing, Damage::Empty, Damage::Garbage}) {
        SCOPED_TRACE(damageName(damage));
        ScratchFolder folder;
        if (damage == Damage::Missing) {
            ScratchFolder::remove(path);
        } else {
            ScratchFolder::write(path, damage == Damage::Empty ? std::string() : garbage());
        }
        Sound sound;
        const std::string notice = sound.init(device.output());
        EXPECT_NE(notice.find("baby.mp3"), std::string::npos) << notice;
        EXPECT_EQ(notice.find('\n'), std::string::npos);
        sound.play();
        sound.stop();
    }
}

// The player's times are never lost: a damaged table is moved aside whole, with a notice
// naming both files, and the game starts with an empty table it may save.
TEST_F(BadInput, ADamagedHighscoreFileIsKeptAsideWhole)
{
    const std::string path = "../bin/highs.rdx";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", "3\r\r\n1000\r\r\n20"}, {"garbage", garbage()}, {"absurd count", "2147483647\r\r\n5000\r\r\n"},
        {"negative", "1\r\r\n-5\r\r\n"}};
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        ScratchFolder folder;
        ScratchFolder::write(path, bytes);
        HighscoreTable table;
        const std::string notice = table.load(path);
        EXPECT_NE(notice.find("highs.rdx"), std::string::npos) << notice;
        EXPECT_EQ(notice.find('\n'), std::string::npos);
        EXPECT_TRUE(table.times.empty());
        EXPECT_EQ(ScratchFolder::read(path + ".bad"), bytes);
        EXPECT_EQ(table.insert(61000), "");
        EXPECT_EQ(ScratchFolder::read(path), "1\r\r\n61000\r\r\n");
        EXPECT_EQ(ScratchFolder::read(path + ".bad"), bytes);
    }
}

// A ghost of two samples for the best time 90 000 ms on a course of two timed checkpoints.
std::string ghostBytes()
{
    GhostRun run;
    run.timeMs = 90000;
    run.checkpointMs = {40000, 90000};
    run.sampleSeconds = 1.0 / 60.0;
    run.firstSampleSeconds = -0.01;
    run.samples.resize(2);
    return encodeGhost(run);
}

// Offsets in ghostBytes(): the version, the checkpoint count, the sample count, the first sample.
constexpr std::size_t ghostVersionAt = 8, ghostCheckpointCountAt = 16, ghostSampleCountAt = 44, ghostFirstSampleAt = 48;

// The same run as ghostBytes() with the inputs that prove it: three steps, the last two the
// samples'.
std::string runBytes()
{
    GhostRun run;
    std::string fault;
    decodeGhost(ghostBytes(), run, fault);
    run.proof = RunProof{"alpine", "0123456789abcdef", "1.0.0", {{1, 0.0f}, {1, 0.5f}, {9, -1.0f}}};
    return encodeGhost(run);
}

// Offsets in runBytes(): the stage's name, the hash, the step count, the first step's steering.
constexpr std::size_t runStageAt = 28, runHashAt = 38, runStepCountAt = 67, runFirstSteerAt = 72;

// A damaged ghost, or one that is not the best time's or the course's, is moved aside whole with
// one line naming it; the race goes on without a ghost, and a new best saves a fresh one.
TEST_F(BadInput, ADamagedOrMismatchedGhostFileIsKeptAsideWhole)
{
    const std::string path = stagePaths(stages[0]).ghost;
    const std::string good = ghostBytes();
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 7)},
        {"garbage", garbage()},
        {"absurd sample count", withInt32(good, ghostSampleCountAt, absurd)},
        {"absurd checkpoint count", withInt32(good, ghostCheckpointCountAt, absurd)},
        {"one byte more", good + "x"},
        {"another format", "RDXGHOSX" + good.substr(8)},
        {"another version", withInt32(good, ghostVersionAt, 3)},
        {"the run's stage name longer than a name", withInt32(runBytes(), runStageAt, 1000)},
        {"the run's content hash not hexadecimal", withInt32(runBytes(), runHashAt + 4, 0x5a5a5a5au)},
        {"the run's absurd step count", withInt32(runBytes(), runStepCountAt, absurd)},
        {"the run with fewer steps than samples", withInt32(runBytes(), runStepCountAt, 0).erase(runStepCountAt + 4, 15)},
        {"a step with a key the game does not have", withInt32(runBytes(), runFirstSteerAt - 1, 0x80)},
        {"a step steering beyond full lock", withInt32(runBytes(), runFirstSteerAt, 0x40000000u)},
        {"not a number", withInt32(good, ghostFirstSampleAt, 0x7fc00000u)},
        {"rotation not of unit length", withInt32(good, ghostFirstSampleAt + 24, 0x40000000u)},
        {"another best time", ghostBytes()},
        {"another course", ghostBytes()},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        ScratchFolder folder;
        ScratchFolder::write(path, bytes);
        HighscoreTable table;
        table.times = {std::string(what) == "another best time" ? 89999 : 90000};
        BestRun best(path);
        const std::string notice = best.load(table, std::string(what) == "another course" ? 3 : 2);
        EXPECT_NE(notice.find("ghost.rdx"), std::string::npos) << notice;
        EXPECT_EQ(notice.find('\n'), std::string::npos);
        EXPECT_TRUE(best.ghost().samples.empty());
        EXPECT_EQ(ScratchFolder::read(path + ".bad"), bytes);
        GhostRun faster;
        faster.timeMs = 80000;
        faster.checkpointMs = {30000, 80000};
        faster.sampleSeconds = 1.0 / 60.0;
        faster.samples.resize(1);
        EXPECT_EQ(best.finish(faster, table), "");
        EXPECT_EQ(ScratchFolder::read(path), encodeGhost(faster));
    }
    ScratchFolder folder;
    ScratchFolder::write(path, good);
    HighscoreTable table;
    table.times = {90000};
    BestRun best(path);
    EXPECT_EQ(best.load(table, 2), "");
    EXPECT_EQ(best.ghost().samples.size(), 2u);
    EXPECT_FALSE(best.ghost().proof);  // a ghost of the first format: shown, never proven
    ScratchFolder::write(path, runBytes());
    EXPECT_EQ(best.load(table, 2), "");
    ASSERT_TRUE(best.ghost().proof);
    EXPECT_EQ(best.ghost().proof->steps.size(), 3u);
}

TEST_F(BadInput, AMissingOrEmptyHighscoreFileStartsAnEmptyTable)
{
    for (const bool missing : {true, false}) {
        ScratchFolder folder;
        if (missing) {
            ScratchFolder::remove("../bin/highs.rdx");
        } else {
            ScratchFolder::write("../bin/highs.rdx", "");
        }
        HighscoreTable table;
        table.load("../bin/highs.rdx");
        EXPECT_TRUE(table.times.empty());
        EXPECT_EQ(table.insert(61000), "");
        EXPECT_EQ(ScratchFolder::read("../bin/highs.rdx"), "1\r\r\n61000\r\r\n");
    }
}

// A read-only data folder: the times are read, a new one cannot be saved, and the player is
// told in one line naming the file while the file stays as it was.
TEST_F(BadInput, AReadOnlyDataFolderKeepsTheHighscoreFileIntact)
{
    ScratchFolder folder;
    ScratchFolder::write("../bin/highs.rdx", "1\r\r\n90000\r\r\n");
    namespace fs = std::filesystem;
    fs::permissions(folder.bin(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_TRUE(asOrdinaryUser([] {
        HighscoreTable table;
        const bool read = table.load("../bin/highs.rdx").empty() && table.times == std::vector<int>{90000};
        const std::string error = table.insert(61000);
        return read && error.find("highs.rdx") != std::string::npos && error.find('\n') == std::string::npos;
    }));
    EXPECT_EQ(ScratchFolder::read("../bin/highs.rdx"), "1\r\r\n90000\r\r\n");
}

}  // namespace
