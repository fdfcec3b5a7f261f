// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fbx/Record.h"

// The binary file format: a fixed header, then nested records with offsets,
// arrays optionally compressed with zlib, and a footer.
namespace fbx {

// True when the bytes announce the binary format: they start with its header's
// opening text. The rest of the header is checked by parseBinary.
bool isBinary(std::string_view bytes);

// Parses a whole binary file (versions 7.x; 7.5 and later use 64-bit record
// headers). Returns the top-level records as children of an unnamed root.
// Every count and offset is checked against the data; throws FormatError.
Record parseBinary(std::string_view bytes);

// Encodes the children of root as a version 7.4 binary file with footer.
// Large arrays are compressed.
std::string encodeBinary(const Record& root);

} // namespace fbx
