// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/simplify.h"
#include <meshoptimizer.h>

namespace platform {

Simplified simplifyWithin(const float* positions, int32_t vertexCount, const std::vector<int32_t>& indices,
                          float maxError)
{
    Simplified result;
    // An empty list or no vertices returns no triangles, with error 0.
    if (indices.empty() || vertexCount <= 0) return result;
    const auto count = static_cast<std::size_t>(vertexCount);
    constexpr std::size_t stride = 4 * sizeof(float);
    // The library measures error relative to the mesh's extent.
    const float scale = meshopt_simplifyScale(positions, count, stride);
    // This also catches NaN; a mesh with no extent keeps its indices unchanged, with error 0.
    if (!(scale > 0.0f)) {
        result.indices = indices;
        return result;
    }
    // The library takes unsigned int indices, so the list is converted into a copy.
    const std::vector<unsigned int> source(indices.begin(), indices.end());
    std::vector<unsigned int> target(source.size());
    float relativeError = 0.0f;
    // With a target index count of 0, only the error bound limits how much is removed. The bound
    // is divided by the extent: maxError 0.5 on an extent of 100 gives 0.005.
    const std::size_t kept = meshopt_simplify(target.data(), source.data(), source.size(), positions, count, stride,
                                              0, maxError / scale, meshopt_SimplifyLockBorder, &relativeError);
    result.indices.assign(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(kept));
    // The library reports error relative to the extent, so it is scaled back to position units.
    result.error = relativeError * scale;
    return result;
}

}  // namespace platform
