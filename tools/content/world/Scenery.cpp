#include "world/Scenery.h"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "world/Noise.h"
#include "world/Random.h"
#include "world/Shapes.h"
#include "world/TerrainMesh.h"

namespace world {

namespace {

enum Look { Bark, Needles, Boulder, Posts, Planks, Steel, Plaster, Roof, Chevron, Water };

Material shade(double diffuse, double ambient, double shine = 0.0)
{
    Material m;
    m.ambient = {ambient, ambient, ambient};
    m.diffuse = {diffuse, diffuse, diffuse};
    m.specular = {shine, shine, shine};
    m.shininess = shine > 0.0 ? 30.0 : 0.0;
    return m;
}

// Scenery parts by terrain chunk and look.
class Groups {
public:
    MeshPart& at(const Vec3& where, Look look)
    {
        MeshPart& part = parts_[{terrainChunkOf(where.x, where.z), look}];
        if (part.points.empty()) dress(part, look);
        return part;
    }

    std::vector<MeshPart> take()
    {
        std::vector<MeshPart> out;
        for (auto& entry : parts_) out.push_back(std::move(entry.second));
        return out;
    }

private:
    static void dress(MeshPart& part, Look look)
    {
        static const char* const textures[] = {"tree_bark", "tree_needles", "terrain_rock", "",         "wood_planks",
                                               "metal",     "house_wall",   "roof_tiles",   "sign_chevron", "lake_wasser"};
        part.texture = textures[look];
        part.material = look == Posts ? shade(0.95, 0.7) : look == Steel ? shade(0.8, 0.5, 0.4) : shade(0.85, 0.55);
    }

