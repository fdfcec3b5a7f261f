// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds every kept fuzzer input to the same reader entry points the fuzzers use, built with
// the normal compiler: small inputs that reach the readers' every path, and any that once broke
// one, must come back with a result or an error.
#include <gtest/gtest.h>
#include <IL/il.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include "../../tools/fuzz/FuzzEntries.h"

namespace {

using Entry = void (*)(const std::uint8_t*, std::size_t);

TEST(FuzzCorpus, EveryKeptInputReadsWithoutFault)
{
    ilInit();
    const std::map<std::string, Entry> readers = {{"fbx", fuzz::fbxBytes},
                                                  {"cache", fuzz::cacheFile},
                                                  {"checkpoints", fuzz::checkpointFile},
                                                  {"highscores", fuzz::highscoreFile},
                                                  {"bmp", fuzz::bmpFile},
                                                  {"ghost", fuzz::ghostBytes},
                                                  {"run", fuzz::runFile},
                                                  {"settings", fuzz::settingsFile}};
    const std::filesystem::path corpus = std::filesystem::path(TEST_SOURCE_DIR) / "fuzz_corpus";
    for (const auto& [reader, entry] : readers) {
        SCOPED_TRACE(reader);
        // A lost or emptied corpus folder must fail here, not pass with nothing read.
        ASSERT_TRUE(std::filesystem::is_directory(corpus / reader)) << "no corpus folder for this reader";
        int inputs = 0;
        for (const auto& file : std::filesystem::directory_iterator(corpus / reader)) {
            ++inputs;
            SCOPED_TRACE(file.path().string());
            std::ifstream in(file.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            testing::internal::CaptureStderr();
            entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            testing::internal::GetCapturedStderr();
        }
        EXPECT_GT(inputs, 0) << "no kept input for this reader";
    }
    std::filesystem::remove_all(fuzz::scratchFile("input").parent_path());
}

}  // namespace
