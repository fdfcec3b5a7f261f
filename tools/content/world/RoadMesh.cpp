// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/RoadMesh.h"

#include <cmath>

#include "world/Shapes.h"

namespace world {

namespace {

constexpr int rowEvery = 2;        // a cross-section every second centre-line sample
constexpr double crown = 0.06;     // the edges lie this much below the centre
constexpr double vergeDrop = 0.06; // and the verge falls this much more to the wall
constexpr double markingRepeat = 16.0;
constexpr double gravelTile = 4.0;
constexpr double stoneTile = 4.0;

Vec3 surfaceNormal(const RoadSample& s) { return normalized(Vec3{0.0, 1.0, 0.0} - s.forward * s.grade); }

Vec3 across(const RoadSample& s, double offset, double drop)
{
    return s.centre + s.left * offset + Vec3{0.0, -drop, 0.0};
}

std::vector<std::size_t> rowSamples(const Course& course)
{
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < course.samples.size(); i += rowEvery) rows.push_back(i);
    if (rows.back() != course.samples.size() - 1) rows.push_back(course.samples.size() - 1);
    return rows;
}

Material roadMaterial(double brightness, double shine)
{
    Material m;
    m.ambient = {brightness * 0.6, brightness * 0.6, brightness * 0.6};
    m.diffuse = {brightness, brightness, brightness};
    m.specular = {shine, shine, shine};
    m.shininess = shine > 0.0 ? 12.0 : 0.0;
    return m;
}

// One row of the asphalt: left edge, centre, right edge.
void asphaltRow(MeshPart& part, const CrossSection& section, const RoadSample& s, bool joinPrevious)
{
    const Vec3 n = surfaceNormal(s);
    const double t = s.distance / markingRepeat;
    const int left = part.addVertex(across(s, section.halfWidth, crown), n, 0.0, t);
    const int mid = part.addVertex(across(s, 0.0, 0.0), n, 0.5, t);
    const int right = part.addVertex(across(s, -section.halfWidth, crown), n, 1.0, t);
    if (!joinPrevious) return;
    part.addQuad(left - 3, mid - 3, mid, left);
    part.addQuad(mid - 3, right - 3, right, mid);
}

// One row of both verges, from the asphalt edge out to the wall.
void vergeRow(MeshPart& part, const CrossSection& section, const RoadSample& s, bool joinPrevious)
{
    const Vec3 n = surfaceNormal(s);
    const double v = s.distance / gravelTile;
    int ids[4];
    int k = 0;
    for (double side : {1.0, -1.0}) {
        ids[k++] = part.addVertex(across(s, side * section.halfWidth, crown), n, section.halfWidth / gravelTile, v);
        ids[k++] = part.addVertex(across(s, side * section.vergeOuter, crown + vergeDrop), n,
                                  section.vergeOuter / gravelTile, v);
    }
    if (!joinPrevious) return;
    part.addQuad(ids[0] - 4, ids[1] - 4, ids[1], ids[0]);
    part.addQuad(ids[2] - 4, ids[3] - 4, ids[3], ids[2]);
}

// One row of both walls: inner face, top, outer face. The top faces down: the car's wheels,
// which only meet faces looking up at them, find nothing on it to stand on, and it is not
// drawn (the game culls faces turned away), so `wallTopRow` draws it. The outer face always
// rises to the high wall's height: it looks away from the road, so over a low wall the player
// sees the valley, while a car rolling onto the wall meets it as it would a high wall.
void wallRow(MeshPart& part, const CrossSection& section, const RoadSample& s, const WallPlan& plan, std::size_t sample,
             bool joinPrevious)
{
    const double base = crown + vergeDrop;
    const double u = s.distance / stoneTile;
    const Vec3 up{0.0, 1.0, 0.0};
    int first = -1;
    for (double side : {1.0, -1.0}) {
        const double height = plan.height(sample, side);
        const Vec3 inward = s.left * -side;
        const Vec3 innerLow = across(s, side * section.vergeOuter, base);
        const Vec3 innerHigh = innerLow + up * height;
        const Vec3 outerHigh = across(s, side * section.wallOuter, base) + up * height;
        const Vec3 outerTop = across(s, side * section.wallOuter, base) + up * road::highWallHeight;
        const Vec3 outerLow = outerTop - up * (road::highWallHeight + road::wallFooting);
        const int a = part.addVertex(innerLow, inward, u, 0.0);
        part.addVertex(innerHigh, inward, u, height / stoneTile);
        part.addVertex(innerHigh, -up, u, 0.0);
        part.addVertex(outerHigh, -up, u, (section.wallOuter - section.vergeOuter) / stoneTile);
        part.addVertex(outerTop, -inward, u, road::highWallHeight / stoneTile);
        part.addVertex(outerLow, -inward, u, -road::wallFooting / stoneTile);
        if (first < 0) first = a;
    }
    if (!joinPrevious) return;
    for (int w = 0; w < 2; ++w) {
        const int now = first + 6 * w, before = now - 12;
        for (int face = 0; face < 3; ++face) {
            part.addQuad(before + 2 * face, before + 2 * face + 1, now + 2 * face + 1, now + 2 * face);
        }
    }
}

// One row of the tops of both walls as they are drawn, facing up.
void wallTopRow(MeshPart& part, const CrossSection& section, const RoadSample& s, const WallPlan& plan,
                std::size_t sample, bool joinPrevious)
{
    const double base = crown + vergeDrop;
    const double u = s.distance / stoneTile;
    const Vec3 up{0.0, 1.0, 0.0};
    int ids[4];
    int k = 0;
    for (double side : {1.0, -1.0}) {
        const Vec3 lift = up * plan.height(sample, side);
        ids[k++] = part.addVertex(across(s, side * section.vergeOuter, base) + lift, up, u, 0.0);
        ids[k++] = part.addVertex(across(s, side * section.wallOuter, base) + lift, up, u,
                                  (section.wallOuter - section.vergeOuter) / stoneTile);
    }
    if (!joinPrevious) return;
    part.addQuad(ids[0] - 4, ids[1] - 4, ids[1], ids[0]);
    part.addQuad(ids[2] - 4, ids[3] - 4, ids[3], ids[2]);
}

// A wall straight across the road, closing one end.
void endWall(MeshPart& part, const CrossSection& section, const RoadSample& s)
{
    const double half = (section.wallOuter - section.vergeOuter) * 0.5;
    const double low = -road::wallFooting - crown - vergeDrop;
    const Vec3 centre = s.centre + Vec3{0.0, (low + road::highWallHeight) * 0.5, 0.0};
    addBox(part, centre, s.left * section.wallOuter, {0.0, (road::highWallHeight - low) * 0.5, 0.0}, s.forward * half,
           stoneTile);
}

} // namespace

