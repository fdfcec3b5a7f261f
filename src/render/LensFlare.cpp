// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/LensFlare.h"
#include <GL/glu.h>

namespace {

using PartRenderer = void (LensFlare::*)(float, float, float, float, const Vector4&, float) const;

// One flare part: its renderer, colour, place on the flare axis (negative: at the source)
// and size as a fraction of the camera's distance from the source.
struct FlarePart {
    // A member pointer, so one table can hold all four renderers, which share one signature.
    PartRenderer render;
    float r, g, b, a;
    float axisPosition;
    float sizeFactor;
};

// drawParts compares against this exactly; a part at -1 sits on the light itself.
constexpr float atSource = -1.0f;

// Sizes scale with the camera's distance from the light, so each part keeps roughly the same size
// on screen. Axis position 0 would be the light and 1 the point straight ahead; the parts lie
// between 0.1 and 1.
const FlarePart flareParts[] = {
    {&LensFlare::renderBigGlow, 0.6f, 0.6f, 0.8f, 1.0f, atSource, 0.16f},
    {&LensFlare::renderStreaks, 0.6f, 0.6f, 0.8f, 1.0f, atSource, 0.16666667f},
    {&LensFlare::renderGlow, 0.8f, 0.8f, 1.0f, 0.5f, atSource, 0.038043477f},
    {&LensFlare::renderGlow, 0.9f, 0.6f, 0.4f, 0.5f, 0.1f, 0.0068181823f},
    {&LensFlare::renderHalo, 0.8f, 0.5f, 0.6f, 0.5f, 0.15f, 0.020238096f},
    {&LensFlare::renderHalo, 0.9f, 0.2f, 0.1f, 0.5f, 0.175f, 0.010375f},
    {&LensFlare::renderHalo, 0.7f, 0.7f, 0.4f, 0.5f, 0.285f, 0.021052632f},
    {&LensFlare::renderGlow, 0.9f, 0.9f, 0.2f, 0.5f, 0.2755f, 0.011111111f},
    {&LensFlare::renderGlow, 0.93f, 0.82f, 0.73f, 0.5f, 0.4775f, 0.014705882f},
    {&LensFlare::renderHalo, 0.7f, 0.6f, 0.5f, 0.5f, 0.49f, 0.021875f},
    {&LensFlare::renderGlow, 0.7f, 0.8f, 0.3f, 0.5f, 0.65f, 0.03f},
    {&LensFlare::renderGlow, 0.4f, 0.3f, 0.2f, 0.5f, 0.63f, 0.025f},
    {&LensFlare::renderHalo, 0.7f, 0.5f, 0.5f, 0.5f, 0.8f, 0.026923077f},
    {&LensFlare::renderGlow, 0.8f, 0.5f, 0.1f, 0.5f, 0.7825f, 0.0125f},
    {&LensFlare::renderHalo, 0.5f, 0.5f, 0.7f, 0.5f, 1.0f, 0.038636364f},
    {&LensFlare::renderGlow, 0.4f, 0.1f, 0.9f, 0.5f, 0.975f, 0.05f},
};

}  // namespace

void LensFlare::setTextures(GLuint bigGlow, GLuint halo, GLuint glow, GLuint streak)
{
    bigGlowTexture = bigGlow;
    haloTexture = halo;
    glowTexture = glow;
    streakTexture = streak;
}

