// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Writes the game's 1024 x 768 picture as a binary PPM picture, top row first; false with one
// line naming the file when it cannot be written.
bool writeFramePicture(const std::string& path);
