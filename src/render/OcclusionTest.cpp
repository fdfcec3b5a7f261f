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

// The states a box test changes, as they were before it.
struct SavedState {
    GLboolean lighting, texturing, fog, culling;
    GLboolean colourMask[4];
    GLboolean depthMask;
};

SavedState stopDrawing()
{
    SavedState saved{glIsEnabled(GL_LIGHTING), glIsEnabled(GL_TEXTURE_2D), glIsEnabled(GL_FOG),
                     glIsEnabled(GL_CULL_FACE), {}, GL_TRUE};
    glGetBooleanv(GL_COLOR_WRITEMASK, saved.colourMask);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &saved.depthMask);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glEnable(GL_CULL_FACE);  // GL's initial back faces of counter-clockwise fronts; the game never changes them
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    return saved;
}

void setEnabled(GLenum state, GLboolean on)
{
    if (on) {
        glEnable(state);
    } else {
        glDisable(state);
    }
}

void restore(const SavedState& saved)
{
    glColorMask(saved.colourMask[0], saved.colourMask[1], saved.colourMask[2], saved.colourMask[3]);
    glDepthMask(saved.depthMask);
    setEnabled(GL_LIGHTING, saved.lighting);
    setEnabled(GL_TEXTURE_2D, saved.texturing);
    setEnabled(GL_FOG, saved.fog);
    setEnabled(GL_CULL_FACE, saved.culling);
}

}  // namespace

bool setUpOcclusionTest()
{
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
    const SavedState saved = stopDrawing();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        beginQuery(GL_SAMPLES_PASSED_ARB, queries[i]);
        drawBox(*boxes[i]);
        endQuery(GL_SAMPLES_PASSED_ARB);
    }
    restore(saved);
    std::vector<bool> shows(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        GLuint samples = 0;
        queryResult(queries[i], GL_QUERY_RESULT_ARB, &samples);
        shows[i] = samples > 0;
    }
    return shows;
}
