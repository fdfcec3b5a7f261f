// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/events.h"

struct App;

// Handles one window message: keys and the mouse go to the screen that is up, window events
// to the frame loop's state.
void windowProc(App& app, const platform::WindowMessage& message);
