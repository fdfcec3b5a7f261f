// SPDX-License-Identifier: GPL-3.0-or-later
#include "race/GhostFile.h"
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include "platform/files.h"
#include "race/AsideFile.h"
#include "race/TextFile.h"

namespace {

constexpr char magic[] = "RDXGHOST";
constexpr std::size_t magicSize = sizeof magic - 1;
constexpr std::uint32_t version = 1;
constexpr std::size_t floatsPerSample = 40;
constexpr std::size_t sampleBytes = floatsPerSample * 4;

class Writer {
public:
    void u32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
    }
    void i32(int v) { u32(static_cast<std::uint32_t>(v)); }
    void f32(float v)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        u32(bits);
    }
    void f64(double v)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, 8);
        u32(static_cast<std::uint32_t>(bits));
        u32(static_cast<std::uint32_t>(bits >> 32));
    }
    void part(const GhostPart& p)
    {
        for (const float v : {p.position.x, p.position.y, p.position.z}) f32(v);
        for (const float v : {p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w}) f32(v);
    }
    std::string bytes;
};

struct FormatError {
    std::string what;
};

class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}

    std::size_t left() const { return bytes_.size() - at_; }
    void need(std::size_t n, const char* what) const
    {
        if (left() < n) throw FormatError{std::string("the file ends inside ") + what};
    }
    std::uint32_t u32(const char* what)
    {
        need(4, what);
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += 4;
        return v;
    }
    int i32(const char* what) { return static_cast<int>(u32(what)); }
    float f32(const char* what)
    {
        const std::uint32_t bits = u32(what);
        float v = 0.0f;
        std::memcpy(&v, &bits, 4);
        if (!std::isfinite(v)) throw FormatError{std::string(what) + " holds a value that is not a number"};
        return v;
    }
    double f64(const char* what)
    {
        const std::uint64_t low = u32(what);
        const std::uint64_t bits = low | static_cast<std::uint64_t>(u32(what)) << 32;
        double v = 0.0;
        std::memcpy(&v, &bits, 8);
        if (!std::isfinite(v)) throw FormatError{std::string(what) + " is not a number"};
        return v;
    }
    std::string text(std::size_t n, const char* what)
    {
        need(n, what);
        at_ += n;
        return bytes_.substr(at_ - n, n);
    }
    GhostPart part()
    {
        GhostPart p;
        p.position = {f32("a sample"), f32("a sample"), f32("a sample")};
        p.rotation = {f32("a sample"), f32("a sample"), f32("a sample"), f32("a sample")};
        const physics::Quat& q = p.rotation;
        if (std::fabs(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w - 1.0f) > 0.01f) {
            throw FormatError{"a sample's rotation is not of unit length"};
        }
        return p;
    }

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

// A count read from the file, no more than the bytes left can hold at `bytesEach`.
std::size_t readCount(Reader& in, std::size_t bytesEach, const char* what)
{
    const std::uint32_t count = in.u32(what);
    if (count > in.left() / bytesEach) {
        throw FormatError{std::string(what) + " is " + std::to_string(count) + ", more than the file holds"};
    }
    return count;
}

std::vector<int> readCheckpointTimes(Reader& in, int timeMs)
{
    std::vector<int> times(readCount(in, 4, "the checkpoint count"));
    int previous = 0;
    for (int& t : times) {
        t = in.i32("the checkpoint times");
        if (t < previous) throw FormatError{"the checkpoint times are negative or out of order"};
        previous = t;
    }
    if (times.empty() || times.back() != timeMs) throw FormatError{"the last checkpoint time is not the finishing time"};
    return times;
}

GhostSample readSample(Reader& in)
{
    GhostSample s;
    s.chassis = in.part();
    for (GhostPart& wheel : s.wheels) wheel = in.part();
    s.steer = in.f32("a sample");
    for (float& spin : s.spin) spin = in.f32("a sample");
    return s;
}

GhostRun parseGhost(Reader& in)
{
    if (in.text(magicSize, "the header") != magic) throw FormatError{"not a ghost file (the header is wrong)"};
    const std::uint32_t fileVersion = in.u32("the header");
    if (fileVersion != version) {
        throw FormatError{"ghost file version " + std::to_string(fileVersion) + ", this game reads version 1"};
    }
    GhostRun run;
    run.timeMs = in.i32("the header");
    if (run.timeMs <= 0) throw FormatError{"the finishing time is not positive"};
    run.checkpointMs = readCheckpointTimes(in, run.timeMs);
    run.sampleSeconds = in.f64("the sample spacing");
    if (!(run.sampleSeconds >= 0.001 && run.sampleSeconds <= 1.0)) {
        throw FormatError{"the time between samples is not between 1 ms and 1 s"};
    }
    run.firstSampleSeconds = in.f64("the first sample's time");
    if (!(run.firstSampleSeconds >= -1.0 && run.firstSampleSeconds <= 0.0)) {
        throw FormatError{"the first sample's time is not within the second before the start"};
    }
    const std::size_t count = readCount(in, sampleBytes, "the sample count");
    if (count == 0) throw FormatError{"the file holds no samples"};
    if (in.left() != count * sampleBytes) throw FormatError{"the file's size does not match its sample count"};
    run.samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i) run.samples.push_back(readSample(in));
    return run;
}

}  // namespace

bool decodeGhost(const std::string& bytes, GhostRun& run, std::string& fault)
{
    try {
        Reader in(bytes);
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
        fault = path + ": " + fault;
        return false;
    }
    if (run.timeMs != bestMs) {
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
    Writer out;
    out.bytes.append(magic, magicSize);
    out.u32(version);
    out.i32(run.timeMs);
    out.u32(static_cast<std::uint32_t>(run.checkpointMs.size()));
    for (const int t : run.checkpointMs) out.i32(t);
    out.f64(run.sampleSeconds);
    out.f64(run.firstSampleSeconds);
    out.u32(static_cast<std::uint32_t>(run.samples.size()));
    out.bytes.reserve(out.bytes.size() + run.samples.size() * sampleBytes);
    for (const GhostSample& s : run.samples) {
        out.part(s.chassis);
        for (const GhostPart& wheel : s.wheels) out.part(wheel);
        out.f32(s.steer);
        for (const float spin : s.spin) out.f32(spin);
    }
    return out.bytes;
}

std::string loadGhost(const std::string& path, int bestMs, std::size_t checkpointTimes, GhostRun& run)
{
    run = GhostRun{};
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {};
    std::string fault;
    if (readGhost(path, bestMs, checkpointTimes, run, fault)) return {};
    run = GhostRun{};
    std::string error;
    const std::string aside = moveAside(path, error);
    if (aside.empty()) return fault + "; it could not be moved aside (" + error + "), racing without a ghost";
    return fault + "; kept as " + aside + ", racing without a ghost";
}

std::string saveGhost(const std::string& path, const GhostRun& run)
{
    std::string error;
    if (!platform::replaceFile(path, encodeGhost(run), error)) return "ghost not saved: " + error;
    return {};
}
