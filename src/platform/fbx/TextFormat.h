// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "platform/fbx/Record.h"

// The text form of the file format: "Name: value, value {" records with nested
// blocks, quoted strings, "*count { a: ... }" arrays and ';' comments.
namespace fbx {

// Parses a whole text file into the top-level records, children of an unnamed
// root. Throws FormatError naming the line of the fault.
Record parseText(std::string_view text);

} // namespace fbx
