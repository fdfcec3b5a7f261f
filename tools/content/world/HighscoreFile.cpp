// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/HighscoreFile.h"

#include "world/AtomicFile.h"

namespace world {

void writeHighscoresIfMissing(const std::filesystem::path& path)
{
    // symlink_status: a dangling link is still the player's file, not a gap to fill.
    if (std::filesystem::exists(std::filesystem::symlink_status(path))) return;
    // The same line ending the game writes.
    writeFileAtomically(path, "0\r\r\n");
}

} // namespace world
