// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/fbx/OutputScene.h"

namespace world {

// The rally car. Root children: 0 the body, 1 to 4 the wheels (front-left, front-right,
// rear-left, rear-right), then glass, head lights, tail lights and black trim. Model
// space has the car's front along +x and its right along +z; the body fills the physics
// box once the game shifts it down 0.45 and back 0.5. Wheels have radius 0.5, their axle
// along z, centred on their own origin.
fbx::OutputScene makeCarScene(const std::string& textureFolder);

} // namespace world