    std::map<std::pair<int, int>, MeshPart> parts_;
};

Vec3 groundNormal(const Terrain& terrain, double x, double z)
{
    const double e = 3.0;
    return normalized({terrain.height(x - e, z) - terrain.height(x + e, z), 2.0 * e,
                       terrain.height(x, z - e) - terrain.height(x, z + e)});
}

void addFir(Groups& groups, const Vec3& foot, double size, double lean)
{
    const Vec3 up{0.0, 1.0, 0.0};
    addTube(groups.at(foot, Bark), foot - up * 1.0, up * (4.0 * size), 0.35 * size, 0.2 * size, 4, false, 2.0);
    MeshPart& crown = groups.at(foot, Needles);
    const Vec3 tip{lean, 0.0, lean * 0.5};
    addTube(crown, foot + up * (1.8 * size), up * (7.5 * size) + tip, 3.2 * size, 0.0, 6, false, 3.0);
    addTube(crown, foot + up * (5.5 * size), up * (6.5 * size) + tip, 2.2 * size, 0.0, 6, false, 3.0);
}

// Fir forests in patches, denser near the road, none on cliffs, above the tree line or on the shore.
void plantForests(Groups& groups, const Terrain& terrain)
{
    constexpr double spacing = 30.0, reach = 520.0;
    const int count = static_cast<int>(Terrain::size / spacing);
    for (int j = 0; j < count; ++j) {
        for (int i = 0; i < count; ++i) {
            Random random(static_cast<std::uint64_t>(j) * 100003u + static_cast<std::uint64_t>(i) + 7u);
            const double x = Terrain::minX + (i + random.uniform(0.1, 0.9)) * spacing;
            const double z = Terrain::minZ + (j + random.uniform(0.1, 0.9)) * spacing;
            const double far = terrain.roadDistance(x, z);
            if (far > reach) continue;
            const double forest = fractalNoise(x, z, 350.0, 3, 51);
            const double keep = (forest > 0.0 ? 0.75 : 0.12) * (far < 120.0 ? 1.0 : 1.0 - (far - 120.0) / reach);
            if (random.uniform(0.0, 1.0) > keep) continue;
            if (terrain.index().distanceTo(x, z, 30.0) < 17.0) continue;
            const double h = terrain.height(x, z);
            if (h < lake::surface + 25.0 || h > 260.0 + 50.0 * forest) continue;
            if (groundNormal(terrain, x, z).y < 0.8) continue;
            addFir(groups, {x, h, z}, random.uniform(0.75, 1.35), random.uniform(-0.3, 0.3));
        }
    }
}

// A rough boulder: an octahedron split once, its corners pushed in and out.
void addBoulder(MeshPart& part, const Vec3& centre, double size, Random& random)
{
    const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const int faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {0, 4, 3}, {4, 1, 3}, {1, 5, 3}, {5, 0, 3}};
    double stretch[6];
    for (double& s : stretch) s = random.uniform(0.7, 1.2);
    auto corner = [&](const Vec3& dir) {
        Vec3 d = normalized(dir);
        const double k = random.uniform(0.85, 1.1);
        return centre + Vec3{d.x * stretch[0], d.y * 0.7 * stretch[2], d.z * stretch[4]} * (size * k);
    };
    for (const auto& f : faces) {
        const Vec3 a = corner(axes[f[0]]), b = corner(axes[f[1]]), c = corner(axes[f[2]]);
        const Vec3 mids[3] = {corner(axes[f[0]] + axes[f[1]]), corner(axes[f[1]] + axes[f[2]]),
                              corner(axes[f[2]] + axes[f[0]])};
        const Vec3 tris[4][3] = {{a, mids[0], mids[2]}, {mids[0], b, mids[1]}, {mids[2], mids[1], c}, {mids[0], mids[1], mids[2]}};
        for (const auto& t : tris) {
            Vec3 n = normalized(cross(t[1] - t[0], t[2] - t[0]));
            if (dot(n, (t[0] + t[1] + t[2]) * (1.0 / 3.0) - centre) < 0.0) n = -n;
            addFace(part, {t[0], t[1], t[2]}, n, 6.0);
        }
    }
}

void scatterBoulders(Groups& groups, const Course& course, const Terrain& terrain)
{
    Random random(1234);
    for (double d = 30.0; d < course.length(); d += random.uniform(20.0, 70.0)) {
        const RoadSample& s = course.at(d);
        const double side = random.uniform(0.0, 1.0) < 0.5 ? -1.0 : 1.0;
        const Vec3 at = s.centre + s.left * (side * random.uniform(16.0, 90.0));
        if (terrain.index().distanceTo(at.x, at.z, 30.0) < 16.0) continue;
        const double size = random.uniform(0.8, 3.5);
        addBoulder(groups.at(at, Boulder), {at.x, terrain.height(at.x, at.z) + size * 0.2, at.z}, size, random);
    }
}

// White reflector posts on top of both walls.
void plantPosts(Groups& groups, const Course& course)
{
    for (double d = 20.0; d < course.length() - 10.0; d += 40.0) {
        const RoadSample& s = course.at(d);
        for (double side : {1.0, -1.0}) {
            const Vec3 base = s.centre + s.left * (side * (road::vergeOuter + road::wallOuter) * 0.5) +
                              Vec3{0.0, road::wallHeight - 0.15, 0.0};
            addBox(groups.at(base, Posts), base + Vec3{0.0, 0.45, 0.0}, s.forward * 0.12, {0.0, 0.45, 0.0},
                   s.left * 0.12, 1.0);
        }
    }
}

// Boards on the outer wall of every tight bend, facing the road.
void warnHairpins(Groups& groups, const Course& course)
{
    const auto& samples = course.samples;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        const double turn = cross(samples[i - 1].forward, samples[i + 1].forward).y;
        // Every 8th sample of a bend tighter than radius 40.
        if (std::abs(turn) < 2.0 * road::sampleSpacing / 40.0 || i % 8 != 0) continue;
        const RoadSample& s = samples[i];
        const double outer = turn > 0.0 ? -1.0 : 1.0; // a left bend has its outer wall on the right
        const Vec3 inward = s.left * -outer;
        const Vec3 centre = s.centre + s.left * (outer * (road::wallOuter + 0.6)) + Vec3{0.0, road::wallHeight + 1.3, 0.0};
        MeshPart& board = groups.at(centre, Chevron);
        const Vec3 along = s.forward * 2.0, high{0.0, 0.5, 0.0};
        addFace(board, {centre - along - high, centre + along - high, centre + along + high, centre - along + high},
                inward, 1.0);
        // The chevrons point along +u: make u run with the traffic.
        const std::size_t n = board.uvs.size();
        for (std::size_t k = 0; k < 4; ++k) board.uvs[n - 4 + k] = {k == 1 || k == 2 ? 1.0 : 0.0, k >= 2 ? 1.0 : 0.0};
        addTube(groups.at(centre, Steel), centre - high * 3.0 - s.forward * 1.5, high * 2.0, 0.08, 0.08, 4, false, 1.0);
        addTube(groups.at(centre, Steel), centre - high * 3.0 + s.forward * 1.5, high * 2.0, 0.08, 0.08, 4, false, 1.0);
    }
}

