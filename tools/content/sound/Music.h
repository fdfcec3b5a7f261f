// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

// Composes the background music and writes it as an MP3 file through a temporary beside
// it; throws std::runtime_error naming the file when that fails.
void writeMusic(const std::filesystem::path& path);
