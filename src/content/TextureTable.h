// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string>

// Up to 128 OpenGL textures addressed by the file name they were loaded from.
// Entries are never removed, so an index once returned stays valid for the run.
struct TextureTable {
    static constexpr int32_t capacity = 128;

    std::array<std::string, capacity> names;
    std::array<uint32_t, capacity> glNames{};
    int32_t count = 0;
    // False: entries are names only, no picture is read and no GL texture made (the simulation
    // run without a window needs the world's shapes alone).
    bool pictures = true;

    void clear() { count = 0; }

    // Index of the first entry named exactly `name` (case-sensitive), or -1.
    int32_t find(const std::string& name) const;

    // Index of the texture called `name`, uploading `pixels` (bottom row first, rows
    // packed) if the name is new. Format 0 means RGB with a full mipmap chain; any other
    // value is a GL pixel format uploaded as one linear level. Null `pixels` make an entry
    // without a picture, which draws untextured. Returns -1, with a message, when the
    // table is full.
    int32_t add(const std::string& name, const unsigned char* pixels, int width, int height,
                int format);

    // Re-filters every entry except the speedometer pictures: magnification mode 0 nearest,
    // 1 linear; mipmap mode 0 off, 1 nearest, 2 linear; other values leave a filter as is.
    void applyFilter(int magnificationMode, int mipmapMode) const;

    // Entry `index` is sampled bilinearly from its nearest mipmap level instead of blending
    // two levels, which halves its texture reads where it is minified.
    void sampleNearestLevel(int32_t index) const;

private:
    // Fills the bound texture object from `pixels` as `add` describes.
    static void upload(const unsigned char* pixels, int width, int height, int format);
};
