/*
 * Builds the car as a scene of separately textured nodes: a painted body of blocks, four wheels, a
 * glass house, head and tail lamps, and black trim. Every part is built in car coordinates, x
 * running from the nose at 4.75 to the tail at -3.75, y up and z across, and each material keeps
 * the picture's colour and sets only the shine. makeCarScene turns each MeshPart into a named node
 * with the texture folder.
 */
#include "world/CarScene.h"

#include <cmath>
#include <numbers>

#include "world/Shapes.h"

namespace world {

namespace {

constexpr double wheelRadius = 0.5;
constexpr double wheelWidth = 0.45;
constexpr double frontAxle = 2.8, rearAxle = -2.0; // where the game draws the wheels
// Each arch spans its axle plus or minus 0.6, at the front from 2.2 to 3.4: 1.2 long over a wheel
// 1.0 across.
constexpr double archHalf = 0.6;
constexpr double sill = -0.45, belt = 0.45, archTop = 0.3;
constexpr double nose = 4.75, tail = -3.75, halfWidth = 1.5;
constexpr double paintTile = 2.0;

// The colour comes from the part's picture; the material gives its shine.
Material finish(double shine)
{
    Material m;
    m.ambient = {0.5, 0.5, 0.5};
    m.diffuse = {1.0, 1.0, 1.0};
    m.specular = {shine, shine, shine};
    m.shininess = 40.0;
    return m;
}

MeshPart body()
{
    MeshPart part;
    part.texture = "car_paint";
    part.material = finish(0.6);
    const double frontArchBack = frontAxle - archHalf, frontArchFront = frontAxle + archHalf;
    const double rearArchBack = rearAxle - archHalf, rearArchFront = rearAxle + archHalf;
    // Full-height blocks between and beyond the wheel arches.
    addBlock(part, {rearArchFront, sill, -halfWidth}, {frontArchBack, belt, halfWidth}, paintTile);
    // The front and rear blocks start 0.1 above the sill, so only the middle block between the
    // arches reaches the lowest line; the front one also stops 0.05 under the belt.
    addBlock(part, {frontArchFront, sill + 0.1, -halfWidth}, {nose - 0.4, belt - 0.05, halfWidth}, paintTile);
    addBlock(part, {tail, sill + 0.1, -halfWidth}, {rearArchBack, belt, halfWidth}, paintTile);
    // The nose slopes down to the bumper.
    addBlock(part, {nose - 0.4, sill + 0.15, -halfWidth + 0.1}, {nose, belt - 0.25, halfWidth - 0.1}, paintTile);
    // Above the arches, and the inner body between each pair of wheels.
    for (double a : {frontAxle, rearAxle}) {
        addBlock(part, {a - archHalf, archTop, -halfWidth}, {a + archHalf, belt - (a > 0 ? 0.05 : 0.0), halfWidth},
                 paintTile);
        // The inner body is 0.5 narrower on each side (z from -1.0 to 1.0), leaving a 0.5 gap in
        // which the 0.45-wide wheel sits.
        addBlock(part, {a - archHalf, sill + 0.15, -halfWidth + 0.5}, {a + archHalf, archTop, halfWidth - 0.5},
                 paintTile);
    }
    // Roof over the glass house.
    addBlock(part, {-1.3, 1.12, -1.2}, {1.05, 1.2, 1.2}, paintTile);
    return part;
}

MeshPart wheel()
{
    MeshPart part;
    part.texture = "car_wheel";
    part.material = finish(0.2);
    constexpr int sides = 16;
    const Vec3 half{0.0, 0.0, wheelWidth * 0.5};
    std::vector<int> ring;
    // Seventeen columns for 16 sides: the last repeats the first position with u 0.5, so the tread
    // picture is not wrapped back to 0 across the final quad.
    for (int i = 0; i <= sides; ++i) {
        const double a = 2.0 * std::numbers::pi * i / sides;
        const Vec3 out{std::cos(a), std::sin(a), 0.0};
        const double u = 0.5 * i / sides; // tread in the left half of the picture
        ring.push_back(part.addVertex(out * wheelRadius - half, out, u, 0.0));
        ring.push_back(part.addVertex(out * wheelRadius + half, out, u, 1.0));
    }
    // Even ring entries are the inner edge (v 0), odd ones the outer (v 1); each quad joins two
    // neighbouring columns.
    for (int i = 0; i < sides; ++i) part.addQuad(ring[2 * i], ring[2 * i + 2], ring[2 * i + 3], ring[2 * i + 1]);
    // Both faces show the rim, the right half of the picture.
    for (double side : {-1.0, 1.0}) {
        const Vec3 n{0.0, 0.0, side};
        const int centre = part.addVertex(half * side, n, 0.75, 0.5);
        std::vector<int> rim;
        for (int i = 0; i <= sides; ++i) {
            const double a = 2.0 * std::numbers::pi * i / sides;
            const Vec3 out{std::cos(a), std::sin(a), 0.0};
            // The rim maps to an ellipse centred at (0.75, 0.5) inside the right half, 0.24 across
            // and 0.48 up in radius.
            rim.push_back(part.addVertex(out * wheelRadius + half * side, n, 0.75 + 0.24 * out.x, 0.5 + 0.48 * out.y));
        }
        for (int i = 0; i < sides; ++i) part.addTriangle(centre, rim[i], rim[i + 1]);
    }
    return part;
}

MeshPart glass()
{
    MeshPart part;
    part.texture = "car_glass";
    part.material = finish(0.9);
    part.material.shininess = 80.0;
    // The glass house: a prism narrowing upward, windscreen and rear window raked.
    const double y0 = belt, y1 = 1.12;
    // Base at the belt and top matching the roof block's underside; the windscreen leans back 1.05
    // and the rear window 0.6 over the 0.67 rise.
    const Vec3 b[4] = {{-1.9, y0, -1.35}, {2.1, y0, -1.35}, {2.1, y0, 1.35}, {-1.9, y0, 1.35}};
    const Vec3 t[4] = {{-1.3, y1, -1.2}, {1.05, y1, -1.2}, {1.05, y1, 1.2}, {-1.3, y1, 1.2}};
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const Vec3 n = normalized(cross(b[j] - b[i], t[i] - b[i]));
        // Only the four sides are made; the normal is flipped when it points toward the vertical
        // axis, so each face looks outward whatever the corner order.
        addFace(part, {b[i], b[j], t[j], t[i]}, dot(n, b[i] - Vec3{0.0, y0, 0.0}) < 0.0 ? -n : n, 1.0);
    }
    return part;
}

MeshPart lights(bool front)
{
    MeshPart part;
    part.texture = front ? "car_headlight" : "car_taillight";
    part.material = finish(0.8);
    part.material.ambient = {1.0, 1.0, 1.0}; // lamps stay bright in shade
    // Headlamps sit 0.36 deep just behind the nose; tail lamps straddle the tail face, standing
    // 0.03 out of the rear block.
    const double x0 = front ? nose - 0.38 : tail - 0.03, x1 = front ? nose - 0.02 : tail + 0.05;
    const double y0 = front ? belt - 0.22 : belt - 0.3, y1 = front ? belt - 0.02 : belt - 0.08;
    for (double side : {-1.0, 1.0}) {
        addBlock(part, {x0, y0, side * 1.05 - 0.3}, {x1, y1, side * 1.05 + 0.3}, 1.0);
    }
    return part;
}

MeshPart trim()
{
    MeshPart part;
    part.texture = "car_black";
    part.material = finish(0.3);
    addBlock(part, {nose - 0.1, sill, -halfWidth}, {nose + 0.1, sill + 0.2, halfWidth}, 1.0);   // front bumper
    addBlock(part, {tail - 0.1, sill, -halfWidth}, {tail + 0.15, sill + 0.25, halfWidth}, 1.0); // rear bumper
    // Rear wing on two stays.
    addBlock(part, {tail + 0.05, 1.15, -1.4}, {tail + 0.65, 1.22, 1.4}, 1.0);
    for (double side : {-1.0, 1.0}) {
        // Wing stays at z plus or minus 0.9, rising from the belt to the wing's underside at 1.15.
        addBlock(part, {tail + 0.25, belt, side * 0.9 - 0.05}, {tail + 0.4, 1.15, side * 0.9 + 0.05}, 1.0);
        addBlock(part, {1.7, 0.55, side * 1.55 - 0.12}, {1.9, 0.75, side * 1.55 + 0.12}, 1.0); // mirrors
    }
    // Sill skirts between the arches.
    addBlock(part, {rearAxle + archHalf, sill - 0.05, -halfWidth - 0.03},
             {frontAxle - archHalf, sill + 0.1, halfWidth + 0.03}, 1.0);
    return part;
}

} // namespace

fbx::OutputScene makeCarScene(const std::string& textureFolder)
{
    fbx::OutputScene scene;
    scene.nodes.push_back(toSceneNode(body(), "body", textureFolder));
    const char* wheelNames[] = {"wheel_front_left", "wheel_front_right", "wheel_rear_left", "wheel_rear_right"};
    // Each wheel node gets its own call to wheel(), the same mesh built about the origin, told
    // apart only by name.
    for (const char* name : wheelNames) scene.nodes.push_back(toSceneNode(wheel(), name, textureFolder));
    scene.nodes.push_back(toSceneNode(glass(), "glass", textureFolder));
    scene.nodes.push_back(toSceneNode(lights(true), "head_lights", textureFolder));
    scene.nodes.push_back(toSceneNode(lights(false), "tail_lights", textureFolder));
    scene.nodes.push_back(toSceneNode(trim(), "trim", textureFolder));
    return scene;
}

} // namespace world
