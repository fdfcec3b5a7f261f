// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "car/CarPictures.h"
#include "pictures/Colour.h"
#include "pictures/Glyphs.h"
#include "random/Noise.h"

namespace world {

namespace {

using Painter = std::function<void(Image&)>;

// Seamless layered noise over the picture: `cells` lattice cells across the first layer.
double layered(const Image& im, int x, int y, int cells, int octaves, std::uint32_t seed)
{
    // x and y are pixel indices. The seed tells the noise layers of one picture apart, and
    // different seeds give unrelated patterns.
    return tiledFractalNoise(x, y, im.width, im.height, cells, octaves, seed);
}

void paintGround(Image& im, const Colour& low, const Colour& high, int cells, std::uint32_t seed, double speckle)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            // `n` picks the colour between low and high. Colour mix clamps t, so n beyond about
            // ±0.83 saturates. A one-octave 64-cell noise then varies brightness by up to
            // `speckle`.
            const double n = layered(im, x, y, cells, 5, seed);
            const double fine = layered(im, x, y, 64, 1, seed + 99);
            put(im, x, y, scaled(mix(low, high, 0.5 + 0.6 * n), 1.0 + speckle * fine));
        }
}

void grass(Image& im)
{
    // The ground painters differ only in colours, cell count (coarse patches at 4, fine grit at 32
    // for gravel), seed and speckle.
    paintGround(im, {0.20, 0.33, 0.10}, {0.42, 0.55, 0.20}, 4, 1, 0.25);
}

void alpine(Image& im)
{
    paintGround(im, {0.30, 0.38, 0.16}, {0.55, 0.56, 0.34}, 4, 2, 0.25);
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            // Where this noise exceeds 0.45, grey stone replaces the grass. The stone is brighter
            // where the noise is stronger: 0.98 at the threshold.
            const double stones = layered(im, x, y, 16, 2, 3);
            if (stones > 0.45) put(im, x, y, scaled({0.55, 0.53, 0.50}, 0.8 + stones * 0.4));
        }
}

void rock(Image& im)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const double n = layered(im, x, y, 4, 5, 4);
            // 1 − |n| exceeds 0.93 only where the noise is within 0.07 of zero. That traces thin
            // winding lines, drawn at 55% brightness as cracks, while elsewhere the fine grain
            // darkens by up to 15%.
            const double crack = 1.0 - std::abs(layered(im, x, y, 8, 3, 5));
            const Colour base = mix({0.36, 0.34, 0.31}, {0.60, 0.57, 0.52}, 0.5 + 0.6 * n);
            put(im, x, y, scaled(base, crack > 0.93 ? 0.55 : 1.0 - 0.15 * layered(im, x, y, 64, 1, 6)));
        }
}

void snow(Image& im)
{
    paintGround(im, {0.80, 0.84, 0.92}, {0.98, 0.98, 1.0}, 4, 7, 0.05);
}

void shore(Image& im)
{
    paintGround(im, {0.45, 0.41, 0.33}, {0.68, 0.63, 0.52}, 8, 8, 0.3);
}

void gravel(Image& im)
{
    paintGround(im, {0.38, 0.35, 0.31}, {0.62, 0.58, 0.52}, 32, 9, 0.5);
}

// Asphalt with white edge lines and a dashed centre line along the picture's height.
void asphalt(Image& im)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            // u and v are pixel centres as fractions of the width and height.
            const double u = (x + 0.5) / im.width, v = (y + 0.5) / im.height;
            const double grain = layered(im, x, y, 64, 2, 10), patches = layered(im, x, y, 4, 3, 11);
            Colour c = scaled({0.27, 0.27, 0.28}, 1.0 + 0.25 * grain + 0.1 * patches);
            // Wheel tracks are a little darker and smoother.
            const double track = std::min(std::abs(u - 0.3), std::abs(u - 0.7));
            if (track < 0.06) c = scaled(c, 0.9);
            // The edge lines lie at u 0.05–0.08 and 0.92–0.95. The centre dash fills the top 40%
            // of each tile, so repeated tiles give dashes with gaps of 60%. Paint replaces the
            // track darkening.
            const bool edge = (u > 0.05 && u < 0.08) || (u > 0.92 && u < 0.95);
            const bool centre = std::abs(u - 0.5) < 0.012 && v < 0.4;
            if (edge || centre) c = scaled({0.88, 0.88, 0.85}, 1.0 + 0.08 * grain);
            put(im, x, y, c);
        }
}

