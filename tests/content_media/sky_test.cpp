// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <string>
#include "GeneratedData.h"
#include "platform/bmp/bmp.h"

namespace {

// Indexing returns x for axis 0, y for 1 and z for any other value. This lets the seam walk
// address coordinates by axis number.
struct Vec {
    double x, y, z;
    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The sky cube as the game draws it around the viewer (x0 = y0 = z0 = -1, x1 = y1 = z1 = 1):
// per face its file, the axis and side of its plane, and three of its corners with their
// texture coordinates (0, 0), (1, 0) and (0, 1).
struct Face {
    const char* file;
    int axis;
    double side;
    Vec origin, sEnd, tEnd;
};

// All three corners of each face lie on the plane where its axis equals its side. For example,
// front keeps z = 1 while s runs from x = 1 to -1 and t from y = -1 to 1.
const std::array<Face, 6> faces = {{
    {"front", 2, 1, {1, -1, 1}, {-1, -1, 1}, {1, 1, 1}},
    {"back", 2, -1, {-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}},
    {"left", 0, -1, {-1, -1, 1}, {-1, -1, -1}, {-1, 1, 1}},
    {"right", 0, 1, {1, -1, -1}, {1, -1, 1}, {1, 1, -1}},
    {"up", 1, 1, {1, 1, 1}, {-1, 1, 1}, {1, 1, -1}},
    {"down", 1, -1, {1, -1, -1}, {-1, -1, -1}, {1, -1, 1}},
}};

// The six pictures are read once for the whole suite into the static array, indexed like faces,
// and every test reads them from there.
class Sky : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (int i = 0; i < 6; ++i) {
            std::string error;
            auto image = readBmp((sharedData() / "gfx/skybox" / (std::string(faces[i].file) + ".bmp")).string(), error);
            ASSERT_TRUE(image) << faces[i].file << ": " << error;
            pictures[i] = *image;
        }
    }

    // Colour of the sky where the cube point p lies on face f, as the texture maps it.
    static const unsigned char* colourAt(int f, Vec p)
    {
        const Face& face = faces[f];
        const Vec across = face.sEnd - face.origin;
        const Vec up = face.tEnd - face.origin;
        const double s = dot(p - face.origin, across) / dot(across, across);
        const double t = dot(p - face.origin, up) / dot(up, up);
        const BmpImage& image = pictures[f];
        const int column = std::clamp(static_cast<int>(s * image.width), 0, image.width - 1);
        const int row = std::clamp(static_cast<int>(t * image.height), 0, image.height - 1);  // bottom row first
        return &image.pixels[3 * (static_cast<std::size_t>(row) * image.width + column)];
    }

    static inline std::array<BmpImage, 6> pictures;
};

TEST_F(Sky, FacesAreSquareAndMeetWithoutSeams)
{
    for (const BmpImage& picture : pictures) {
        ASSERT_EQ(picture.width, 512);
        ASSERT_EQ(picture.height, 512);
    }
    // A face spans 2 cube units, so one texel is 2/512 units.
    const double texel = 2.0 / 512;
    double worst = 0;
    // Walk along every cube edge just inside both faces that meet there.
    for (int a = 0; a < 6; ++a) {
        for (int b = 0; b < 6; ++b) {
            // Faces on the same axis are opposite each other and share no edge. Every other
            // ordered pair shares one, so each of the 12 edges is walked twice, once from each
            // side.
            if (faces[a].axis == faces[b].axis) continue;
            // The axes are 0, 1 and 2, so the third one is 3 minus the other two; for example,
            // axes 2 and 0 leave 1.
            const int along = 3 - faces[a].axis - faces[b].axis;
            double largest = 0;
            for (double u = -1 + texel; u < 1; u += texel) {
                double onA[3], onB[3];
                onA[faces[a].axis] = faces[a].side;
                // This pulls the sample half a texel back from the shared edge, so on each face it
                // falls in the texel row or column nearest that edge.
                onA[faces[b].axis] = faces[b].side * (1 - texel / 2);
                onA[along] = u;
                onB[faces[b].axis] = faces[b].side;
                onB[faces[a].axis] = faces[a].side * (1 - texel / 2);
                onB[along] = u;
                const unsigned char* colourA = colourAt(a, {onA[0], onA[1], onA[2]});
                const unsigned char* colourB = colourAt(b, {onB[0], onB[1], onB[2]});
                for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(double(colourA[c]) - colourB[c]));
            }
            EXPECT_LT(largest, 24) << faces[a].file << " against " << faces[b].file;
            worst = std::max(worst, largest);
        }
    }
    // If every edge matched exactly, for example on uniformly coloured faces, this check fails.
    EXPECT_GT(worst, 0) << "faces should not be flat";
}

TEST_F(Sky, SunIsLowInTheMinusXDirection)
{
    int brightestFace = -1;
    int best = -1;
    Vec where{};
    for (int f = 0; f < 6; ++f) {
        const BmpImage& image = pictures[f];
        // Only every second row and column is sampled. Only a strictly brighter sum replaces the
        // best, so ties keep the first found, and starting best at -1 makes the first pixel always
        // set where.
        for (int row = 0; row < image.height; row += 2) {
            for (int column = 0; column < image.width; column += 2) {
                const unsigned char* p = &image.pixels[3 * (static_cast<std::size_t>(row) * image.width + column)];
                if (p[0] + p[1] + p[2] <= best) continue;
                best = p[0] + p[1] + p[2];
                brightestFace = f;
                const Face& face = faces[f];
                where = face.origin + (face.sEnd - face.origin) * ((column + 0.5) / image.width) +
                        (face.tEnd - face.origin) * ((row + 0.5) / image.height);
            }
        }
    }
    EXPECT_STREQ(faces[brightestFace].file, "left");
    EXPECT_GT(where.y, 0.0) << "above the horizon";
    EXPECT_LT(where.y, 0.15) << "low in the sky";
    EXPECT_LT(std::abs(where.z), 0.1) << "due -x";
}

}  // namespace
