// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

// Writes the pictures, the sky faces and the music below the data folder.
void makeMedia(const std::filesystem::path& dataFolder);
