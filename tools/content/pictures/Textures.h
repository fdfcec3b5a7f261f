// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "pictures/Image.h"

namespace world {

// The model pictures, drawn from noise and simple patterns. Every one repeats
// seamlessly; terrain pictures are square and look the same turned any way.
Image makeTexture(const std::string& stem);

} // namespace world