// Rough stone blocks in courses with dark mortar.
void stoneWall(Image& im)
{
    // Four courses of three blocks are laid, with odd courses shifted half a block.
    const int rows = 4, perRow = 3;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const int row = y * rows / im.height;
            const double shift = (row % 2) * 0.5;
            const double fx = std::fmod(x * double(perRow) / im.width + shift, 1.0);
            const double fy = std::fmod(y * double(rows) / im.height, 1.0);
            // Adding row × 7 gives each block its own index, and the tone is noise sampled at
            // scattered points per block. In row 1 at x 0 the position is 0.5, giving block 7.
            const int block = static_cast<int>(x * double(perRow) / im.width + shift) + row * 7;
            const double tone = 0.8 + 0.25 * tiledNoise(block * 0.37, row * 0.61, 0, 12);
            const double n = layered(im, x, y, 16, 3, 13);
            // Mortar covers 3% at each block's ends and 5% at its top and bottom.
            const bool mortar = fx < 0.03 || fx > 0.97 || fy < 0.05 || fy > 0.95;
            put(im, x, y, mortar ? Colour{0.25, 0.24, 0.22} : scaled({0.58, 0.55, 0.50}, tone + 0.15 * n));
        }
}

void bark(Image& im)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            // The noise runs 16 lattice units across but only 2 down, stretching its features into
            // streaks along the height.
            const double streak = tiledNoise(x * 16.0 / im.width, y * 2.0 / im.height, 16, 14);
            const double n = layered(im, x, y, 16, 2, 15);
            put(im, x, y, scaled({0.33, 0.23, 0.15}, 0.8 + 0.35 * streak + 0.1 * n));
        }
}

void needles(Image& im)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const double n = layered(im, x, y, 8, 3, 16), fine = layered(im, x, y, 64, 1, 17);
            put(im, x, y, scaled({0.09, 0.25, 0.12}, 0.85 + 0.35 * n + 0.35 * fine));
        }
}

void planks(Image& im)
{
    const int boards = 8;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            // Eight boards run across the height. With a height of 256, (y·8) % 256 is below 8
            // only at multiples of 32, so each board starts with one dark gap row. Each board uses
            // its own seed, and the grain is stretched along x.
            const int board = y * boards / im.height;
            const double grain = tiledNoise(x * 4.0 / im.width, y * 64.0 / im.height, 4, 18 + board);
            const bool gap = (y * boards) % im.height < boards;
            put(im, x, y, gap ? Colour{0.18, 0.12, 0.07} : scaled({0.55, 0.38, 0.22}, 0.85 + 0.2 * grain));
        }
}

void roofTiles(Image& im)
{
    const int rows = 8;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const int row = y * rows / im.height;
            const double fy = std::fmod(y * double(rows) / im.height, 1.0);
            // Each course has eight tiles, with alternate courses offset by half a tile.
            const double fx = std::fmod(x * 8.0 / im.width + (row % 2) * 0.5, 1.0);
            const double n = layered(im, x, y, 16, 2, 19);
            // Each course lightens from 0.7 to 1.0 toward its lower edge. A 4% strip at each
            // tile's left end is darkened by 0.3 as the joint.
            const double shade = 0.7 + 0.3 * fy - (fx < 0.04 ? 0.3 : 0.0);
            put(im, x, y, scaled({0.50, 0.20, 0.14}, shade + 0.1 * n));
        }
}

// Rough white plaster with one shuttered window in the middle of each tile.
void houseWall(Image& im)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const double u = (x + 0.5) / im.width, v = (y + 0.5) / im.height;
            Colour c = scaled({0.90, 0.87, 0.80}, 0.92 + 0.08 * layered(im, x, y, 32, 2, 20));
            // The window is 28% wide and 40% tall, centred at (0.5, 0.45). The shutters are the
            // 12% bands either side of it, and the bars cross at its centre.
            const bool window = std::abs(u - 0.5) < 0.14 && std::abs(v - 0.45) < 0.2;
            const bool shutter = !window && std::abs(u - 0.5) < 0.26 && std::abs(v - 0.45) < 0.2;
            const bool bar = window && (std::abs(u - 0.5) < 0.01 || std::abs(v - 0.45) < 0.01);
            // The shutter slats alternate shade every three pixel columns. The window is tested
            // after the shutter, and the two never overlap.
            if (shutter) c = scaled({0.20, 0.38, 0.22}, (x / 3) % 2 ? 0.9 : 1.0);
            if (window) c = bar ? Colour{0.85, 0.85, 0.8} : Colour{0.16, 0.2, 0.28};
            put(im, x, y, c);
        }
}

void metal(Image& im)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x)
            put(im, x, y, scaled({0.66, 0.68, 0.70}, 0.9 + 0.1 * layered(im, x, y, 32, 2, 21)));
}

void stripes(Image& im)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            // Stripes run diagonally, each a quarter of the width wide measured along x + y. For
            // 128 pixels that is 32.
            const bool red = ((x + y) * 4 / im.width) % 2 == 0;
            put(im, x, y, red ? Colour{0.8, 0.1, 0.1} : Colour{0.95, 0.95, 0.95});
        }
}

