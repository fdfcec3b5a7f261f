// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include "platform/files.h"
#include "race/HighscoreTable.h"
#include "TempFolder.h"

namespace {

// Fixture over TempFolder: each test's table is the file highs.rdx in the temporary folder,
// written and checked through TempFolder's file, write and read helpers.
class Highscores : public TempFolder {
protected:
    std::string path() const { return file("highs.rdx"); }

    // Writes the contents as the table file and loads it, expecting an empty notice, which means
    // load accepted the file. Tests that expect a notice call load themselves.
    HighscoreTable loaded(const std::string& contents)
    {
        write("highs.rdx", contents);
        HighscoreTable table;
        EXPECT_EQ(table.load(path()), "");
        return table;
    }
};

TEST_F(Highscores, ZeroGivesAnEmptyTableAndTheFirstFinishWritesCountOne)
{
    // A count of 0 gives an empty table, and the first insert rewrites the file as the count 1 and
    // then the time, each line ending in CR CR LF.
    HighscoreTable table = loaded("0\r\r\n");
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.insert(83456), "");
    EXPECT_EQ(read("highs.rdx"), "1\r\r\n83456\r\r\n");
}

TEST_F(Highscores, MissingFileStartsEmptyAndIsCreatedAtTheFirstFinish)
{
    HighscoreTable table;
    EXPECT_EQ(table.load(path()), "");
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.insert(5), "");
    EXPECT_EQ(read("highs.rdx"), "1\r\r\n5\r\r\n");
    // After a successful save, no file is left at platform::temporaryPathFor's path beside the
    // table.
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(path())));
}

TEST_F(Highscores, ReadsEveryLineEndStyleInFileOrder)
{
    // LF, CRLF, CR CR LF, and LF with no final line end all load, and the times keep the file's
    // unsorted order (30, 10, 20), so load itself does not sort.
    for (const char* contents : {"3\n30\n10\n20\n", "3\r\n30\r\n10\r\n20\r\n", "3\r\r\n30\r\r\n10\r\r\n20\r\r\n", "3\n30\n10\n20"}) {
        EXPECT_EQ(loaded(contents).times, (std::vector<int>{30, 10, 20})) << contents;
    }
}

TEST_F(Highscores, InsertSortsTheWholeTableKeepsEqualTimesAndWritesCrCrLf)
{
    HighscoreTable table = loaded("3\r\n30\r\n10\r\n20\r\n");
    // insert sorts the whole table ascending and keeps equal times: 30, 10, 20 plus 20 gives 10,
    // 20, 20, 30. The reread checks that the written file loads back to the same list.
    EXPECT_EQ(table.insert(20), "");
    EXPECT_EQ(table.times, (std::vector<int>{10, 20, 20, 30}));
    EXPECT_EQ(read("highs.rdx"), "4\r\r\n10\r\r\n20\r\r\n20\r\r\n30\r\r\n");
    HighscoreTable reread;
    EXPECT_EQ(reread.load(path()), "");
    EXPECT_EQ(reread.times, table.times);
}

TEST_F(Highscores, ACrashBetweenWriteAndRenameLeavesTheOldFile)
{
    HighscoreTable table = loaded("1\r\r\n500\r\r\n");
    std::string error;
    // Only the temporary file gets the new table, as if the run stopped before the rename. The
    // real file must still hold the old table.
    ASSERT_TRUE(platform::writeTemporary(path(), "2\r\r\n400\r\r\n500\r\r\n", error)) << error;
    // The process dies here; the next start reads the old table and saves over the stale temporary.
    EXPECT_EQ(read("highs.rdx"), "1\r\r\n500\r\r\n");
    HighscoreTable restarted = loaded(read("highs.rdx"));
    // This save must succeed with the earlier temporary file still present at its path.
    EXPECT_EQ(restarted.insert(450), "");
    EXPECT_EQ(read("highs.rdx"), "2\r\r\n450\r\r\n500\r\r\n");
}

TEST_F(Highscores, AFullDiskLeavesTheOldFileAndReportsIt)
{
    HighscoreTable table = loaded("1\r\r\n500\r\r\n");
    // Files may not grow beyond 8 bytes: the write of the new table fails part way.
    std::signal(SIGXFSZ, SIG_IGN);
    // The old limit is kept for restoring. SIGXFSZ is ignored, so the 14-byte write of the
    // two-time table fails with an error instead of ending the test process.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = table.insert(400);
    // The limit and the signal are restored before any check, so a failing expectation cannot
    // leave the process unable to write files.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_NE(error.find("highscores not saved"), std::string::npos) << error;
    EXPECT_EQ(read("highs.rdx"), "1\r\r\n500\r\r\n");
    EXPECT_FALSE(std::filesystem::exists(platform::temporaryPathFor(path())));
    EXPECT_EQ(table.times, (std::vector<int>{400, 500})); // the run's time is still listed
}

