// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

namespace world {

// Writes every stage's world, course and sky (and, only when missing, its highscore file),
// the car, the arches and their textures below the data folder.
void makeWorld(const std::filesystem::path& dataFolder);

} // namespace world