RoadParts makeRoadParts(const Course& course, const WallPlan& plan, int pieces)
{
    RoadParts parts;
    parts.asphalt.texture = "road_strasse";
    parts.asphalt.material = roadMaterial(0.9, 0.15);
    parts.verges.resize(pieces);
    parts.walls.resize(pieces);
    parts.wallTops.resize(pieces);
    for (int p = 0; p < pieces; ++p) {
        parts.verges[p].texture = "terrain_gravel";
        parts.verges[p].material = roadMaterial(0.9, 0.0);
        for (MeshPart* stone : {&parts.walls[p], &parts.wallTops[p]}) {
            stone->texture = "wall_stone";
            stone->material = roadMaterial(0.85, 0.0);
        }
    }
    const std::vector<std::size_t> rows = rowSamples(course);
    int previousPiece = -1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const RoadSample& s = course.samples[rows[r]];
        const int piece = static_cast<int>(r * pieces / rows.size());
        asphaltRow(parts.asphalt, course.section, s, r > 0);
        // A piece starts with a copy of its predecessor's last row so the pieces meet.
        if (piece != previousPiece && r > 0) {
            const RoadSample& before = course.samples[rows[r - 1]];
            vergeRow(parts.verges[piece], course.section, before, false);
            wallRow(parts.walls[piece], course.section, before, plan, rows[r - 1], false);
            wallTopRow(parts.wallTops[piece], course.section, before, plan, rows[r - 1], false);
        }
        const bool join = r > 0;
        vergeRow(parts.verges[piece], course.section, s, join);
        wallRow(parts.walls[piece], course.section, s, plan, rows[r], join);
        wallTopRow(parts.wallTops[piece], course.section, s, plan, rows[r], join);
        previousPiece = piece;
    }
    endWall(parts.walls.front(), course.section, course.samples.front());
    endWall(parts.walls.back(), course.section, course.samples.back());
    return parts;
}

} // namespace world
