// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

class Font;

// The short confirmation text of a key command, shown for durationMs after the command.
class StatusMessage {
public:
    void init(double durationMs);
    void show(const char* text);
    void draw();

    std::string text;
    std::int64_t shownAt = 0;
    std::int64_t frequency = 0;
    bool visible = false;
    float secondsPerTick = 0.0f;
    double durationMs = 0.0;
    Font* font = nullptr;
};
