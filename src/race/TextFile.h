// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// Reads a whole file into `text`. On failure returns false with error "<path>: <reason>".
bool readTextFile(const std::string& path, std::string& text, std::string& error);
