// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The highscore file's times, read strictly as the game writes them: the stage's content line
// when there is one, a count, then the times, every line ending CR CR LF. Returns an error naming what is wrong, empty on success.
std::string readWrittenTimes(const std::filesystem::path& file, std::vector<int>& times);

// What must hold once a race is finished: the file holds the times it held before the race
// and exactly one more, sorted ascending, and that one reads as `displayed`, the frozen clock.
// Empty when all hold, else what does not.
std::string checkFinish(const std::filesystem::path& file, const std::vector<int>& before,
                        const std::string& displayed);
