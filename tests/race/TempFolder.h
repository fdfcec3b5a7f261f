// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder per test, removed afterwards, with helpers to write and read files in it.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place with a unique suffix and creates the
        // folder, so each test gets its own folder.
        std::string pattern = ::testing::TempDir() + "rallodex_race_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }

    void TearDown() override
    {
        // remove_all deletes the folder together with everything the test wrote into it.
        std::filesystem::remove_all(folder);
    }

    std::string file(const std::string& name) const { return (folder / name).string(); }

    // Binary mode keeps line endings such as \r\n exactly as given, and any earlier file of that
    // name is replaced.
    void write(const std::string& name, const std::string& contents) const
    {
        std::ofstream(file(name), std::ios::binary) << contents;
    }

    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
};
