// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fills the bound 2D texture with the full mipmap chain of an RGB picture whose rows are
// packed without gaps, bottom row first.
void buildRgbMipmaps(int width, int height, const unsigned char* pixels);
