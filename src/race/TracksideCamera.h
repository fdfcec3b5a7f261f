// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race (the course) and math; no GL.
#include "math/Vector4.h"
#include "race/CheckpointList.h"

// A trackside camera's place: beside a checkpoint, off the road's edge and above it.
struct TracksideShot {
    int checkpoint = 0;  // the checkpoint it stands by
    Vector4 eye;         // where it films from
};

// The trackside camera filming the car at `car`: cameras stand by every checkpoint, and the
// one nearest the car films, so the picture cuts to the next camera as the car passes
// halfway between two. The course holds at least one checkpoint.
TracksideShot tracksideShot(const CheckpointList& course, const Vector4& car);
