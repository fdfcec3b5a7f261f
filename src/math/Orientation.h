// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A 3x3 rotation: m[r][c] is the element in row r, column c.
struct Orientation {
    float m[3][3];
};
