// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

namespace world {

// Creates an empty highscore file ("0") when there is none; a player's
// existing file is never touched.
void writeHighscoresIfMissing(const std::filesystem::path& path);

} // namespace world
