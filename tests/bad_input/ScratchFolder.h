// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A working folder beside a "bin" folder whose entries link to the repository's generated
// data. A file under test is made a real file of its own first, so damaging it never
// touches the shared data; each test starts from a fresh folder.
class ScratchFolder {
public:
    ScratchFolder() : root_(std::filesystem::path(testing::TempDir()) / ("rallodex-bad-" + std::to_string(getpid())))
    {
        namespace fs = std::filesystem;
        fs::remove_all(root_);
        fs::create_directories(root_ / "run");
        linkTree(source(), root_ / "bin");
        fs::current_path(root_ / "run");
    }

    ~ScratchFolder()
    {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::error_code ignored;
        std::filesystem::permissions(root_ / "bin", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }

    // The bytes of a data file as generated, by its path "../bin/..." from the working folder.
    static std::string original(const std::string& path)
    {
        std::ifstream in(source() / path.substr(std::string("../bin/").size()), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Replaces the link at `path` by a file of its own holding `bytes`.
    static void write(const std::string& path, const std::string& bytes)
    {
        std::filesystem::remove(path);
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static void remove(const std::string& path) { std::filesystem::remove(path); }

    std::filesystem::path bin() const { return root_ / "bin"; }

    // The generated data folder the scratch folders link to.
    static std::filesystem::path source() { return std::filesystem::path(TEST_SOURCE_DIR).parent_path() / "bin"; }

private:

    // Folders are made, files linked, so single files can be replaced without a deep copy.
    static void linkTree(const std::filesystem::path& from, const std::filesystem::path& to)
    {
        namespace fs = std::filesystem;
        fs::create_directories(to);
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            const fs::path target = to / entry.path().filename();
            if (entry.is_directory()) {
                linkTree(entry.path(), target);
            } else {
                fs::create_symlink(entry.path(), target);
            }
        }
    }

    std::filesystem::path root_;
};
