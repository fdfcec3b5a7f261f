// SPDX-License-Identifier: GPL-3.0-or-later
#include "car/CarScene.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "car/CarBody.h"
#include "car/CarShape.h"
#include "mesh/Solids.h"

namespace world {

namespace {

using namespace car;

// Where the spot lamps in front of the grille sit, and their size.
constexpr double lampHeight = 0.04, lampSide = 0.38, lampRadius = 0.15, lampFace = nose + 0.1;

Vec3 around(int i, int sides)
{
    const double a = 2.0 * std::numbers::pi * i / sides;
    return {std::cos(a), std::sin(a), 0.0};
}

// A tyre with its tread, sidewalls sloping in to the rims and a rim on either face.
MeshPart wheel()
{
    MeshPart part;
    part.texture = "car_wheel";
    part.material = carFinish(0.2);
    constexpr int sides = 20;
    constexpr double rim = 0.34, rimInset = 0.05;
    const Vec3 half{0.0, 0.0, wheelWidth * 0.5};
    std::vector<int> tread;
    for (int i = 0; i <= sides; ++i) {
        const Vec3 out = around(i, sides);
        const double u = 0.5 * i / sides; // tread in the left half of the picture
        tread.push_back(part.addVertex(out * wheelRadius - half, out, u, 0.0));
        tread.push_back(part.addVertex(out * wheelRadius + half, out, u, 1.0));
    }
    for (int i = 0; i < sides; ++i) part.addQuad(tread[2 * i], tread[2 * i + 2], tread[2 * i + 3], tread[2 * i + 1]);
    // The faces show the rim in the circle of radius 0.68 on the right half of the picture.
    const auto rimUv = [](const Vec3& out, double r) {
        return std::array{0.75 + 0.25 * r * out.x, 0.5 + 0.5 * r * out.y};
    };
    for (double side : {-1.0, 1.0}) {
        const Vec3 face{0.0, 0.0, side}, rimFace = half * side - face * rimInset;
        const int centre = part.addVertex(rimFace, face, 0.75, 0.5);
        std::vector<int> wall, disc;
        for (int i = 0; i <= sides; ++i) {
            const Vec3 out = around(i, sides);
            // The sidewall slopes down from the tread to the sunken rim: it faces out and inward.
            const Vec3 n = normalized(face * (wheelRadius - rim) - out * rimInset);
            const auto outer = rimUv(out, 0.98), inner = rimUv(out, 0.7), edge = rimUv(out, 0.68);
            wall.push_back(part.addVertex(out * wheelRadius + half * side, n, outer[0], outer[1]));
            wall.push_back(part.addVertex(out * rim + rimFace, n, inner[0], inner[1]));
            disc.push_back(part.addVertex(out * rim + rimFace, face, edge[0], edge[1]));
        }
        for (int i = 0; i < sides; ++i) {
            part.addQuad(wall[2 * i], wall[2 * i + 2], wall[2 * i + 3], wall[2 * i + 1]);
            part.addTriangle(centre, disc[i], disc[i + 1]);
        }
    }
    return part;
}

// The glass house: windscreen, side windows and rear window between the body and the roof.
MeshPart glass()
{
    MeshPart part;
    part.texture = "car_glass";
    part.material = carFinish(0.9);
    part.material.shininess = 80.0;
    const double footLength = glassFootFront - glassFootRear;
    // Side windows fill the top half of the picture, u running from the rear along x.
    for (double side : {-1.0, 1.0}) {
        const Vec3 corners[] = {{glassFootRear, glassFoot, side * glassFootHalf},
                                {glassFootFront, glassFoot, side * glassFootHalf},
                                {glassTopFront, glassTop, side * glassTopHalf},
                                {glassTopRear, glassTop, side * glassTopHalf}};
        const Vec3 n = normalized(cross(corners[1] - corners[0], corners[3] - corners[0])) * side;
        std::vector<int> ids;
        for (const Vec3& c : corners) {
            const double h = (c.y - glassFoot) / (glassTop - glassFoot);
            ids.push_back(part.addVertex(c, n, (c.x - glassFootRear) / footLength, 0.5 + 0.5 * h));
        }
        part.addQuad(ids[0], ids[1], ids[2], ids[3]);
    }
    // Windscreen and rear window share the bottom half, u running to the right as seen from
    // outside: toward -z in front, +z behind.
    for (bool front : {true, false}) {
        const double footX = front ? glassFootFront : glassFootRear, topX = front ? glassTopFront : glassTopRear;
        const double toRight = front ? -1.0 : 1.0;
        const Vec3 corners[] = {{footX, glassFoot, -toRight * glassFootHalf},
                                {footX, glassFoot, toRight * glassFootHalf},
                                {topX, glassTop, toRight * glassTopHalf},
                                {topX, glassTop, -toRight * glassTopHalf}};
        const Vec3 lean{topX - footX, glassTop - glassFoot, 0.0};
        const Vec3 n = normalized(cross(lean, {0.0, 0.0, 1.0})) * (front ? 1.0 : -1.0);
        std::vector<int> ids;
        for (const Vec3& c : corners) {
            const double h = (c.y - glassFoot) / (glassTop - glassFoot);
            ids.push_back(part.addVertex(c, n, 0.5 + 0.5 * toRight * c.z / glassFootHalf, 0.5 * h));
        }
        part.addQuad(ids[0], ids[1], ids[2], ids[3]);
    }
    return part;
}

MeshPart headLights()
{
    MeshPart part;
    part.texture = "car_headlight";
    part.material = carFinish(0.8);
    for (double side : {-1.0, 1.0}) {
        addBlock(part, {nose - 0.05, 0.02, side * 0.92 - 0.2}, {nose + 0.01, 0.22, side * 0.92 + 0.2}, 1.0);
        // The glass of a spot lamp, just in front of its housing.
        const Vec3 centre{lampFace + 0.005, lampHeight, side * lampSide};
        std::vector<Vec3> lens;
        for (int i = 0; i < 12; ++i) {
            const Vec3 out = around(i, 12);
            lens.push_back(centre + Vec3{0.0, out.y, out.x} * (lampRadius - 0.02));
        }
        addFace(part, lens, {1.0, 0.0, 0.0}, 1.0);
    }
    return part;
}

MeshPart tailLights()
{
    MeshPart part;
    part.texture = "car_taillight";
    part.material = carFinish(0.8);
    for (double side : {-1.0, 1.0})
        addBlock(part, {tail - 0.03, 0.3, side * 0.98 - 0.2}, {tail + 0.1, 0.52, side * 0.98 + 0.2}, 1.0);
    return part;
}

// Black parts: bumpers, sill skirts, mirrors, the roof vent, mud flaps, the exhaust and the
// spot lamps' housings.
MeshPart trim()
{
    MeshPart part;
    part.texture = "car_black";
    part.material = carFinish(0.3);
    addBlock(part, {nose - 0.3, sill - 0.05, -1.12}, {nose + 0.08, sill + 0.17, 1.12}, 1.0); // front bumper
    addBlock(part, {tail - 0.06, sill, -1.2}, {tail + 0.25, sill + 0.22, 1.2}, 1.0);        // rear bumper
    addBlock(part, {-0.15, roof, -0.25}, {0.3, roof + 0.07, 0.25}, 1.0);                   // roof vent
    for (double side : {-1.0, 1.0}) {
        addBlock(part, {rearAxle + archRadius + 0.05, sill - 0.05, side * 1.3 - 0.15},
                 {frontAxle - archRadius - 0.1, sill + 0.1, side * 1.3 + 0.15}, 1.0); // sill skirt
        addBlock(part, {doorFront - 0.3, belt + 0.08, side * 1.43 - 0.13},
                 {doorFront - 0.05, belt + 0.28, side * 1.43 + 0.13}, 1.0); // mirror
        for (double axle : {frontAxle, rearAxle}) { // mud flaps behind the wheels
            const double x = axle - archRadius - 0.06;
            addBlock(part, {x, hubHeight - 0.42, side * 1.3 - 0.18}, {x + 0.03, hubHeight, side * 1.3 + 0.18}, 1.0);
        }
        addTube(part, {lampFace - 0.14, lampHeight, side * lampSide}, {0.14, 0.0, 0.0}, lampRadius, lampRadius, 12,
                true, 1.0); // spot lamp housing
    }
    addTube(part, {tail + 0.2, sill - 0.07, 0.75}, {-0.3, 0.0, 0.0}, 0.06, 0.06, 8, true, 1.0); // exhaust
    return part;
}

// The roof spoiler behind the roof, tipped down toward its trailing edge, between two end
// plates; in the body's paint. Small gaps keep the parts from hiding faces in each other.
void addSpoiler(MeshPart& body)
{
    const std::size_t first = body.points.size();
    const double tip = 0.2, length = 0.3, thickness = 0.035; // tip in radians; half sizes
    const Vec3 along = Vec3{-std::cos(tip), -std::sin(tip), 0.0} * length;
    const Vec3 up{-std::sin(tip), std::cos(tip), 0.0};
    const double roofRear = glassTopRear - 0.05, reach = length * std::cos(tip) + thickness * std::sin(tip);
    const Vec3 centre{roofRear - 0.01 - reach, roof - 0.03, 0.0};
    addBox(body, centre, along, up * thickness, {0.0, 0.0, glassTopHalf - 0.035}, 1.0);
    for (double side : {-1.0, 1.0})
        addBox(body, centre - up * 0.05 + Vec3{0.0, 0.0, side * glassTopHalf}, along * 0.9, up * 0.12,
               {0.0, 0.0, 0.03}, 1.0);
    paintFromBody(body, first);
}

} // namespace

fbx::OutputScene makeCarScene(const std::string& textureFolder)
{
    fbx::OutputScene scene;
    MeshPart body = carBody();
    addSpoiler(body);
    scene.nodes.push_back(toSceneNode(body, "body", textureFolder));
    const char* wheelNames[] = {"wheel_front_left", "wheel_front_right", "wheel_rear_left", "wheel_rear_right"};
    for (const char* name : wheelNames) scene.nodes.push_back(toSceneNode(wheel(), name, textureFolder));
    scene.nodes.push_back(toSceneNode(glass(), "glass", textureFolder));
    scene.nodes.push_back(toSceneNode(headLights(), "head_lights", textureFolder));
    scene.nodes.push_back(toSceneNode(tailLights(), "tail_lights", textureFolder));
    scene.nodes.push_back(toSceneNode(trim(), "trim", textureFolder));
    return scene;
}

} // namespace world
