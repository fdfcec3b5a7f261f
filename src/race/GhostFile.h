// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race/GhostRun, race/AsideFile and platform/files; no GL.
#include <string>
#include "race/GhostRun.h"

// A recorded run's file: the best run beside the highscores, the last finished run, a run an
// autopilot saved. Little-endian binary:
//   "RDXGHOST", version (u32, 2), finishing time in ms (i32),
//   checkpoint count (u32) and that many race times in ms (i32, ascending, the finish last),
//   the stage's name, the content hash (16 hex digits) and the game's version, each as a
//   length (u32, at most 64) and printable ASCII, step count (u32) and that many steps of what
//   the simulation read from the new race to the finish: the buttons (u8, RecordedStep's bits)
//   and the stick's steering (f32),
//   seconds between samples (f64), race time of the first sample (f64),
//   sample count (u32) and that many samples of 40 f32: the chassis, then the four wheels,
//   each as position xyz and rotation quaternion xyzw, then the steering, then the four spins.
// Version 1, the first, has no stage, hash, version or steps: it is read as a ghost without proof.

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

// Reads the last finished run on a course of `checkpointTimes` timed checkpoints, whatever its
// time: missing gives none silently; a file that cannot be read or is of another course is moved
// aside with a one-line notice naming it.
std::string loadLastRun(const std::string& path, std::size_t checkpointTimes, GhostRun& run);

// Replaces the file whole with `run` (a temporary renamed over it). Returns a one-line error
// saying `what` was not saved, empty on success.
std::string saveRun(const std::string& path, const GhostRun& run, const char* what);
