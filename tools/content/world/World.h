// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

namespace world {

// Writes the world, the car, the flags, their textures, the checkpoint file
// and, only when missing, the highscore file below the data folder.
void makeWorld(const std::filesystem::path& dataFolder);

} // namespace world
