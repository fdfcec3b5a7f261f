// SPDX-License-Identifier: GPL-3.0-or-later
#include "FramePicture.h"
#include <GL/gl.h>
#include <cstdio>
#include <vector>

bool writeFramePicture(const std::string& path)
{
    std::vector<unsigned char> pixels(1024 * 768 * 3);
    // Packing at 1 keeps each row exactly 1024 × 3 bytes, which the indexing below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
        return false;
    }
    std::fprintf(file, "P6\n1024 768\n255\n");
    // GL returns the bottom row first, so walking from row 767 down gives PPM's top-first order.
    for (int row = 767; row >= 0; --row) {
        std::fwrite(&pixels[static_cast<std::size_t>(row) * 1024 * 3], 1, 1024 * 3, file);
    }
    // Buffered writes can fail only at close, so its result decides success.
    return std::fclose(file) == 0;
}
