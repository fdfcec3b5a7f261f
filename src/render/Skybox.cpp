// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Skybox.h"
#include "content/EffectTextures.h"
#include "content/Mipmaps.h"

namespace {

// The values run 0 to 5 in the same order as `names`, so a Face indexes both `names` and
// `textures`.
enum Face { back, down, front, left, right, up };

// One corner of a face: which end of each axis, and its texture coordinates.
struct Corner {
    int x, y, z;  // 0 low end, 1 high end
    float s, t;
};

// Corners in drawing order, wound counter-clockwise as seen from inside the cube.
const struct {
    Face face;
    Corner corners[4];
} faces[6] = {
    {front, {{0, 0, 1, 1, 0}, {0, 1, 1, 1, 1}, {1, 1, 1, 0, 1}, {1, 0, 1, 0, 0}}},
    {back, {{1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 1}, {0, 0, 0, 0, 0}}},
    {left, {{0, 1, 0, 1, 1}, {0, 1, 1, 0, 1}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}}},
    {right, {{1, 0, 0, 0, 0}, {1, 0, 1, 1, 0}, {1, 1, 1, 1, 1}, {1, 1, 0, 0, 1}}},
    {up, {{1, 1, 0, 0, 1}, {1, 1, 1, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 0, 1, 1}}},
    {down, {{0, 0, 0, 1, 0}, {0, 0, 1, 1, 1}, {1, 0, 1, 0, 1}, {1, 0, 0, 0, 0}}},
};

}  // namespace

void Skybox::load(const std::string& folder)
{
    // Releasing first deletes the previous set and zeroes every slot. A face skipped below
    // therefore keeps texture 0 rather than a stale name.
    release();
    for (int face = 0; face < 6; ++face) {
        std::optional<BmpImage> image = loadBmpImage(folder + names[face]);
        if (!image) {
            continue;
        }
        glGenTextures(1, &textures[face]);
        glBindTexture(GL_TEXTURE_2D, textures[face]);
        buildRgbMipmaps(image->width, image->height, image->pixels.data());
        // Clamping stops linear filtering from sampling the opposite edge of a picture, which
        // would show as a seam where two faces meet.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

void Skybox::release()
{
    glDeleteTextures(6, textures);
    // Zeroed, so a later release or load does not delete the same names again.
    for (GLuint& texture : textures) texture = 0;
}

void Skybox::draw(float x, float y, float z, float width, float height, float length) const
{
    // Example: centre x = 0 with width 10 gives low -5 and high 5.
    const float low[3] = {x - width / 2.0f, y - height / 2.0f, z - length / 2.0f};
    const float high[3] = {low[0] + width, low[1] + height, low[2] + length};
    for (const auto& face : faces) {
        // The table lists faces in drawing order, not texture order, so the texture is looked up
        // through the face's enum value.
        glBindTexture(GL_TEXTURE_2D, textures[face.face]);
        glBegin(GL_QUADS);
        for (const Corner& c : face.corners) {
            glTexCoord2f(c.s, c.t);
            // Each corner flag chooses the low or the high end of its axis.
            glVertex3f(c.x ? high[0] : low[0], c.y ? high[1] : low[1], c.z ? high[2] : low[2]);
        }
        glEnd();
    }
}

void Skybox::drawBehind(float x, float y, float z, float width, float height, float length) const
{
    // Saves the lighting enable, the depth function, mask and range, and the colour, so all of
    // them come back after the draw.
    glPushAttrib(GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT | GL_ENABLE_BIT | GL_VIEWPORT_BIT);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // Every sky fragment gets depth 1.0. With LEQUAL it passes only where the buffer still holds
    // the cleared far value, and the disabled mask keeps it from writing that depth.
    glDepthRange(1.0, 1.0);
    // White, so the current colour does not tint the sky.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    draw(x, y, z, width, height, length);
    glPopAttrib();
}
