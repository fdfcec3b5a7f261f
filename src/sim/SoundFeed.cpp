// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SoundFeed.h"
#include "physics/PoseVectors.h"

namespace {

// A bend's side and grade, in the form the co-driver's words are chosen from.
BendCall callOf(const Bend& bend) { return BendCall{bend.left, bend.grade}; }


// The bend the sign shows, and the next one when it follows straight on.
void addPaceCall(const Simulation& sim, const PaceNotes& notes, CarSounds& sounds)
{
    const physics::Body& chassis = *sim.physics().chassis;
    const float at = notes.distanceAlong(sim.course(), toVector(chassis.pose().position));
    const Bend* bend = notes.nextBend(at, toVector(chassis.linearVelocity()).length());
    if (bend == nullptr) return;
    const std::vector<Bend>& bends = notes.bends();
    // The bend's index in `bends()` is its pointer's offset into that vector, and it becomes the
    // `callNumber` the co-driver uses to tell one bend's call from another.
    const auto number = static_cast<std::size_t>(bend - bends.data());
    sounds.callNumber = static_cast<int>(number);
    sounds.call = callOf(*bend);
    // The next bend is chained only if it exists and starts less than `intoGap` after this one
    // ends: a bend ending at 500 with the next starting at 560 leaves a gap of 60 < 80, so the
    // call becomes "… into …".
    if (number + 1 < bends.size() && bends[number + 1].start - bend->end < intoGap) {
        sounds.into = true;
        sounds.then = callOf(bends[number + 1]);
    }
}

} // namespace

CarSounds carSoundsOf(const Simulation& sim, const PaceNotes& notes, float throttle)
{
    const PhysicsWorld& world = sim.physics();
    const physics::Body& chassis = *world.chassis;
    CarSounds sounds;
    sounds.throttle = throttle;
    const physics::Vec3 velocity = chassis.linearVelocity();
    sounds.speed = toVector(velocity).length();
    sounds.verticalSpeed = velocity.y;
    // Dividing the contact impulse by the mass turns it into the speed change the walls gave the
    // chassis.
    sounds.wallContact = chassis.contactImpulse() / chassis.mass();
    for (const physics::Wheel* wheel : world.wheels()) {
        sounds.wheelSpin += wheel->axleSpeed() / 4.0f;  // every wheel is driven
        // A wheel in the air still adds to the spin, but not to the slip or the ground counts.
        if (wheel->ground() == nullptr) continue;
        ++sounds.wheelsOnGround;
        sounds.tyreSlip += wheel->slipSpeed();
        // Any ground other than the track actor counts as the verge.
        if (wheel->ground() != world.trackActor) ++sounds.wheelsOffRoad;
    }
    // With no bend ahead, `callNumber` stays -1 and `into` stays false.
    addPaceCall(sim, notes, sounds);
    return sounds;
}