TEST_F(Highscores, GarbageIsKeptAsideAndTheGameGoesOnWithAnEmptyTable)
{
    // 99999999999 is beyond int, so it fails as "expected a whole number". With a count of
    // 2147483647 only "file ends early" is checked, without a line number.
    const struct {
        const char* contents;
        const char* fault;
    } cases[] = {
        {"", "line 1: file ends early"},
        {"two\n1\n2\n", "line 1: expected a whole number"},
        {"-1\n", "line 1: the count of times is negative"},
        {"3\n1\n2\n", "line 4: file ends early"},
        {"1\n1\n2\n", "line 3: text after the last of the 1 times"},
        {"2147483647\n1\n", "file ends early"},
        {"2\n1\n-5\n", "line 3: a time is negative"},
        {"2\n1\n12ab\n", "line 3: text after"},
        {"2\n1\n99999999999\n", "line 3: expected a whole number"},
    };
    // Each case starts from an empty folder, so a .bad file left by an earlier case cannot push
    // this one's copy to .bad2.
    for (const auto& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        write("highs.rdx", c.contents);
        HighscoreTable table;
        const std::string notice = table.load(path());
        EXPECT_NE(notice.find(c.fault), std::string::npos) << c.contents << ": " << notice;
        EXPECT_NE(notice.find("kept as " + path() + ".bad"), std::string::npos) << notice;
        EXPECT_EQ(notice.find('\n'), std::string::npos);
        EXPECT_EQ(table.count(), 0);
        EXPECT_EQ(read("highs.rdx.bad"), c.contents);
        // After the bad file is moved aside, a fresh table is written at the original path.
        EXPECT_EQ(table.insert(7), "");
        EXPECT_EQ(read("highs.rdx"), "1\r\r\n7\r\r\n");
    }
}

// A table belongs to one version of its stage: the version it was driven on is written with
// it, one of another version is kept aside unshown, and one saved before versions existed is
// this stage's (no player's times are lost).
TEST_F(Highscores, TimesBelongToTheVersionOfTheStageTheyWereDrivenOn)
{
    // The first line expected in every saved file when load is given this version.
    const std::string mine = "content 0123456789abcdef\r\r\n";
    const struct {
        const char* contents;
        std::vector<int> kept;
        bool asideAsOtherVersion;
    } cases[] = {
        {"2\r\r\n9\r\r\n8\r\r\n", {9, 8}, false},
        {"content 0123456789abcdef\r\r\n1\r\r\n9\r\r\n", {9}, false},
        {"content fedcba9876543210\r\r\n1\r\r\n9\r\r\n", {}, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        write("highs.rdx", c.contents);
        HighscoreTable table;
        // A file with no content line is taken as this version. A file with another version is
        // moved aside, and the table starts empty.
        const std::string notice = table.load(path(), "0123456789abcdef");
        EXPECT_EQ(table.times, c.kept) << c.contents;
        EXPECT_EQ(notice.find("the times of another version of this stage; kept as") != std::string::npos,
                  c.asideAsOtherVersion)
            << notice;
        EXPECT_EQ(table.insert(7), "");
        // rfind(mine, 0) == 0 checks that the file starts with the content line, so insert writes
        // the version even when the loaded file had none.
        EXPECT_EQ(read("highs.rdx").rfind(mine, 0), 0u) << read("highs.rdx");
    }
    // A game that cannot tell the stage's version takes any table.
    HighscoreTable unknown;
    // The folder still holds the last case's saved file, content line included, and a load given
    // no version accepts it.
    EXPECT_EQ(unknown.load(path()), "");
    EXPECT_FALSE(unknown.times.empty());
}

TEST_F(Highscores, ASecondBadFileDoesNotReplaceTheFirstOneKeptAside)
{
    write("highs.rdx.bad", "first");
    write("highs.rdx", "second");
    HighscoreTable table;
    // With .bad already taken, the next name, .bad2, is used, and the first copy keeps its
    // contents.
    EXPECT_NE(table.load(path()).find("kept as " + path() + ".bad2"), std::string::npos);
    EXPECT_EQ(read("highs.rdx.bad"), "first");
    EXPECT_EQ(read("highs.rdx.bad2"), "second");
}

TEST_F(Highscores, ABadFileThatCannotBeMovedAsideIsNeverOverwritten)
{
    // A name so long that no ".bad" can be added to it: the rename aside fails.
    const std::string name = std::string(250, 'h') + ".rdx";
    // The name is 254 characters, so adding ".bad" makes 258.
    write(name, "garbage");
    HighscoreTable table;
    const std::string notice = table.load(file(name));
    EXPECT_NE(notice.find("could not be moved aside"), std::string::npos) << notice;
    EXPECT_EQ(table.count(), 0);
    // insert repeats load's notice and keeps the time in memory, but never writes over the file
    // that could not be moved aside.
    EXPECT_EQ(table.insert(7), notice);
    EXPECT_EQ(table.times, std::vector<int>{7});
    EXPECT_EQ(read(name), "garbage");
}

} // namespace
