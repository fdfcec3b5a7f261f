// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

class Font;

// The short confirmation text of a command, shown for three seconds after it.
// Depends on platform/clock (when it was shown) and render/Font (drawn with).
class StatusMessage {
public:
    static constexpr double durationMs = 3000.0;

    void show(const std::string& text);
    // The text while it is shown, else empty.
    std::string shownText() const;
    // Draws the shown text, if any, in the middle of the picture.
    void draw(Font& font) const;

private:
    std::string text_;          // the last text shown
    std::int64_t shownAt_ = 0;  // counter reading when it was shown
    bool shown_ = false;        // a text was ever shown
};
