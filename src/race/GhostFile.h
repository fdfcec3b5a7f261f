// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race/GhostRun, race/AsideFile and platform/files; no GL.
#include <string>
#include "race/GhostRun.h"

// The best run's file, beside the highscores. Little-endian binary:
//   "RDXGHOST", version (u32, 1), finishing time in ms (i32),
//   checkpoint count (u32) and that many race times in ms (i32, ascending, the finish last),
//   seconds between samples (f64), race time of the first sample (f64),
//   sample count (u32) and that many samples of 40 f32: the chassis, then the four wheels,
//   each as position xyz and rotation quaternion xyzw, then the steering, then the four spins.

// The file's bytes for `run`.
std::string encodeGhost(const GhostRun& run);

// Reads bytes as a file from outside: every count checked against the size, every number
// against its range. On any fault returns false with the reason and leaves `run` as it was.
bool decodeGhost(const std::string& bytes, GhostRun& run, std::string& fault);

// Reads the ghost of the best time `bestMs` (0 when no time is stored) on a course with
// `checkpointTimes` timed checkpoints after the start line. A missing file gives no ghost
// silently; a file that cannot be read or belongs to another time or course is moved aside and
// gives no ghost. Returns a one-line notice naming the file in that case, empty otherwise.
std::string loadGhost(const std::string& path, int bestMs, std::size_t checkpointTimes, GhostRun& run);

// Replaces the file whole with `run`. Returns a one-line error, empty on success.
std::string saveGhost(const std::string& path, const GhostRun& run);
