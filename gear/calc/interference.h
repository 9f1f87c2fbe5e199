// Theoretical interference at both ends of the path of contact.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear {

// How far, in Z units along the line of action, the wheel's tip reaches from the wheel's
// tangency point, less Z2; the wheel's tip passes the pinion's tangency point T1 when this
// reaches Z1.
double ApproachInterferenceValue(const GearData& g);

// The same for the pinion's tip against the wheel's tangency point T2; compared with Z2.
double RecessInterferenceValue(const GearData& g);

// The wheel's tip reaches T1 or beyond (touching counts).
bool InterferesInApproach(const GearData& g);

// The pinion's tip reaches T2 or beyond (touching counts).
bool InterferesInRecess(const GearData& g);

}  // namespace gear
