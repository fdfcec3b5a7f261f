// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads all content and brings every subsystem to its start state, in a fixed order.
// Needs the window's OpenGL context current. False when the game cannot run.
bool initScene();
