// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>

// Writes the pictures, the music and the car's sounds below the data folder.
void makeMedia(const std::filesystem::path& dataFolder);
