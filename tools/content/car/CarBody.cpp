// SPDX-License-Identifier: GPL-3.0-or-later
#include "car/CarBody.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "car/CarPictures.h"
#include "car/CarShape.h"
#include "mesh/Solids.h"

namespace world {

namespace {

using namespace car;

using Profile = std::vector<std::pair<double, double>>;

// Linear between the (x, value) corners of a profile sorted by x; flat beyond its ends.
double profileAt(const Profile& corners, double x)
{
    if (x <= corners.front().first) return corners.front().second;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const auto& [x0, v0] = corners[i - 1];
        const auto& [x1, v1] = corners[i];
        if (x <= x1) return v0 + (v1 - v0) * (x - x0) / (x1 - x0);
    }
    return corners.back().second;
}

// The top edge along the length: level with the belt under the glass house, the bonnet
// falling to the nose and a rounded edge at the tail.
double topAt(double x)
{
    static const Profile corners = {{tail, belt - 0.15}, {tail + 0.07, belt - 0.04}, {tail + 0.2, belt},
                                    {glassFootFront, belt}, {3.0, belt - 0.03},   {3.8, belt - 0.11},
                                    {4.4, belt - 0.18},     {4.65, belt - 0.25},  {nose, belt - 0.32}};
    return profileAt(corners, x);
}

// The underside: at the sill, a little higher at both ends.
double underAt(double x)
{
    static const Profile corners = {{tail, sill + 0.07}, {tail + 0.25, sill}, {nose - 0.3, sill}, {nose, sill + 0.07}};
    return profileAt(corners, x);
}

// The underside outboard of the wheel wells: arched over each wheel.
double archAt(double x)
{
    double y = underAt(x);
    for (double axle : {frontAxle, rearAxle}) {
        const double dx = x - axle;
        if (std::abs(dx) <= archRadius) y = std::max(y, hubHeight + std::sqrt(archRadius * archRadius - dx * dx));
    }
    return y;
}

// Half the width: flared over the wheels and drawn in toward both ends.
double halfWidthAt(double x)
{
    constexpr double flare = 0.08;
    double w = halfWidth - flare;
    for (double axle : {frontAxle, rearAxle}) {
        const double t = std::min(1.0, std::abs(x - axle));
        w += flare * (1.0 - t * t) * (1.0 - t * t);
    }
    const double toNose = std::max(0.0, 1.0 - (nose - x) / 0.5), toTail = std::max(0.0, 1.0 - (x - tail) / 0.35);
    return w - 0.3 * toNose * toNose - 0.2 * toTail * toTail;
}

// Where cross-sections stand: every quarter unit, and closely round each arch, whose
// sides drop straight from the hub's height to the sill.
std::vector<double> stations()
{
    std::vector<double> xs;
    const int quarters = static_cast<int>(std::lround((nose - tail) / 0.25));
    for (int i = 0; i <= quarters; ++i) {
        const double x = tail + 0.25 * i;
        if (std::abs(x - frontAxle) > archRadius + 0.05 && std::abs(x - rearAxle) > archRadius + 0.05) xs.push_back(x);
    }
    constexpr int archSteps = 14;
    for (double axle : {frontAxle, rearAxle}) {
        for (int k = 0; k <= archSteps; ++k) {
            const double a = std::numbers::pi * (static_cast<double>(k) / archSteps - 0.5);
            xs.push_back(axle + archRadius * std::sin(a));
        }
        xs.push_back(axle - archRadius - 0.002);
        xs.push_back(axle + archRadius + 0.002);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

constexpr std::size_t sectionCorners = 14;
constexpr double wellInside = hubSide - wheelWidth * 0.5 - 0.15; // the wheel wells' inner walls

// The cross-section at x, going round from the middle of the underside over the right
// side, the top and the left side. On each half: underside, the wheel well's inner wall and
// roof (of no size away from the wheels), chamfer, side, shoulder and top.
std::array<Vec3, sectionCorners> crossSection(double x)
{
    const double under = underAt(x), arch = archAt(x), top = topAt(x), w = halfWidthAt(x);
    const double shoulder = top - 0.14, chamfer = std::min(arch + 0.1, shoulder);
    return {Vec3{x, under, 0.0},  {x, under, wellInside},  {x, arch, wellInside},   {x, arch, w - 0.1},
            {x, chamfer, w},      {x, shoulder, w},        {x, top, w - 0.14},      {x, top + 0.03, 0.0},
            {x, top, 0.14 - w},   {x, shoulder, -w},       {x, chamfer, -w},        {x, arch, 0.1 - w},
            {x, arch, -wellInside}, {x, under, -wellInside}};
}

// Whether ring segment j, from corner j to the next, lies under the car.
bool underneath(std::size_t j)
{
    return j <= 2 || j >= sectionCorners - 3;
}

// The shell through the cross-sections, closed at both ends. Its underside, where the
// arches rise over the wheels, is painted dark like wheel wells.
void addShell(MeshPart& part)
{
    const std::vector<double> xs = stations();
    std::vector<std::array<Vec3, sectionCorners>> sections;
    for (double x : xs) sections.push_back(crossSection(x));
    for (std::size_t i = 0; i + 1 < sections.size(); ++i)
        for (std::size_t j = 0; j < sectionCorners; ++j) {
            const std::size_t next = (j + 1) % sectionCorners;
            const Vec3 &a = sections[i][j], &b = sections[i + 1][j];
            const Vec3 &c = sections[i + 1][next], &d = sections[i][next];
            // Lengthwise cross round-the-section points out of the shell.
            const Vec3 n = cross(c - a, d - b);
            if (length(n) < 1e-9) continue;
            // Where a wheel well starts, two corners of a section coincide: a triangle.
            std::vector<Vec3> corners = {a, b};
            if (length(c - b) > 1e-9) corners.push_back(c);
            if (length(d - a) > 1e-9) corners.push_back(d);
            const std::size_t first = part.points.size();
            addFace(part, corners, normalized(n), 1.0);
            if (underneath(j)) paintUnderside(part, first);
            else paintFromBody(part, first);
        }
    // At the ends, away from the wheels, the underside is one straight line: the caps take
    // only its two outer corners.
    const auto cap = [](const std::array<Vec3, sectionCorners>& section) {
        return std::vector<Vec3>(section.begin() + 3, section.end() - 2);
    };
    const std::size_t ends = part.points.size();
    addFace(part, cap(sections.back()), {1.0, 0.0, 0.0}, 1.0);
    addFace(part, cap(sections.front()), {-1.0, 0.0, 0.0}, 1.0);
    paintFromBody(part, ends);
}

} // namespace

Material carFinish(double shine)
{
    Material m;
    m.ambient = {0.5, 0.5, 0.5};
    m.diffuse = {1.0, 1.0, 1.0};
    m.specular = {shine, shine, shine};
    m.shininess = 40.0;
    return m;
}

void paintFromBody(MeshPart& part, std::size_t fromVertex)
{
    for (std::size_t i = fromVertex; i < part.points.size(); ++i)
        part.uvs[i] = bodyUv(bodyViewFacing(part.normals[i]), part.points[i]);
}

void paintUnderside(MeshPart& part, std::size_t fromVertex)
{
    for (std::size_t i = fromVertex; i < part.points.size(); ++i) part.uvs[i] = bodyUv(BodyView::Under, part.points[i]);
}

MeshPart carBody()
{
    MeshPart part;
    part.texture = "car_body";
    part.material = carFinish(0.3);
    addShell(part);
    // The roof overhangs the glass house a little, like a rain gutter.
    const std::size_t roofFrom = part.points.size();
    addBlock(part, {glassTopRear - 0.05, glassTop, -glassTopHalf - 0.04},
             {glassTopFront + 0.05, roof, glassTopHalf + 0.04}, 1.0);
    paintFromBody(part, roofFrom);
    return part;
}

} // namespace world
