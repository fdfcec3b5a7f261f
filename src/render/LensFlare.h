// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <GL/gl.h>
#include "math/Vector4.h"

// The sun's lens flare, and the view-frustum planes that decide both whether the flare is
// drawn and which world meshes are culled.
class LensFlare {
public:
    // Planes right, left, bottom, top, far, near as (a, b, c, d) with a unit normal pointing
    // inwards: a*x + b*y + c*z + d is the signed distance of a point, positive inside.
    // All zero until the first refresh, which lets every sphere with a positive radius pass.
    float frustum[6][4] = {};
    Vector4 lightSource;
    Vector4 lightToCamera;
    Vector4 intersection;
    Vector4 direction;
    Vector4 flareAxis;
    float heading = 0.0f;  // degrees about +y
    float pitch = 0.0f;    // degrees about +x
    Vector4 elementPosition;
    GLuint haloTexture = 0;
    GLuint glowTexture = 0;
    GLuint bigGlowTexture = 0;
    GLuint streakTexture = 0;

    void setTextures(GLuint bigGlow, GLuint halo, GLuint glow, GLuint streak);

    // Recomputes the planes from the current projection and model-view matrices.
    void updateFrustum();
    // The same from given column-major matrices; `proj` must be a perspective projection
    // of the gluPerspective kind.
    void setFrustum(const float proj[16], const float modl[16]);
    // False only when the sphere lies wholly outside one plane (a distance of -radius or less).
    bool sphereInFrustum(const Vector4& center, float radius) const;

    // Draws the flare for a camera at `camera` when the source is in view and not hidden.
    void renderLensFlare(const Vector4& camera, float heading, float pitch);
    // True when the depth buffer holds something nearer than `point` at its pixel. A point
    // that projects outside the viewport is not occluded.
    bool isOccluded(const Vector4& point) const;

    // Camera-facing quads of half-width `size` at `position`, one per flare texture.
    void renderHalo(float r, float g, float b, float a, const Vector4& position, float size) const;
    void renderGlow(float r, float g, float b, float a, const Vector4& position, float size) const;
    void renderBigGlow(float r, float g, float b, float a, const Vector4& position, float size) const;
    void renderStreaks(float r, float g, float b, float a, const Vector4& position, float size) const;

private:
    void renderPart(GLuint texture, float r, float g, float b, float a, const Vector4& position, float size) const;
    // The sixteen parts along the flare axis, whose length before normalising is `axisLength`.
    void drawParts(float axisLength);
};
