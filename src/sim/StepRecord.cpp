// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/StepRecord.h"
#include <array>

namespace {

// The input's switches in the order of RecordedStep::buttons' bits.
std::array<bool*, 7> switches(StepInput& input)
{
    DrivingKeys& k = input.keys;
    return {&k.forward, &k.backward, &k.brake, &k.left, &k.right, &k.reset, &input.freeCameraOn};
}

}  // namespace

RecordedStep recordedStep(const StepInput& input)
{
    // `switches` needs writable pointers, so the const input is copied; the copy is only read.
    StepInput copy = input;
    RecordedStep step;
    const auto bits = switches(copy);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // Switch i sets bit i. For example, forward (bit 0) with right (bit 4) gives 1 | 16 = 17.
        if (*bits[i]) step.buttons |= static_cast<std::uint8_t>(1u << i);
    }
    step.steer = input.keys.steer;
    return step;
}

StepInput stepInputOf(const RecordedStep& step)
{
    StepInput input;
    const auto bits = switches(input);
    // Each bit is read back into the switch at the same index, so the bits round-trip exactly.
    // Steering is copied as it is.
    for (std::size_t i = 0; i < bits.size(); ++i) *bits[i] = (step.buttons >> i & 1u) != 0;
    input.keys.steer = step.steer;
    return input;
}
