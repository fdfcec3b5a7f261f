// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "content_media/GeneratedData.h"
#include "race/GhostFile.h"
#include "race/RaceClock.h"
#include "sim/ProveRun.h"
#include "sim/StageSimulation.h"
#include "sim/VerifyRunFile.h"
#include "Driver.h"

namespace {

namespace fs = std::filesystem;

// For the test's length the working folder is the one beside the shared data, from which the
// game's "../bin/..." paths reach it.
class InRunFolder {
public:
    InRunFolder() : previous_(fs::current_path()) { fs::current_path(sharedData().parent_path() / "run"); }
    ~InRunFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

std::unique_ptr<Simulation> stageSimulation()
{
    std::string error;
    std::unique_ptr<Simulation> sim = loadStageSimulation(stages[0], "test", error);
    EXPECT_TRUE(sim) << error;
    return sim;
}

// A new race driven to the finish by the autopilot's driver, deciding before every step.
GhostRun autopilotRace(Simulation& sim)
{
    sim.newRace();
    Driver driver(sim.course());
    StepInput input;
    while (!sim.race().finished && sim.time() < 400.0) sim.runFrame(1, input, &driver);
    return sim.recording();
}

fs::path runFile(const char* name)
{
    return fs::path(testing::TempDir()) / ("rallodex-proof-" + std::to_string(getpid()) + "-" + name);
}

// The sample the car was in a second before the run passed its timed checkpoint `index`.
GhostSample& sampleBefore(GhostRun& run, std::size_t index)
{
    const double seconds = run.checkpointMs[index] / 1000.0 - 1.0;
    return run.samples[static_cast<std::size_t>((seconds - run.firstSampleSeconds) / run.sampleSeconds)];
}

}  // namespace

// The autopilot's race on the stage is proven by a fresh simulation through the game's own
// --verify, and races started again in the same simulation are that race to the last bit:
// a new race leaves nothing of the last one behind (contacts, caches, wheels, clocks).
TEST(ProvenRuns, TheAutopilotsRunIsProvenAndEveryRestartedRaceIsTheSameRace)
{
    InRunFolder here;
    const std::unique_ptr<Simulation> sim = stageSimulation();
    ASSERT_TRUE(sim);
    const GhostRun first = autopilotRace(*sim);
    ASSERT_TRUE(sim->race().finished) << "after checkpoint " << sim->course().lastPassed;
    ASSERT_TRUE(first.proof);
    EXPECT_EQ(first.proof->stage, "alpine");
    for (int race = 2; race <= 4; ++race) {
        EXPECT_EQ(encodeGhost(autopilotRace(*sim)), encodeGhost(first)) << "race " << race << " of the session";
    }
    const fs::path file = runFile("autopilot.rdx");
    ASSERT_EQ(saveRun(file.string(), first, "run"), "");
    const Verdict verdict = verifyRunFile(file.string(), "test");
    EXPECT_TRUE(verdict.proven);
    EXPECT_EQ(verdict.line, "alpine " + clockText(first.timeMs) + " proven");
    fs::remove(file);
}

// A run edited by hand is refused with one line naming the first checkpoint that differs, or
// why it cannot be raced again at all.
TEST(ProvenRuns, ARunEditedByHandIsRefusedAtTheCheckpointItChanges)
{
    InRunFolder here;
    const std::unique_ptr<Simulation> sim = stageSimulation();
    ASSERT_TRUE(sim);
    const GhostRun raced = autopilotRace(*sim);
    ASSERT_TRUE(sim->race().finished);
    const std::size_t middle = raced.checkpointMs.size() / 2;  // timed checkpoint `middle` is checkpoint middle + 2
    const std::string atMiddle = "checkpoint " + std::to_string(middle + 2) + " differs";
    const std::string atFinish = "checkpoint " + std::to_string(sim->course().count - 1) + " differs";
    struct Case {
        const char* what;
        std::function<void(GhostRun&)> edit;
        std::string says;
    };
    const std::vector<Case> raceAgain = {
        {"a checkpoint's time", [&](GhostRun& r) { r.checkpointMs[middle] -= 1; }, atMiddle},
        {"the finishing time", [](GhostRun& r) { r.timeMs = --r.checkpointMs.back(); }, atFinish},
        {"a pose", [&](GhostRun& r) { sampleBefore(r, middle).chassis.position.y += 0.001f; }, atMiddle + ": the car's pose"},
        {"an input",
         [&](GhostRun& r) {
             // The step that ended in the sample a second before the checkpoint.
             const std::size_t sample = static_cast<std::size_t>(&sampleBefore(r, middle) - r.samples.data());
             r.proof->steps[r.proof->steps.size() - r.samples.size() + sample].buttons ^= 1u << 2;  // the brake
         },
         atMiddle},
        {"a step after the finish", [](GhostRun& r) { r.proof->steps.push_back(r.proof->steps.back()); },
         atFinish + ": the run goes on 1 steps after"},
    };
    for (const Case& c : raceAgain) {
        SCOPED_TRACE(c.what);
        GhostRun edited = raced;
        c.edit(edited);
        const std::string fault = proveRun(*sim, edited);
        EXPECT_EQ(fault.substr(0, c.says.size()), c.says) << fault;
    }
    const std::vector<Case> notRaced = {
        {"the stage", [](GhostRun& r) { r.proof->stage = "nowhere"; }, "the stage \"nowhere\" is not installed"},
        {"the content", [](GhostRun& r) { r.proof->contentHash = "0123456789abcdef"; }, "the run was raced on other content"},
        {"no inputs", [](GhostRun& r) { r.proof.reset(); }, noInputs},
    };
    const fs::path file = runFile("edited.rdx");
    for (const Case& c : notRaced) {
        SCOPED_TRACE(c.what);
        GhostRun edited = raced;
        c.edit(edited);
        ASSERT_EQ(saveRun(file.string(), edited, "run"), "");
        const Verdict verdict = verifyRunFile(file.string(), "test");
        EXPECT_FALSE(verdict.proven);
        EXPECT_EQ(verdict.line.substr(0, file.string().size() + 2 + c.says.size()), file.string() + ": " + c.says)
            << verdict.line;
    }
    fs::remove(file);
}
