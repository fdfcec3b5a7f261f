// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Depends on race/CheckpointList and math; draws with GL.
#include <optional>
#include <vector>
#include "math/Vector4.h"

class CheckpointList;

// A point of the map, in pixels of the 1024 x 768 picture.
struct MapPoint {
    float x, y;
};

// The course seen from above (east right, north up), fitted into a box in the lower left corner
// of the picture, once for the whole game.
struct CourseMap {
    std::vector<MapPoint> line;  // the checkpoints in course order: the car's start, the start line, ..., the finish
    MapPoint origin{};           // where world x = z = 0 lies
    float scale = 0.0f;          // pixels per world unit
};

// The map of a course of at least two checkpoints.
CourseMap makeCourseMap(const CheckpointList& course);

// Where a world point lies on the map.
MapPoint mapPoint(const CourseMap& map, const Vector4& world);

// What moves on the map.
struct MapMarks {
    Vector4 car;                  // the car's world position
    Vector4 carForward;           // the car's forward axis in the world
    std::optional<Vector4> ghost; // the best run's car, when it is shown
};

// The map on a dark panel: the course's line, the start line in green and the finish in red,
// the ghost as a pale dot and the car as a yellow arrowhead pointing its way.
void drawCourseMap(const CourseMap& map, const MapMarks& marks);
