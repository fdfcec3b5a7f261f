// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "platform/fbx/OutputScene.h"
#include "stage/Checkpoints.h"

namespace world {

// How the game places a flag model at its checkpoint: translated to the checkpoint's
// box corner plus `offset`, scaled, then turned about y by `degrees`.
struct FlagPlacement {
    Vec3 offset;
    Vec3 scale;
    double degrees;
};

inline constexpr double checkpointHalfBox = 20.0;
inline const FlagPlacement startPlacement{{27.0, 16.0, 22.0}, {1.0, 1.0, 1.0}, 90.0};
inline const FlagPlacement finishPlacement{{21.0, 16.0, 15.0}, {1.5, 1.0, 1.0}, -30.0};

// An arch standing across the road at the checkpoint, carrying a banner with the
// given picture, modelled so that the placement puts it there.
fbx::OutputScene makeFlagScene(const CheckpointPose& at, const FlagPlacement& placement, const char* banner,
                               const std::string& textureFolder);

} // namespace world
