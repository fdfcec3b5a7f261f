#pragma once
#include <vector>

// A picture of width x height pixels, three bytes each, rows packed without gaps.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// Reverses the order of the rows.
void flipVertically(RgbImage& image);

// Turns the picture by 90 degrees as the image library's rotation does with the rows in
// memory order: the new row r, column c is the old row (height - 1 - c), column r.
void rotateQuarter(RgbImage& image);
