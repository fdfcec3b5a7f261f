#pragma once
#include <string>

// Writes the 1024 x 768 back buffer as a binary PPM picture, top row first; false with one
// line naming the file when it cannot be written.
bool writeFramePicture(const std::string& path);
