// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/fbx/OutputScene.h"

// Writes an OutputScene as a version 7.4 binary scene file.
namespace fbx {

// Encodes the scene into bytes. Returns an empty string on success, else a
// description of what is inconsistent in the scene (nothing is encoded then).
std::string encodeScene(const OutputScene& scene, std::string& bytes);

// Encodes and writes the file through a temporary beside it, so an existing
// file is replaced whole or not at all. Returns an empty string on success,
// else one line naming the file and the fault.
std::string writeFile(const OutputScene& scene, const std::string& path);

} // namespace fbx
