// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fixed data files, relative to the working directory beside "../bin".
namespace dataPaths {
inline constexpr const char* worldCache = "../bin/gfx/models/world.rdx";
inline constexpr const char* worldScene = "../bin/gfx/models/world.fbx";
inline constexpr const char* carScene = "../bin/gfx/models/auto2.fbx";
inline constexpr const char* startFlagScene = "../bin/gfx/models/startflagge.fbx";
inline constexpr const char* finishFlagScene = "../bin/gfx/models/zielflagge.fbx";
inline constexpr const char* dialImage = "../bin/gfx/tacho.png";
inline constexpr const char* needleImage = "../bin/gfx/nadel.png";
// The best run's recording, written beside the highscores.
inline constexpr const char* ghost = "../bin/ghost.rdx";
}  // namespace dataPaths
