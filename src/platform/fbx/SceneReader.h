// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/fbx/Scene.h"

// Reads scene files in the binary (7.x) or text form into a Scene.
//
//   fbx::LoadResult result = fbx::loadFile("../bin/gfx/models/world.fbx");
//   if (!result.ok()) { report(result.error); }
//   for (const std::string& note : result.notes) { report(note); }
//   for (int index : result.scene.rootChildren) { const fbx::Node& node = result.scene.nodes[index]; ... }
namespace fbx {

struct LoadResult {
    Scene scene;
    // Empty on success, else one line naming the file and the fault.
    std::string error;
    // On success, one line for each part of the file read as absent (naming the file,
    // the object and why), e.g. texture coordinates that cover only part of a mesh.
    std::vector<std::string> notes;

    bool ok() const { return error.empty(); }
};

// Never throws; a file that cannot be read or breaks the format gives an error.
LoadResult loadFile(const std::string& path);

// The same for bytes already in memory; sourceName starts the error line.
LoadResult loadBytes(std::string_view bytes, const std::string& sourceName);

} // namespace fbx
