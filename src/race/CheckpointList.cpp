#include "race/CheckpointList.h"
#include <sstream>
#include "race/DataText.h"

namespace {

constexpr int valuesPerLine = 12;

// Splits "a,b,...,l" into twelve numbers; false if there are more, fewer or a non-number.
bool parseCheckpointLine(const std::string& text, float (&values)[valuesPerLine])
{
    std::istringstream fields(text);
    std::string field;
    int n = 0;
    while (std::getline(fields, field, ',')) {
        if (n == valuesPerLine || !parseFloat(field, values[n])) return false;
        ++n;
    }
    return n == valuesPerLine && text.back() != ',';
}

BoundingBox cubeAround(const Vector4& p, float half)
{
    BoundingBox box;
    box.min = Vector4(p.x - half, p.y - half, p.z - half);
    box.max = Vector4(p.x + half, p.y + half, p.z + half);
    return box;
}

} // namespace

bool CheckpointList::load(std::string& error, const std::string& path)
{
    std::vector<DataLine> lines;
    if (!readDataLines(path, lines, error)) return false;
    int fileCount = 0;
    if (lines.empty() || !parseInt(lines[0].text, fileCount)) {
        error = path + ": the first line must be the number of checkpoints";
        return false;
    }
    const int lineCount = static_cast<int>(lines.size()) - 1;
    if (fileCount != lineCount) {
        error = path + ": says " + std::to_string(fileCount) + " checkpoints but has " +
                std::to_string(lineCount) + " checkpoint lines";
        return false;
    }
    if (fileCount < 2) {
        error = path + ": the race needs at least 2 checkpoints, the file has " + std::to_string(fileCount);
        return false;
    }

    CheckpointList fresh;
    for (int i = 1; i <= lineCount; ++i) {
        float v[valuesPerLine];
        if (!parseCheckpointLine(lines[i].text, v)) {
            error = path + ": line " + std::to_string(lines[i].number) + " is not twelve comma-separated numbers";
            return false;
        }
        fresh.positions.emplace_back(v[0], v[1], v[2]);
        fresh.column0.emplace_back(v[3], v[4], v[5]);
        fresh.column1.emplace_back(v[6], v[7], v[8]);
        fresh.column2.emplace_back(v[9], v[10], v[11]);
        fresh.boxes.push_back(cubeAround(fresh.positions.back(), halfSize));
    }
    fresh.count = fileCount;
    fresh.passed.assign(fileCount, false);
    *this = std::move(fresh);
    return true;
}

void CheckpointList::test(const Vector4& point)
{
    for (int i = 0; i < count; ++i) {
        if (!passed[i]) {
            if (boxes[i].contains(point)) {
                passed[i] = true;
                lastPassed = i;
            }
            return;
        }
    }
}

Vector4 CheckpointList::positionAt(int index) const
{
    return positions[index];
}

Orientation CheckpointList::orientationAt(int index) const
{
    const Vector4* columns[3] = {&column0[index], &column1[index], &column2[index]};
    Orientation o{};
    for (int c = 0; c < 3; ++c) {
        o.m[0][c] = columns[c]->x;
        o.m[1][c] = columns[c]->y;
        o.m[2][c] = columns[c]->z;
    }
    return o;
}
