// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/fbx/SceneReader.h"

// Loads a text scene made of the given object records and connections.
inline fbx::LoadResult loadTextScene(const std::string& objects, const std::string& connections)
{
    const std::string text = "FBXHeaderExtension: {\n FBXVersion: 7400\n}\nObjects: {\n" + objects +
                             "}\nConnections: {\n" + connections + "}\n";
    return fbx::loadBytes(text, "scene.fbx");
}

// One node at the root with the given property lines.
inline fbx::LoadResult loadTextNode(const std::string& properties)
{
    return loadTextScene("Model: 1, \"Model::Node\", \"Null\" {\n Properties70: {\n" + properties + "}\n}\n",
                         "C: \"OO\",1,0\n");
}
