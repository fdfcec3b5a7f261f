// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>

// Writes a whole file through a temporary beside it, creating its folder
// first. Throws std::runtime_error naming the file when that fails.
void writeFileAtomically(const std::filesystem::path& path, const std::string& contents);
