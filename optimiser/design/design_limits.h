// The hard limits of the exact design search: which designs the user can build at all.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "gear/calc/gear_data.h"

namespace optimiser {

// Adding a limit: its place in this enum (the order designs are checked in), its words in
// limitText, its test in geometryLimit or in the searches' design steps, and the same test in
// the plain enumeration's reference (tests/support/design_limits_reference.h): the test that
// the searches equal that enumeration is what keeps a new limit safe.
//
// The limits in the order a design is checked against them; a design that fails several
// counts against the first. The face width comes first because it needs only K and the
// module, the geometry limits next because they hold for every K and material, the
// powers before the finiteness of every result because most designs fail on the pitting
// power, the first thing the rating of a design gives. A power that is not a number fails
// its limit.
enum class Limit {
  FaceWidth,     // b > bmax
  Unratable,     // inputs outside the range where the rating is defined, shifts without
                 // a working pressure angle among them
  Diameter,      // dw1 > d1max
  Interference,  // theoretical interference in approach or recess
  ContactRatio,  // epsalpha < 1.2
  Undercut,      // a gear's shift below its undercut limit x_min
  TipThickness,  // a tooth's tip thinner than 0.2 mno (0.25 mno for surface-hardened steel)
  TipClearance,  // a tip closer than 0.1 mno to the other gear's root circle
  Pitting,       // PadmH < Csecu Ptrans
  Bending,       // PadmF < Csecu Ptrans
  Undefined,     // another result or the score is not finite
};
inline constexpr int kLimitCount = static_cast<int>(Limit::Undefined) + 1;

using LimitCounts = std::array<std::uint64_t, kLimitCount>;

// The smallest transverse contact ratio of an admissible design.
inline constexpr double kMinContactRatio = 1.2;

// What a limit excludes, in words (UTF-8), and the key that names its count in the JSON.
const char* limitText(Limit limit);
const char* limitKey(Limit limit);

// The design in g (decoded, not yet rated) can be rated: the checks that evaluateDesign
// makes before rating.
bool isRatable(const gear::GearData& g);

// The same on a record whose geometry is calculated.
bool isRatableCalculated(const gear::GearData& calculated);

// b = K mno fits within bmax (only K and the module are needed).
bool faceWidthFits(const gear::GearData& g);

// The first geometry limit that the design fails, on a record whose geometry is computed:
// pinion diameter, interference, contact ratio, undercut of either gear, thickness of either
// tip, clearance under either tip. None of them depends on K or the material; the thinnest tip
// allowed depends on the kind of steel (typeacier), which is the same for every design of a
// run.
std::optional<Limit> geometryLimit(const gear::GearData& g);

// The admissible powers for pitting and bending reach Csecu Ptrans.
bool pittingPowerHolds(const gear::GearData& rated);
bool bendingPowerHolds(const gear::GearData& rated);

}  // namespace optimiser
