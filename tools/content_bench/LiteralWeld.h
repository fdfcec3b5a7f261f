#pragma once
#include <vector>
#include "content/Welding.h"

// The search the hash weld replaces, for comparison: each corner is compared with the
// vertices found so far, newest first, and becomes a new vertex when none is equal.
WeldedMesh weldLiterally(const std::vector<CornerVertex>& corners);
