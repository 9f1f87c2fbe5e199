// Safety factors of a rated pair against pitting and tooth-root bending.
#pragma once

#include <cmath>

#include "gear/calc/gear_data.h"

namespace gear {

// The admissible powers are those at the endurance limits, so the ratio of an admissible
// power to the transmitted one is the safety on the load. Contact stress grows with the
// square root of the load, so the safety on the stress against pitting is the square root
// of that ratio; the root stress grows with the load itself.
inline double PittingSafety(const GearData& g, double PadmH) { return std::sqrt(PadmH / g.Ptrans); }
inline double BendingSafety(const GearData& g, double PadmF) { return PadmF / g.Ptrans; }

// Csecu asks for Csecu times the transmitted power, a safety of Csecu on the load: that is
// sqrt(Csecu) on the contact stress and Csecu on the root stress, the same demand the
// admissible-power verdicts make.
inline double RequiredPittingSafety(const GearData& g) { return std::sqrt(g.Csecu); }
inline double RequiredBendingSafety(const GearData& g) { return g.Csecu; }

// The verdicts, true when the gear carries Csecu times the transmitted power; each is
// written as the admissible-power verdict is, so that the two pages never disagree.
inline bool PittingSafe(const GearData& g, double PadmH) { return !(g.Csecu * g.Ptrans > PadmH); }
inline bool BendingSafe(const GearData& g, double PadmF) { return !(g.Csecu * g.Ptrans > PadmF); }

}  // namespace gear
