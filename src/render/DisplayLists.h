// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <vector>

// The two display lists of every world mesh, entry i for mesh i: the corners for an
// immediate-mode batch, and one indexed draw from the mesh's vertex arrays.
struct DisplayLists {
    std::vector<GLuint> immediateLists;
    std::vector<GLuint> arrayLists;
};
