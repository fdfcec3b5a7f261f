// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/GhostFile.h"
#include <cmath>
#include <cstdint>
#include <filesystem>
#include "platform/files.h"
#include "race/AsideFile.h"
#include "race/ByteFields.h"
#include "race/TextFile.h"

namespace {

constexpr char magic[] = "RDXGHOST";
// The terminating NUL is not counted, so the header is 8 bytes.
constexpr std::size_t magicSize = sizeof magic - 1;
constexpr std::uint32_t firstVersion = 1;  // no inputs: shown as a ghost, never proven
constexpr std::uint32_t version = 2;
// 40 floats is seven for the chassis, seven for each of four wheels, one steer and four spins.
// That gives 160 bytes a sample.
constexpr std::size_t floatsPerSample = 40;
constexpr std::size_t sampleBytes = floatsPerSample * 4;
// One u8 of buttons and one f32 of steering.
constexpr std::size_t stepBytes = 5;
// This limit applies to the stage name, the content hash and the game version alike.
constexpr std::size_t longestName = 64;

void writePart(ByteWriter& out, const GhostPart& p)
{
    // Position xyz, then rotation xyzw: seven floats in the order readPart reads them.
    for (const float v : {p.position.x, p.position.y, p.position.z}) out.f32(v);
    for (const float v : {p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w}) out.f32(v);
}

void writeProof(ByteWriter& out, const RunProof& proof)
{
    out.text(proof.stage);
    out.text(proof.contentHash);
    out.text(proof.gameVersion);
    out.u32(static_cast<std::uint32_t>(proof.steps.size()));
    for (const RecordedStep& step : proof.steps) {
        out.u8(step.buttons);
        out.f32(step.steer);
    }
}

GhostPart readPart(ByteReader& in)
{
    GhostPart p;
    p.position = {in.f32("a sample"), in.f32("a sample"), in.f32("a sample")};
    p.rotation = {in.f32("a sample"), in.f32("a sample"), in.f32("a sample"), in.f32("a sample")};
    const physics::Quat& q = p.rotation;
    // The tolerance is on the squared length, so a quaternion with squared length 1.02 is
    // rejected.
    if (std::fabs(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w - 1.0f) > 0.01f) {
        throw FormatError{"a sample's rotation is not of unit length"};
    }
    return p;
}

std::vector<int> readCheckpointTimes(ByteReader& in, int timeMs)
{
    // The count is bounded by the bytes left before the vector is sized, so a huge count cannot
    // allocate beyond the file.
    std::vector<int> times(in.count(4, "the checkpoint count"));
    int previous = 0;
    for (int& t : times) {
        t = in.i32("the checkpoint times");
        // previous starts at 0, so the first time must not be negative. Equal neighbouring times
        // are allowed.
        if (t < previous) throw FormatError{"the checkpoint times are negative or out of order"};
        previous = t;
    }
    // An empty list is rejected because its last time cannot be the finishing time.
    if (times.empty() || times.back() != timeMs) throw FormatError{"the last checkpoint time is not the finishing time"};
    return times;
}

GhostSample readSample(ByteReader& in)
{
    GhostSample s;
    s.chassis = readPart(in);
    for (GhostPart& wheel : s.wheels) wheel = readPart(in);
    s.steer = in.f32("a sample");
    for (float& spin : s.spin) spin = in.f32("a sample");
    return s;
}

// The content hash: 16 hexadecimal digits.
bool isContentHash(const std::string& text)
{
    // Only lowercase hexadecimal digits are accepted.
    return text.size() == 16 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

RunProof readProof(ByteReader& in)
{
    RunProof proof;
    proof.stage = in.text(longestName, "the stage's name");
    if (proof.stage.empty()) throw FormatError{"the stage's name is empty"};
    proof.contentHash = in.text(longestName, "the content hash");
    if (!isContentHash(proof.contentHash)) throw FormatError{"the content hash is not 16 hexadecimal digits"};
    proof.gameVersion = in.text(longestName, "the game's version");
    proof.steps.resize(in.count(stepBytes, "the step count"));
    for (RecordedStep& step : proof.steps) {
        step.buttons = in.u8("the steps");
        // ~0x7f leaves only bit 7, so a step with bit 7 set is rejected.
        if ((step.buttons & ~recordedButtons) != 0) throw FormatError{"a step holds keys the game does not have"};
        step.steer = in.f32("the steps");
        if (std::fabs(step.steer) > 1.0f) throw FormatError{"a step's steering is outside -1 to 1"};
    }
    return proof;
}

GhostRun parseGhost(ByteReader& in)
{
    if (in.raw(magicSize, "the header") != magic) throw FormatError{"not a ghost file (the header is wrong)"};
    const std::uint32_t fileVersion = in.u32("the header");
    if (fileVersion != version && fileVersion != firstVersion) {
        throw FormatError{"ghost file version " + std::to_string(fileVersion) + ", this game reads versions 1 and 2"};
    }
    GhostRun run;
    run.timeMs = in.i32("the header");
    if (run.timeMs <= 0) throw FormatError{"the finishing time is not positive"};
    run.checkpointMs = readCheckpointTimes(in, run.timeMs);
    // Only version 2 carries a proof. Version 1 goes straight on to the sample spacing.
    if (fileVersion == version) run.proof = readProof(in);
    run.sampleSeconds = in.f64("the sample spacing");
    // Both limits are inclusive: exactly 1 ms and exactly 1 s are accepted.
    if (!(run.sampleSeconds >= 0.001 && run.sampleSeconds <= 1.0)) {
        throw FormatError{"the time between samples is not between 1 ms and 1 s"};
    }
    run.firstSampleSeconds = in.f64("the first sample's time");
    if (!(run.firstSampleSeconds >= -1.0 && run.firstSampleSeconds <= 0.0)) {
        throw FormatError{"the first sample's time is not within the second before the start"};
    }
    const std::size_t count = in.count(sampleBytes, "the sample count");
    if (count == 0) throw FormatError{"the file holds no samples"};
    // The samples must fill the rest exactly, so trailing bytes are rejected. Three samples need
    // exactly 480 bytes left.
    if (in.left() != count * sampleBytes) throw FormatError{"the file's size does not match its sample count"};
    // At most one sample more than there are steps: 100 steps allow up to 101 samples.
    if (run.proof && run.proof->steps.size() + 1 < count) throw FormatError{"the file holds more samples than steps"};
    run.samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i) run.samples.push_back(readSample(in));
    return run;
}

}  // namespace

