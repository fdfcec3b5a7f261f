// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/VerifyRunFile.h"
#include "content/Stage.h"
#include "race/GhostFile.h"
#include "race/RaceClock.h"
#include "race/TextFile.h"
#include "sim/ProveRun.h"
#include "sim/StageSimulation.h"

namespace {

// A run of an hour holds some 200 MB of samples; nothing larger is read.
constexpr std::size_t largestRunFile = std::size_t{256} << 20;

Verdict refused(const std::string& path, const std::string& why) { return Verdict{false, path + ": " + why}; }

// The run's stage as installed, checked against the content the run names.
const Stage* installedStage(const RunProof& proof, std::string& why)
{
    // A stage name that is not in the stage table is refused before anything is hashed.
    const Stage* stage = findStage(proof.stage);
    if (stage == nullptr) {
        why = "the stage \"" + proof.stage + "\" is not installed";
        return nullptr;
    }
    // `stageContentHash` writes its own failure into `why` and returns an empty string, which ends
    // the check here.
    const std::string hash = stageContentHash(stagePaths(*stage), why);
    if (hash.empty()) return nullptr;
    // The hash of the installed files must equal the one recorded in the run, or the replay could
    // not match.
    if (hash != proof.contentHash) {
        why = "the run was raced on other content of " + proof.stage + " (" + proof.contentHash +
              ") than is installed (" + hash + ")";
        return nullptr;
    }
    return stage;
}

}  // namespace

Verdict verifyRunFile(const std::string& path, const std::string& gameVersion)
{
    std::string bytes, error;
    // A read failure is returned as `readTextFile` worded it, without `refused`'s path prefix.
    if (!readTextFile(path, bytes, error, largestRunFile)) return Verdict{false, error};
    GhostRun run;
    if (!decodeGhost(bytes, run, error)) return refused(path, error);
    // A run without a proof holds no inputs to race again.
    if (!run.proof) return refused(path, noInputs);
    const Stage* stage = installedStage(*run.proof, error);
    if (stage == nullptr) return refused(path, error);
    // Every call builds a fresh simulation, so each replay starts from a fresh start's state.
    std::unique_ptr<Simulation> sim = loadStageSimulation(*stage, gameVersion, error);
    if (!sim) return refused(path, error);
    // `proveRun` returns an empty string when the replay matches; any other text is the fault.
    if (const std::string fault = proveRun(*sim, run); !fault.empty()) return refused(path, fault);
    return Verdict{true, run.proof->stage + " " + clockText(run.timeMs) + " proven"};
}
