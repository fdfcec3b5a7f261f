// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

// Writes the engine recordings, the car's effects and the co-driver's words below the data
// folder as WAVE files; the words are spoken by espeak-ng. Throws std::runtime_error naming
// the file when one cannot be made.
void writeCarSounds(const std::filesystem::path& dataFolder);
