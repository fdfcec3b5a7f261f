// SPDX-License-Identifier: GPL-3.0-or-later
// The source folders depend only downward: platform and math at the bottom, then content,
// then physics, race and sound beside each other, then the simulation, then drawing, then
// the application. Simulation code includes no GL header.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders each folder may include from, besides itself.
const std::map<std::string, std::set<std::string>> allowedIncludes = {
    {"platform", {}},
    {"math", {}},
    {"content", {"platform", "math"}},
    {"physics", {"platform", "math", "content"}},
    {"race", {"platform", "math", "content"}},
    {"sound", {"platform", "math", "content"}},
    {"sim", {"platform", "math", "content", "physics", "race", "sound"}},
    {"render", {"platform", "math", "content", "physics", "race", "sound", "sim"}},
    {"app", {"platform", "math", "content", "physics", "race", "sound", "sim", "render"}},
};

// Folders whose code must run without a GL context.
const std::set<std::string> glFree = {"math", "physics", "race", "sound", "sim"};

// What an include line names: its opening bracket ('"' or '<') and the path inside.
struct Include {
    char bracket;
    std::string target;
};

// The include on `line`, if it is one ("#include", with blanks allowed around the '#').
std::optional<Include> includeOn(const std::string& line)
{
    const std::size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') return std::nullopt;
    const std::size_t word = line.find_first_not_of(" \t", hash + 1);
    if (word == std::string::npos || line.compare(word, 7, "include") != 0) return std::nullopt;
    const std::size_t open = line.find_first_not_of(" \t", word + 7);
    if (open == std::string::npos || (line[open] != '"' && line[open] != '<')) return std::nullopt;
    const std::size_t close = line.find(line[open] == '"' ? '"' : '>', open + 1);
    if (close == std::string::npos) return std::nullopt;
    return Include{line[open], line.substr(open + 1, close - open - 1)};
}

// One line per include in `text` (a file of `folder`, named `name`) against the direction.
std::vector<std::string> violations(const std::string& folder, const std::string& name, const std::string& text)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::optional<Include> include = includeOn(line);
        if (!include) {
            continue;
        }
        const std::string& target = include->target;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        if (include->bracket == '<') {
            if (glFree.contains(folder) && target.starts_with("GL/")) {
                found.push_back(where + folder + " includes GL header " + target);
            }
            continue;
        }
        const std::size_t slash = target.find('/');
        const std::string targetFolder = slash == std::string::npos ? "" : target.substr(0, slash);
        if (!allowedIncludes.contains(targetFolder) || targetFolder == folder) {
            continue;  // a header beside the file, or of the same folder
        }
        const auto allowed = allowedIncludes.find(folder);
        if (allowed == allowedIncludes.end() || !allowed->second.contains(targetFolder)) {
            found.push_back(where + folder + " includes " + target);
        }
    }
    return found;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(IncludeDirection, EveryFolderOfTheGameIncludesOnlyDownward)
{
    const fs::path source = fs::path(TEST_SOURCE_DIR).parent_path() / "src";
    int files = 0;
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        const std::string folder = fs::relative(entry.path(), source).begin()->string();
        ASSERT_TRUE(allowedIncludes.contains(folder)) << entry.path() << ": a folder with no place in the layers";
        const std::vector<std::string> more =
            violations(folder, fs::relative(entry.path(), source).string(), readFile(entry.path()));
        found.insert(found.end(), more.begin(), more.end());
        ++files;
    }
    EXPECT_GT(files, 100);
    for (const std::string& line : found) {
        ADD_FAILURE() << line;
    }
}

TEST(IncludeDirection, UpwardSidewaysAndGlIncludesAreCaught)
{
    const struct {
        const char* folder;
        const char* text;
        std::size_t count;
    } cases[] = {
        {"render", "#include \"render/Hud.h\"\n#include \"sim/Simulation.h\"\n#include <GL/gl.h>\n", 0},
        {"render", "#include \"app/Game.h\"\n", 1},
        {"physics", "#include \"race/CheckpointList.h\"\n", 1},
        {"race", "  #  include \"render/BoxOutline.h\"\n", 1},
        {"physics", "#include <GL/gl.h>\n#include <cmath>\n", 1},
        {"content", "#include \"Local.h\"\n#include \"math/Vector4.h\"\n", 0},
        {"platform", "#include \"content/Mesh.h\"\n", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(violations(c.folder, "x.cpp", c.text).size(), c.count) << c.folder << ": " << c.text;
    }
    EXPECT_EQ(violations("sim", "sim/Step.cpp", "\n#include \"render/Hud.h\"\n"),
              std::vector<std::string>{"sim/Step.cpp:2: sim includes render/Hud.h"});
}

}  // namespace
