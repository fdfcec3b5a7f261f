// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/OcclusionTest.h"
#include <GL/gl.h>
#include <GL/glext.h>
#include "platform/display.h"

namespace {

PFNGLGENQUERIESARBPROC genQueries = nullptr;
PFNGLBEGINQUERYARBPROC beginQuery = nullptr;
PFNGLENDQUERYARBPROC endQuery = nullptr;
PFNGLGETQUERYOBJECTUIVARBPROC queryResult = nullptr;

// Query objects kept from frame to frame; grown to the largest set of boxes tested.
std::vector<GLuint> queries;

// How far each box is grown on every side, so that a mesh lying on its box's faces is never
// judged by a face that rasterises a hair behind it.
constexpr float margin = 0.5f;

void drawBox(const BoundingBox& box)
{
    const float x0 = box.min.x - margin, y0 = box.min.y - margin, z0 = box.min.z - margin;
    const float x1 = box.max.x + margin, y1 = box.max.y + margin, z1 = box.max.z + margin;
    const float corners[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                                 {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    // Counter-clockwise seen from outside, so that only the faces turned to the eye are filled.
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {3, 7, 6, 2}, {0, 4, 7, 3}, {1, 2, 6, 5}};
    glBegin(GL_QUADS);
    for (const auto& face : faces) {
        for (const int corner : face) glVertex3fv(corners[corner]);
    }
    glEnd();
}

// Nothing but the depth test while the boxes are tested; the enables, the colour mask and
// the depth mask are put back from the attribute stack afterwards.
void stopDrawing()
{
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glEnable(GL_CULL_FACE);  // GL's initial back faces of counter-clockwise fronts; the game never changes them
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
}

}  // namespace

bool setUpOcclusionTest()
{
    // Query objects belong to the context they were made in: a new context (a new window)
    // starts without any, or it would test with names its GL never made and skip what shows.
    queries.clear();
    if (!platform::hasExtension("GL_ARB_occlusion_query")) return false;
    genQueries = reinterpret_cast<PFNGLGENQUERIESARBPROC>(platform::procedureAddress("glGenQueriesARB"));
    beginQuery = reinterpret_cast<PFNGLBEGINQUERYARBPROC>(platform::procedureAddress("glBeginQueryARB"));
    endQuery = reinterpret_cast<PFNGLENDQUERYARBPROC>(platform::procedureAddress("glEndQueryARB"));
    queryResult = reinterpret_cast<PFNGLGETQUERYOBJECTUIVARBPROC>(platform::procedureAddress("glGetQueryObjectuivARB"));
    return true;
}

std::vector<bool> boxesShow(const std::vector<const BoundingBox*>& boxes)
{
    if (boxes.empty()) return {};
    if (queries.size() < boxes.size()) {
        const std::size_t had = queries.size();
        queries.resize(boxes.size());
        genQueries(static_cast<GLsizei>(boxes.size() - had), queries.data() + had);
    }
    stopDrawing();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        beginQuery(GL_SAMPLES_PASSED_ARB, queries[i]);
        drawBox(*boxes[i]);
        endQuery(GL_SAMPLES_PASSED_ARB);
    }
    glPopAttrib();
    std::vector<bool> shows(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        GLuint samples = 0;
        queryResult(queries[i], GL_QUERY_RESULT_ARB, &samples);
        shows[i] = samples > 0;
    }
    return shows;
}
