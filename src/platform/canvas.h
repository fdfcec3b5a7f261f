// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's picture: a fixed-size offscreen frame buffer that every frame is drawn into,
// shown in the window scaled to fit with its shape kept (black bars fill the rest). The
// display mode is never changed, so a full-screen window simply covers the desktop as it is.
// Depends on: platform/display (the open window and its current context, which must offer
// framebuffer objects, GL_ARB_framebuffer_object).
namespace platform {

// Where a picture of pictureWidth x pictureHeight lands in a window of windowWidth x
// windowHeight: as large as fits, same shape, centred. Window pixels, origin lower left.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
Placement placePicture(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

// The picture pixel (origin upper left) under a point of the window in window coordinates,
// as the mouse reports it; outside the picture when the point is on a bar.
struct PicturePoint {
    int x = 0;
    int y = 0;
};
PicturePoint pictureAt(int windowX, int windowY);

// Creates the picture's colour and depth buffers in the current context and makes them the
// target of all drawing and reading. False when the context has no framebuffer objects.
bool openCanvas(int width, int height);

// Releases the buffers; drawing goes to the window again.
void closeCanvas();

// Shows the picture scaled into the window's back buffer as `placement` of the window's
// drawable size says, swaps buffers, and makes the picture the target again.
void presentCanvas();

} // namespace platform