void LensFlare::renderLensFlare(const Vector4& camera, float newHeading, float newPitch)
{
    heading = newHeading;
    pitch = newPitch;
    float matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    direction = Vector4(matrix[8], matrix[9], -matrix[10]);
    // Tests against the planes last set by updateFrustum or setFrustum, so they must match this
    // frame's view. The light counts as a sphere of radius 1.
    if (!sphereInFrustum(lightSource, 1.0f)) {
        return;
    }
    lightToCamera = camera - lightSource;
    // The point straight ahead of the camera, as far from it as the light is; the flare axis runs
    // from the light through this point.
    intersection = direction.scaled(lightToCamera.length());
    intersection += camera;
    flareAxis = intersection - lightSource;
    // The length is taken before normalizing because parts are placed at fractions of it.
    const float axisLength = flareAxis.length();
    flareAxis.normalize();
    glEnable(GL_BLEND);
    // Additive blending, so each part only brightens the picture.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // Depth test is off so the parts draw over the scene; occlusion is tested once instead, at the
    // light's own pixel.
    glDisable(GL_DEPTH_TEST);
    if (!isOccluded(lightSource)) {
        drawParts(axisLength);
    }
    // Blend and depth state are restored even when the light is hidden, and the colour ends white.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glColor3f(1.0f, 1.0f, 1.0f);
}

void LensFlare::drawParts(float axisLength)
{
    const float distance = lightToCamera.length();
    for (const FlarePart& part : flareParts) {
        // Reset for every part, because the member is overwritten for each one.
        elementPosition = lightSource;
        if (part.axisPosition != atSource) {
            elementPosition += flareAxis.scaled(axisLength * part.axisPosition);
        }
        (this->*part.render)(part.r, part.g, part.b, part.a, elementPosition, distance * part.sizeFactor);
    }
}

bool LensFlare::isOccluded(const Vector4& point) const
{
    GLint viewport[4];
    GLdouble mvmatrix[16];
    GLdouble projmatrix[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_MODELVIEW_MATRIX, mvmatrix);
    glGetDoublev(GL_PROJECTION_MATRIX, projmatrix);
    GLdouble winx = 0.0;
    GLdouble winy = 0.0;
    GLdouble winz = 0.0;
    // A failed projection counts as not hidden.
    if (gluProject(point.x, point.y, point.z, mvmatrix, projmatrix, viewport, &winx, &winy, &winz) != GL_TRUE) {
        return false;
    }
    // The depth buffer has no defined value outside the viewport.
    const bool inside = winx >= viewport[0] && winx < viewport[0] + viewport[2] && winy >= viewport[1] &&
                        winy < viewport[1] + viewport[3];
    if (!inside) {
        return false;
    }
    GLfloat bufferZ = 0.0f;
    glReadPixels(static_cast<GLint>(winx), static_cast<GLint>(winy), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &bufferZ);
    // Something drawn nearer than the light at its pixel hides it. This reads the depth buffer as
    // drawn so far, one pixel, which makes OpenGL finish the drawing issued before it.
    return bufferZ < winz;
}

void LensFlare::renderPart(GLuint texture, float r, float g, float b, float a, const Vector4& position,
                           float size) const
{
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    // Undoing the camera's heading and pitch turns the quad to face the camera.
    glRotatef(-heading, 0.0f, 1.0f, 0.0f);
    glRotatef(-pitch, 1.0f, 0.0f, 0.0f);
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(r, g, b, a);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(0.0f, 0.0f);
    // Size is half the quad's side; the strip's four corners make one square with the whole
    // texture on it.
    glVertex3f(-size, -size, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-size, size, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(size, -size, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(size, size, 0.0f);
    glEnd();
    glPopMatrix();
}

void LensFlare::renderHalo(float r, float g, float b, float a, const Vector4& position, float size) const
{
    // Each renderer only picks its texture; renderPart does the placing and drawing.
    renderPart(haloTexture, r, g, b, a, position, size);
}

void LensFlare::renderGlow(float r, float g, float b, float a, const Vector4& position, float size) const
{
    renderPart(glowTexture, r, g, b, a, position, size);
}

void LensFlare::renderBigGlow(float r, float g, float b, float a, const Vector4& position, float size) const
{
    renderPart(bigGlowTexture, r, g, b, a, position, size);
}

void LensFlare::renderStreaks(float r, float g, float b, float a, const Vector4& position, float size) const
{
    renderPart(streakTexture, r, g, b, a, position, size);
}
