// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fixed data files, relative to the working directory beside "../bin"; each stage's own
// files are named by content/Stage.h.
namespace dataPaths {
inline constexpr const char* carScene = "../bin/gfx/models/auto2.fbx";
inline constexpr const char* startFlagScene = "../bin/gfx/models/startflagge.fbx";
inline constexpr const char* finishFlagScene = "../bin/gfx/models/zielflagge.fbx";
inline constexpr const char* dialImage = "../bin/gfx/tacho.png";
inline constexpr const char* needleImage = "../bin/gfx/nadel.png";
}  // namespace dataPaths
