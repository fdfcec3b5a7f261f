// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Light.h"
#include <GL/gl.h>

void applyLight0(const Light& light)
{
    glLightfv(GL_LIGHT0, GL_AMBIENT, light.ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light.diffuse);
    // GL transforms this position by the model-view matrix current at the call; the w of 1 makes
    // the light positional rather than directional.
    glLightfv(GL_LIGHT0, GL_POSITION, light.position);
    glLightfv(GL_LIGHT0, GL_SPECULAR, light.specular);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, light.sceneAmbient);
    glEnable(GL_LIGHTING);
}
