// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class btCollisionWorld;

namespace physics {

class Body;

// Advances the wheels of `body` by one substep of `dt` seconds and changes the body's
// velocity by the impulses of their ground contacts.
//
// Each wheel casts a ray from its attach point down the body's -y axis, against the front
// faces of static shapes only (a car on its roof must not find the road from below). The
// suspension is a stiff one-sided contact holding the ground at the ray's tip: the literal
// spring values cannot be integrated at a 1/60 s step with so light a body. Grip along and
// across the rolling direction are constraint rows that share a friction ellipse; the
// tire functions shape the grip over slip around a reference of 2.5 times the normal load.
// Motor torque spins the axle; brake torque is axle friction. All rows are solved together
// with the body's predicted velocity in a few Gauss-Seidel sweeps.
void solveWheels(Body& body, btCollisionWorld& world, float dt);

}  // namespace physics
