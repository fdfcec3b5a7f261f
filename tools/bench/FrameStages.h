// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Needs the started game (window, content, simulation).
#include <string>
#include <vector>
#include "app/RenderScene.h"
#include "race/CheckpointList.h"

struct App;

// A fixed chase view along the course: the car put at rest on a checkpoint.
struct CourseView {
    std::string name;
    int checkpoint;  // the car stands here, facing along the course
};

// The start, the approach to the sharpest bend, the run down to the lake, the approach to the finish.
std::vector<CourseView> courseViews(const App& app);

// The checkpoint nearest to `point` (0 on an empty course).
int nearestCheckpoint(const CheckpointList& course, const Vector4& point);

// Puts the car on the view's checkpoint and the car camera behind it.
void showView(App& app, const CourseView& view);

// Milliseconds of one default frame (buffer objects, culling, chase view) from the current view.
struct FrameCost {
    double stageMs[frameStageCount];  // each stage finished before the next starts
    double frameMs;                   // the whole frame without the pauses between stages
    double blurMs;                    // what the motion blur adds to the frame
};

// The least of three batches of about `frames` / 3 frames of each kind, each batch averaged.
FrameCost measureFrame(App& app, int frames);

// The stages' names in the order of FrameStage.
extern const char* const frameStageNames[frameStageCount];
