// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include "content/Model.h"
#include "content/TextureTable.h"

// The world model as a text file, so that later starts need not import the scene.
// Lines end in CR CR LF; reals are written with six decimals. The first line names the scene
// the world was imported from by its file hash (FileHash), so that a cache of an older scene
// (a player's, kept across an upgrade of the game's data) is never read for a newer one.

// Writes `world`, imported from the scene whose hash digits are `scene`, to a temporary file
// beside `path` and renames it into place, so a crash never leaves a half-written cache.
// Returns false, with a message, on failure.
bool writeCache(const Model& world, const TextureTable& table, const std::string& path, const std::string& scene);

// Fills the empty `world` from the cache and adds the textures it names to `table`.
// A missing, unreadable or malformed file, or one made from another scene than `scene`,
// gives a one-line message naming the file and the fault, leaves `world` and `table`
// untouched and returns false. An empty `scene` takes the cache of any scene.
bool readCache(Model& world, TextureTable& table, const std::string& path, const std::string& scene);
