// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include "app/Settings.h"
#include "platform/config.h"

// The player's settings on disk, a TOML file in the player's settings folder. Reading never
// stops the game: what cannot be read takes its default and the file is kept aside. Writing
// replaces the file whole (a temporary renamed over it) and keeps the keys the game does not
// know from what was read.
// Depends on: app/Settings, platform/config (the document), platform/places (the folder),
// platform/files (the replacement), race/TextFile and race/AsideFile (reading, keeping aside).

// <settings folder>/settings.toml; empty when the environment names no folder for it.
std::string settingsPath();

class SettingsFile {
public:
    explicit SettingsFile(std::string path = settingsPath());

    // The settings in the file. A missing file gives the defaults and no notice. Otherwise
    // `notice` gets at most one line naming the file and what was wrong: a file that cannot
    // be read or parsed is moved aside ("<file>.bad", ".bad2", ...) and every setting takes
    // its default; a value of the wrong type or range, an unknown word or key name, or a key
    // or button bound twice takes its default, every other value is kept, and the file is
    // copied aside once.
    Settings load(std::string& notice);

    // Writes the settings with the unknown keys last read. Returns a one-line error, empty on
    // success; on failure the file on disk is as it was.
    std::string save(const Settings& settings);

    const std::string& path() const { return path_; }

private:
    std::string path_;                 // the file; empty when no folder is known
    platform::ConfigDocument document; // as last read or written, keys the game does not know included
};
