// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include <vector>

// The display lists of every world mesh, entry i for mesh i, each kind twice: the corners for
// an immediate-mode batch, and one indexed draw from the mesh's vertex arrays.
struct DisplayLists {
    std::vector<GLuint> immediateLists;                    // the full triangle list's corners
    std::vector<GLuint> arrayLists;                        // the full triangle list drawn from the arrays
    std::vector<std::vector<GLuint>> levelImmediateLists;  // per coarser level, its corners
    std::vector<std::vector<GLuint>> levelArrayLists;      // per coarser level, drawn from the arrays
};

// Mesh `mesh`'s list of that kind for `level` (-1 the full triangle list).
inline GLuint immediateList(const DisplayLists& lists, int mesh, int level)
{
    return level < 0 ? lists.immediateLists[mesh] : lists.levelImmediateLists[mesh][level];
}
inline GLuint arrayList(const DisplayLists& lists, int mesh, int level)
{
    return level < 0 ? lists.arrayLists[mesh] : lists.levelArrayLists[mesh][level];
}
