// The geometry dialogue, and the geometry questions it shares with the power dialogue.
#pragma once

#include "gear/calc/gear_data.h"
#include "toolkit/program_identity.h"

namespace gear {

// Asks the geometry inputs with the values of geo.don as defaults, pass after pass until
// one is confirmed, then writes geo.don. A pass for which a result of the geometry pages is
// not finite is refused before the confirmation, so geo.don never holds one. The
// optimiser's form asks u instead of Z2 and has no centre distance and no proposal of
// shifts. Throws platform::FileError.
void GeometryEntry(GearData& g, toolkit::Program program);

// The two dialogues that ask the geometry, whose texts differ in a few details.
enum class GeometryDialogue { Geometry, Power };

// The geometry questions of one pass, from Z1 to N1. Each field is refused where it is
// typed when it alone makes the geometry meaningless; when the fields together still fail
// CheckGeometryInput, the message is shown and the questions run again with the typed
// values as defaults.
void AskGeometryFields(GearData& g, toolkit::Program program, GeometryDialogue dialogue);

}  // namespace gear