// A red hairpin warning board with white chevrons pointing along u.
void chevrons(Image& im)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const double u = (x + 0.5) / im.width, v = (y + 0.5) / im.height;
            // The fractional part of 3u + 1.2|v − 0.5| bends each stripe into a V about the middle
            // row, giving three white chevrons across u. The top and bottom 6% stay red as a
            // border.
            const double phase = std::fmod(u * 3.0 + std::abs(v - 0.5) * 1.2, 1.0);
            const bool border = v < 0.06 || v > 0.94;
            put(im, x, y, !border && phase < 0.35 ? Colour{0.97, 0.97, 0.97} : Colour{0.8, 0.08, 0.06});
        }
}

void banner(Image& im, const std::string& text, const Colour& ground)
{
    // For a 512 × 128 picture, each glyph cell is 12 pixels. The 7 rows then fill 84 pixels
    // starting at row 22. "START" is 29 columns, which is 348 pixels, starting at x 82.
    const int scale = im.height / 10, width = textColumns(text) * scale;
    const int left = (im.width - width) / 2, top = (im.height - 7 * scale) / 2;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            // Chequered bands along the top and bottom edges.
            const int band = im.height / 10;
            Colour c = ground;
            if (y < band || y >= im.height - band)
                c = ((x / band + y / band) % 2) ? Colour{0.05, 0.05, 0.05} : Colour{0.95, 0.95, 0.95};
            // The x ≥ left and y ≥ top tests are needed because integer division truncates toward
            // zero. Without them, pixels just left of or above the text would map to cell 0.
            if (x >= left && y >= top && textInk(text, (x - left) / scale, (y - top) / scale)) c = {0.98, 0.98, 0.95};
            put(im, x, y, c);
        }
}

void water(Image& im)
{
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const double n = layered(im, x, y, 8, 3, 23);
            put(im, x, y, mix({0.05, 0.18, 0.28}, {0.15, 0.35, 0.45}, 0.5 + 0.6 * n));
        }
}

// An even colour with a faint grain, for parts whose colour the game would otherwise
// replace with white: it draws with colour tracking on, so only pictures give colour.
Painter solid(Colour c)
{
    // The colour is captured by value, so the returned painter can be stored in the recipe table.
    return [c](Image& im) {
        for (int y = 0; y < im.height; ++y)
            for (int x = 0; x < im.width; ++x) put(im, x, y, scaled(c, 0.95 + 0.05 * layered(im, x, y, 8, 1, 24)));
    };
}

// A recipe holds the picture size and the painter that fills it.
struct Recipe {
    int width, height;
    Painter paint;
};

const std::map<std::string, Recipe>& recipes()
{
    // The table is a function-local static, built on the first call and shared afterwards. Its
    // keys are the stems that makeTexture accepts.
    static const std::map<std::string, Recipe> all = {
        {"terrain_grass", {256, 256, grass}},
        {"terrain_alpine", {256, 256, alpine}},
        {"terrain_rock", {256, 256, rock}},
        {"terrain_snow", {256, 256, snow}},
        {"terrain_shore", {256, 256, shore}},
        {"terrain_gravel", {256, 256, gravel}},
        {"road_strasse", {256, 256, asphalt}},
        {"wall_stone", {256, 256, stoneWall}},
        {"tree_bark", {64, 256, bark}},
        {"tree_needles", {256, 256, needles}},
        {"wood_planks", {256, 256, planks}},
        {"roof_tiles", {256, 256, roofTiles}},
        {"house_wall", {256, 256, houseWall}},
        {"metal", {128, 128, metal}},
        {"flag_truss", {128, 128, stripes}},
        {"sign_chevron", {256, 64, chevrons}},
        {"flag_start",
         {512, 128,
          [](Image& im) {
              banner(im, "START", {0.08, 0.25, 0.6});
          }}},
        {"flag_finish",
         {512, 128,
          [](Image& im) {
              banner(im, "ZIEL", {0.7, 0.08, 0.08});
          }}},
        {"car_body", {512, 1024, paintCarBody}},
        {"car_wheel", {256, 128, paintCarWheel}},
        {"car_glass", {256, 256, paintCarGlass}},
        {"lake_wasser", {128, 128, water}},
        {"car_black", {32, 32, solid({0.07, 0.07, 0.08})}},
        {"car_headlight", {32, 32, solid({1.0, 0.97, 0.85})}},
        {"car_taillight", {32, 32, solid({0.85, 0.06, 0.05})}},
    };
    return all;
}

} // namespace

Image makeTexture(const std::string& stem)
{
    const auto it = recipes().find(stem);
    // An unknown stem throws std::runtime_error naming the stem.
    if (it == recipes().end()) throw std::runtime_error("no recipe for the picture " + stem);
    // The image starts opaque black. Every painter defined in this file then writes each pixel
    // through put, with alpha 1.
    Image image(it->second.width, it->second.height);
    it->second.paint(image);
    return image;
}

} // namespace world
