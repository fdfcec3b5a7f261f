// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

// A picture of width x height pixels of `channels` bytes each (3 RGB, 4 RGBA), rows
// packed without gaps.
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<unsigned char> pixels;
};

// Loads any picture file the image library reads, converted to RGB (3 channels) or RGBA
// (4), with the top row first whatever the file's own row order. No picture if the file
// is missing or unreadable.
std::optional<Picture> loadPicture(const std::string& path, int channels);

// Reverses the order of the rows.
void flipVertically(Picture& picture);

// Turns the picture by 90 degrees as the image library's rotation does with the rows in
// memory order: the new row r, column c is the old row (height - 1 - c), column r.
void rotateQuarter(Picture& picture);
