#pragma once
// Needs the game window's GL context current.

// Milliseconds one full-screen layer of a 256 x 256 mipmapped texture costs this machine at
// 1024 x 768 with trilinear filtering and the depth test on: the unit the frame's stages are
// measured in, so that the figures compare across machines and loads.
double fillUnitMs();
