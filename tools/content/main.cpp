// SPDX-License-Identifier: GPL-3.0-or-later
// rallodex-content <data folder>: writes every file the game reads.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "Media.h"
#include "stage/World.h"
#include "files/AtomicFile.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: rallodex-content <data folder>\n");
        return 2;
    }
    const std::filesystem::path dataFolder = argv[1];
    try {
        world::makeWorld(dataFolder);
        makeMedia(dataFolder);
        // Written last: its time tells the build that the data is complete.
        writeFileAtomically(dataFolder / ".content-stamp", "rallodex content\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rallodex-content: %s\n", error.what());
        return 1;
    }
    return 0;
}
