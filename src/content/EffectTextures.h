#pragma once
#include <optional>
#include <string>
#include "platform/bmp/bmp.h"

class Game;

// The BMP picture at `path`, or none with a one-line message naming the file and fault.
std::optional<BmpImage> loadBmpImage(const std::string& path);

// Creates the help-page, lens-flare and water textures from their BMP pictures (a missing
// picture leaves its field 0) and adds the speedometer dial and needle to the texture
// table, which must be empty so that they become entries 0 and 1.
void loadEffectTextures(Game& game);
