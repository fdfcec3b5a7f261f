// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Needs the game window's GL context current.

// Milliseconds one full-screen layer of a 256 x 256 mipmapped texture costs this machine at
// 1024 x 768 with trilinear filtering and the depth test on: the unit the frame's stages are
// measured in, so that the figures compare across machines and loads. With `cell` pixels, the
// same layer is drawn as triangles filling square cells that wide: what a picture made of
// small triangles costs this machine beyond its pixels.
double fillUnitMs(int cell = 0);
