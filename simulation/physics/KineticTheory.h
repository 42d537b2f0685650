#pragma once

// What kinetic theory expects of the gas, one header per subject; the
// derivations are in docs/physics.md, "Formulas of the code".
#include "CollisionTheory.h"  // mean free time, contacts the frame step sees
#include "DecayTheory.h"      // the decay constant, refined step by step
#include "Effusion.h"         // escape rate, the two volumes' exchange, cooling
#include "TelegraphTheory.h"  // the telegraph's switching rate
#include "VelocityLaws.h"     // the start's law and Maxwell's, their moments
#include "VesselRoom.h"       // the room the vessel leaves for the centres
