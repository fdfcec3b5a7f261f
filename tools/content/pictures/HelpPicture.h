// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "pictures/Image.h"

// The help page's background, made to be stretched over the 1024 x 768 screen: mountains at
// sunset under the game's name, and a light panel in the middle where the game prints its
// key list in black.
Image makeHelpPicture();