// A chalet on a stone-free patch beside the road, its walls reaching into the slope.
void buildChalet(Groups& groups, const Vec3& centre, const Vec3& facing, double scale)
{
    const Vec3 up{0.0, 1.0, 0.0};
    const Vec3 side = cross(up, facing);
    const Vec3 hx = facing * (5.0 * scale), hz = side * (4.0 * scale);
    const double wall = 5.0 * scale, sink = 6.0;
    addBox(groups.at(centre, Plaster), centre + up * ((wall - sink) * 0.5), hx, up * ((wall + sink) * 0.5), hz, 5.0);
    const Vec3 eaveX = hx * 1.15, eaveZ = hz * 1.2;
    const Vec3 top = centre + up * wall;
    const Vec3 ridge = top + up * (3.5 * scale);
    MeshPart& roof = groups.at(centre, Roof);
    for (double s : {1.0, -1.0}) {
        const Vec3 n = normalized(side * (s * 3.5 * scale) + up * (4.8 * scale));
        addFace(roof, {top + eaveZ * s - eaveX, top + eaveZ * s + eaveX, ridge + eaveX, ridge - eaveX}, n, 4.0);
        addFace(groups.at(centre, Planks), {top + hz * s + hx * s, top - hz * s + hx * s, ridge + hx * s},
                facing * s, 3.0);
    }
}

void buildChalets(Groups& groups, const Course& course, const Terrain& terrain)
{
    const double places[][2] = {{1150, 1}, {2050, -1}, {2550, 1}, {4350, -1}, {5100, 1}, {6050, -1}, {6950, 1}, {7700, -1}};
    for (const auto& place : places) {
        const RoadSample& s = course.at(place[0]);
        const Vec3 at = s.centre + s.left * (place[1] * 32.0);
        if (terrain.index().distanceTo(at.x, at.z, 40.0) < 28.0) continue;
        buildChalet(groups, {at.x, terrain.height(at.x, at.z), at.z}, s.forward, 1.0);
    }
}

// Covered tiers on the left of the start straight, facing the road.
void buildGrandstand(Groups& groups, const Course& course)
{
    const RoadSample& s = course.at(course.startDistance + 25.0);
    const Vec3 up{0.0, 1.0, 0.0};
    const Vec3 away = s.left, along = s.forward;
    const Vec3 front = s.centre + away * (road::wallOuter + 2.0);
    constexpr int tiers = 6;
    for (int t = 0; t < tiers; ++t) {
        const Vec3 c = front + away * (1.5 + 2.0 * t) + up * (0.4 * (t + 1) - 1.0);
        addBox(groups.at(front, Planks), c, along * 24.0, up * (0.4 * (t + 1) + 1.0), away * 1.0, 2.0);
    }
    const double roofHeight = 0.8 * tiers + 4.0;
    for (double a : {-24.0, -8.0, 8.0, 24.0}) {
        addTube(groups.at(front, Steel), front + along * a + away * 12.5 - up * 1.0, up * (roofHeight + 1.0), 0.2, 0.2, 6,
                false, 2.0);
        addTube(groups.at(front, Steel), front + along * a + away * 0.5 - up * 1.0, up * (roofHeight - 0.5), 0.2, 0.2, 6,
                false, 2.0);
    }
    addBox(groups.at(front, Steel), front + away * 6.5 + up * roofHeight, along * 25.0, up * 0.15, away * 7.0, 4.0);
    addBox(groups.at(front, Planks), front + away * 13.0 + up * (roofHeight * 0.5 - 1.0), along * 24.0,
           up * (roofHeight * 0.5 + 1.0), away * 0.3, 2.0);
}

// The lake's still surface under the animated water. The game never draws meshes with a
// water picture; they only mark where the water lies.
void markLake(Groups& groups)
{
    const Vec3 up{0.0, 1.0, 0.0};
    const double half = lake::halfSize;
    const Vec3 c{lake::centreX, lake::surface, lake::centreZ};
    addFace(groups.at(c, Water), {c + Vec3{-half, 0.0, -half}, c + Vec3{half, 0.0, -half}, c + Vec3{half, 0.0, half},
                                  c + Vec3{-half, 0.0, half}},
            up, 16.0);
}

} // namespace

std::vector<MeshPart> makeSceneryParts(const Course& course, const Terrain& terrain)
{
    Groups groups;
    plantForests(groups, terrain);
    scatterBoulders(groups, course, terrain);
    plantPosts(groups, course);
    warnHairpins(groups, course);
    buildChalets(groups, course, terrain);
    buildGrandstand(groups, course);
    markLake(groups);
    return groups.take();
}

} // namespace world
