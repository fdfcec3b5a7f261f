// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/events.h"

// Handles one window message: activation, size, close and the one-shot key commands.
int windowProc(const platform::WindowMessage& message);
