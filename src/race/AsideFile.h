// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Moves a file that cannot be used out of the way, to the first free name of "<path>.bad",
// "<path>.bad2", ..., so that nothing is lost and the next save starts afresh. Returns the new
// name; empty, with `error` saying why, when the file could not be moved.
std::string moveAside(const std::string& path, std::string& error);

// Copies the file to the first free name of the same kind and leaves it in place, so a file
// the game only partly understood is kept as it was. Returns the copy's name; empty, with
// `error` saying why, when it could not be made.
std::string copyAside(const std::string& path, std::string& error);
