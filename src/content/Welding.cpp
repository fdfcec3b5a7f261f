// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Welding.h"
#include <cstring>
#include <unordered_map>

namespace {

struct CornerHash {
    // Mixes the bit patterns of all eight values in order with xor, multiply and shift, so equal
    // corners hash alike and swapped fields usually do not.
    std::size_t operator()(const CornerVertex& corner) const
    {
        std::size_t hash = 1469598103934665603ull;
        for (double value : corner) {
            // Adding zero turns -0.0 into 0.0, so values that compare equal hash alike.
            const double normalised = value + 0.0;
            uint64_t bits = 0;
            std::memcpy(&bits, &normalised, sizeof bits);
            // A corner holding NaN never compares equal, even to itself, so here and in
            // weldLiterally each such corner becomes its own vertex.
            hash = (hash ^ bits) * 1099511628211ull;
            hash ^= hash >> 29;
        }
        return hash;
    }
};

}  // namespace

WeldedMesh weldCorners(const std::vector<CornerVertex>& corners)
{
    WeldedMesh welded;
    welded.cornerToVertex.reserve(corners.size());
    std::unordered_map<CornerVertex, int32_t, CornerHash> vertexOf;
    vertexOf.reserve(corners.size());
    for (const CornerVertex& corner : corners) {
        // Inserts the next vertex index only when the corner is new: corners A, B, A give vertices
        // [A, B] and cornerToVertex [0, 1, 0].
        const auto [found, added] = vertexOf.try_emplace(corner, static_cast<int32_t>(welded.vertices.size()));
        if (added) welded.vertices.push_back(corner);
        welded.cornerToVertex.push_back(found->second);
    }
    return welded;
}

WeldedMesh weldLiterally(const std::vector<CornerVertex>& corners)
{
    WeldedMesh welded;
    for (const CornerVertex& corner : corners) {
        int32_t match = -1;
        // Stored vertices are distinct, so the first match found is the only one, and both
        // functions give the same result.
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
