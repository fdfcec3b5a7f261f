// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on: platform/display (the extension string and entry points), math/BoundingBox.
#include <vector>
#include "math/BoundingBox.h"

// Looks up the occlusion-query entry points and forgets the query objects of any earlier
// context; false, and nothing looked up, when the context does not name the extension. Call it
// once each new context is current.
bool setUpOcclusionTest();

// Whether any sample of each box, grown by a small margin, would pass the depth test against
// the depth buffer as it stands. The eye must lie outside every box: only the faces turned to
// it are tested. Draws nothing: colour and depth writes are off while the
// boxes are tested, and the states it changes are put back. The answers wait for the GL once,
// for all the boxes together. Needs `setUpOcclusionTest` to have answered true.
std::vector<bool> boxesShow(const std::vector<const BoundingBox*>& boxes);
