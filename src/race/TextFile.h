// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <cstddef>
#include <limits>

// Reads a whole file of at most `limit` bytes into `text`. On failure (a larger file too)
// returns false with error "<path>: <reason>".
bool readTextFile(const std::string& path, std::string& text, std::string& error,
                  std::size_t limit = std::numeric_limits<std::size_t>::max());
