// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include "content/TextureTable.h"

// Table index of the model texture picture `name`, loading it on first use. Pictures are
// oriented for upload the same way whichever loader names them: terrain pictures (name
// containing "terrain") are turned by 90 degrees, all others flipped top to bottom.
// A picture that cannot be loaded gives a message and an entry without a picture, which
// draws untextured; -1 means the table is full.
int32_t loadModelTexture(TextureTable& table, const std::string& name);
