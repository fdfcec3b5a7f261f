/*
 * Maps each corner to an equal earlier vertex, searching newest first, or else appends it as a new
 * vertex; vertices keep the order in which they first appear.
 */
#include "LiteralWeld.h"

WeldedMesh weldLiterally(const std::vector<CornerVertex>& corners)
{
    WeldedMesh welded;
    for (const CornerVertex& corner : corners) {
        int32_t match = -1;
        for (auto v = static_cast<int32_t>(welded.vertices.size()) - 1; v >= 0 && match < 0; --v) {
            if (welded.vertices[v] == corner) match = v;
        }
        if (match < 0) {
            match = static_cast<int32_t>(welded.vertices.size());
            welded.vertices.push_back(corner);
        }
        welded.cornerToVertex.push_back(match);
    }
    return welded;
}
