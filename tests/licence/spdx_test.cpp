// SPDX-License-Identifier: GPL-3.0-or-later
// Every source file of the repository opens with its licence identifier: C++ files, CMake
// files and shell scripts, on the first line or, in a script, right after the "#!" line.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string identifier = "SPDX-License-Identifier: GPL-3.0-or-later";

// Folders below the root that hold no sources: git's, the builds and the generated data
// (as .gitignore names them), and fuzz inputs, which are data whatever their first bytes.
bool skipped(const fs::path& folder, const fs::path& root)
{
    const std::string name = folder.filename().string();
    const bool top = folder.parent_path() == root;
    return name == ".git" || name == "fuzz_corpus" || (top && (name == "bin" || name.rfind("build", 0) == 0));
}

// The comment marker a source file's identifier line starts with, or empty for a file that
// is not a source file. Scripts without a suffix are known by their "#!" line.
std::string commentMarker(const fs::path& file, const std::string& firstLine)
{
    const std::string suffix = file.extension().string();
    if (suffix == ".cpp" || suffix == ".h") return "//";
    if (file.filename() == "CMakeLists.txt" || suffix == ".cmake" || suffix == ".sh") return "#";
    if (firstLine.rfind("#!", 0) == 0) return "#";
    return {};
}

// Empty when `file` is not a source file or carries the identifier where it belongs; else its
// name below `root`, a colon and what is wrong.
std::string fault(const fs::path& file, const fs::path& root)
{
    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    const std::string marker = commentMarker(file, first);
    if (marker.empty()) return {};
    const std::string& line = first.rfind("#!", 0) == 0 ? second : first;
    if (line == marker + " " + identifier) return {};
    return file.lexically_relative(root).string() + ": does not open with '" + marker + " " + identifier + "'";
}

std::vector<std::string> faults(const fs::path& root)
{
    std::vector<std::string> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && skipped(it->path(), root)) {
            it.disable_recursion_pending();
        } else if (it->is_regular_file()) {
            const std::string line = fault(it->path(), root);
            if (!line.empty()) found.push_back(line);
        }
    }
    return found;
}

// A scratch tree with the given files (path, content).
fs::path scratchTree(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string name = (fs::temp_directory_path() / "spdx_test_XXXXXX").string();
    const fs::path root = mkdtemp(name.data());
    for (const auto& [name, text] : files) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    return root;
}

} // namespace

TEST(Licence, EverySourceFileOfTheRepositoryCarriesTheIdentifier)
{
    const fs::path root = fs::path(TEST_SOURCE_DIR).parent_path();
    const std::vector<std::string> found = faults(root);
    std::string all;
    for (const std::string& line : found) all += line + "\n";
    EXPECT_TRUE(found.empty()) << all;
}

TEST(Licence, FindsEachKindOfSourceWithoutItAndIgnoresTheRest)
{
    const std::string cpp = "// " + identifier + "\n";
    const std::string hash = "# " + identifier + "\n";
    const fs::path root = scratchTree({
        {"src/good.cpp", cpp + "int x;\n"},
        {"src/bad.h", "#pragma once\n" + cpp},
        {"CMakeLists.txt", hash},
        {"tools/CMakeLists.txt", "project(x)\n"},
        {"scripts/good", "#!/bin/sh\n" + hash},
        {"scripts/bad", "#!/bin/sh\necho\n" + hash},
        {"tests/sourced.sh", "f() { :; }\n"},
        {"tests/cpp_marker_in_script.sh", cpp},
        {"README.md", "text\n"},
        {"tests/fuzz_corpus/reader/input", "#!garbage\n"},
        {"build-asan/CMakeFiles/generated.cmake", "set(x)\n"},
        {"bin/gfx/x.h", "\n"},
    });
    std::vector<std::string> found = faults(root);
    for (std::string& line : found) line.resize(line.find(':'));
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"scripts/bad", "src/bad.h", "tests/cpp_marker_in_script.sh", "tests/sourced.sh",
                                               "tools/CMakeLists.txt"}));
    fs::remove_all(root);
}
