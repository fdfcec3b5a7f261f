// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Where the game's files are. The game names each file as seen from a working directory
// beside its data folder ("../bin/highs.rdx"); run from the source tree, that is where they
// are, and these functions return names unchanged. An installed game maps the names under
// "../bin/": files it reads come from the player's folder when that holds them, else from the
// shipped data; files it writes go to the player's folder, never to the shipped data.
// Names outside "../bin/" (tests' scratch files) are never mapped.
// Depends on: platform/files (a seeded file is written through a temporary, then renamed).
namespace platform {

// From now on map names to `shipped` (the installed data) and `player` (where the game
// writes). Both are folder paths ending in '/'.
void useInstalledPlaces(const std::string& shipped, const std::string& player);

// Back to the source tree's names (tests).
void useSourceTreePlaces();

// The path to read `name` from.
std::string readPath(const std::string& name);

// The path to write `name` to; its folder is created when missing.
std::string writePath(const std::string& name);

// When the player's folder holds no copy of `name` yet, copies the shipped one there, so it
// starts from what was shipped. Returns a one-line error, empty on success.
std::string seedPlayerFile(const std::string& name);

// The installed data folder, found from the program's own folder ("<prefix>/share/games/rallodex/"
// for "<prefix>/games/rallodex") when it holds the game's data, else empty.
std::string installedDataFolder();

// The player's folder: $XDG_DATA_HOME/rallodex/, or ~/.local/share/rallodex/ when that is
// not set to an absolute path. Empty when neither it nor $HOME is usable.
std::string playerFolder();

// The player's settings folder: $XDG_CONFIG_HOME/rallodex/, or ~/.config/rallodex/ when that
// is not set to an absolute path. Empty when neither it nor $HOME is usable.
std::string configFolder();

} // namespace platform
