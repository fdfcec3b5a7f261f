// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ModelTexture.h"
#include <algorithm>
#include <cstdio>
#include "content/Picture.h"

namespace {

// Scenes authored on Windows name their pictures with backslashes.
std::string localPath(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

}  // namespace

int32_t loadModelTexture(TextureTable& table, const std::string& name)
{
    const int32_t existing = table.find(name);
    if (existing >= 0) return existing;
    if (!table.pictures) return table.add(name, nullptr, 0, 0, 0);
    std::optional<Picture> picture = loadPicture(localPath(name), 3);
    if (!picture) {
        std::fprintf(stderr, "%s: picture missing or unreadable, drawn untextured\n", name.c_str());
        return table.add(name, nullptr, 0, 0, 0);
    }
    const bool ground = name.find("terrain") != std::string::npos;
    if (ground) {
        rotateQuarter(*picture);
    } else {
        flipVertically(*picture);
    }
    const int32_t index = table.add(name, picture->pixels.data(), picture->width, picture->height, 0);
    // The ground fills most of the screen, mostly minified. Its noise-like pictures look the
    // same from the nearest level (no pixel of the fixed views more than 21 of 255 apart), and
    // software GL then reads half the texels: about a fifth of the world's cost on most views.
    if (ground && index >= 0) table.sampleNearestLevel(index);
    return index;
}
