// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct App;

// Races again and again in one game run until `seconds` of wall time have passed, printing one
// line a race, then judges the run: every race finished, no OpenGL error, resident memory flat
// after the first race and the frame time steady. Returns the exit code.
int soak(App& app, double seconds);
