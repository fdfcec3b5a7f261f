#pragma once
#include <string>
#include <string_view>
#include <vector>

// The game's small text data files (checkpoints, highscores): numbers, one record a line.
// Line ends may be LF, CR LF or CR CR LF; blank lines are skipped, as the readers always did.

// One non-blank line with its 1-based number in the file, for error messages.
struct DataLine {
    int number = 0;
    std::string text;
};

// Reads the file's non-blank lines. On failure returns false with error "<path>: <reason>".
bool readDataLines(const std::string& path, std::vector<DataLine>& lines, std::string& error);

// Whole-field decimal parses: surrounding whitespace and a leading '+' are allowed, nothing else.
bool parseInt(std::string_view text, int& value);
// As parseInt; infinities and not-a-number are rejected.
bool parseFloat(std::string_view text, float& value);