bool decodeGhost(const std::string& bytes, GhostRun& run, std::string& fault)
{
    try {
        ByteReader in(bytes);
        // run is assigned only when parseGhost returns, so a thrown FormatError leaves it as it
        // was.
        run = parseGhost(in);
        return true;
    } catch (const FormatError& error) {
        fault = error.what;
        return false;
    }
}

namespace {

// Reads the file for the best time `bestMs` on a course of `checkpointTimes` timed checkpoints;
// on any fault returns false with a one-line reason naming it.
bool readGhost(const std::string& path, int bestMs, std::size_t checkpointTimes, GhostRun& run, std::string& fault)
{
    std::string bytes;
    if (!readTextFile(path, bytes, fault)) return false;
    if (!decodeGhost(bytes, run, fault)) {
        // decodeGhost's reason does not name the file, so the path is added here.
        fault = path + ": " + fault;
        return false;
    }
    // A negative bestMs skips the time check; loadLastRun passes -1.
    if (bestMs >= 0 && run.timeMs != bestMs) {
        fault = path + ": the ghost's time " + std::to_string(run.timeMs) + " ms is not the best time in the highscores";
        return false;
    }
    if (run.checkpointMs.size() != checkpointTimes) {
        fault = path + ": the ghost has " + std::to_string(run.checkpointMs.size()) + " checkpoint times, the course " +
                std::to_string(checkpointTimes);
        return false;
    }
    return true;
}

}  // namespace

std::string encodeGhost(const GhostRun& run)
{
    ByteWriter out;
    out.bytes.append(magic, magicSize);
    // The version follows whether a proof is present, matching what parseGhost expects after the
    // checkpoint times.
    out.u32(run.proof ? version : firstVersion);
    out.i32(run.timeMs);
    out.u32(static_cast<std::uint32_t>(run.checkpointMs.size()));
    for (const int t : run.checkpointMs) out.i32(t);
    if (run.proof) writeProof(out, *run.proof);
    out.f64(run.sampleSeconds);
    out.f64(run.firstSampleSeconds);
    out.u32(static_cast<std::uint32_t>(run.samples.size()));
    out.bytes.reserve(out.bytes.size() + run.samples.size() * sampleBytes);
    for (const GhostSample& s : run.samples) {
        writePart(out, s.chassis);
        for (const GhostPart& wheel : s.wheels) writePart(out, wheel);
        out.f32(s.steer);
        for (const float spin : s.spin) out.f32(spin);
    }
    return out.bytes;
}

std::string loadGhost(const std::string& path, int bestMs, std::size_t checkpointTimes, GhostRun& run)
{
    // Clearing first means every return leaves either a fully read run or an empty one.
    run = GhostRun{};
    std::error_code ec;
    // symlink_status looks at the path itself, not at a link's target. With ec, a failed check
    // gives a status that exists() treats as no file, so it returns silently.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};
    std::string fault;
    if (readGhost(path, bestMs, checkpointTimes, run, fault)) return {};
    // readGhost may have filled run before a later check failed, so it is cleared again.
    run = GhostRun{};
    std::string error;
    const std::string aside = moveAside(path, error);
    // moveAside reports failure with an empty name and its reason in error.
    if (aside.empty()) return fault + "; it could not be moved aside (" + error + "), racing without a ghost";
    return fault + "; kept as " + aside + ", racing without a ghost";
}

std::string loadLastRun(const std::string& path, std::size_t checkpointTimes, GhostRun& run)
{
    run = GhostRun{};
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};
    std::string fault;
    // -1 skips the best-time check, so a last run of any time is accepted.
    if (readGhost(path, -1, checkpointTimes, run, fault)) return {};
    run = GhostRun{};
    std::string error;
    const std::string aside = moveAside(path, error);
    if (aside.empty()) return fault + "; it could not be moved aside (" + error + ")";
    return fault + "; kept as " + aside;
}

std::string saveRun(const std::string& path, const GhostRun& run, const char* what)
{
    std::string error;
    // The whole file is encoded in memory before replaceFile is called.
    if (!platform::replaceFile(path, encodeGhost(run), error)) return std::string(what) + " not saved: " + error;
    return {};
}
