// Refusal of geometry inputs for which the calculation has no finite result, and of a pass
// whose calculated results a page could not show.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gear/calc/calc_variant.h"
#include "gear/calc/gear_data.h"

namespace gear {

// Empty when the geometry of the typed inputs can be computed with finite results,
// otherwise a short French message naming what to change. The record is not modified.
std::string CheckGeometryInput(const GearData& g, CalcVariant program);

// The same checks on a record whose geometry is already calculated (at least BasicGeometry
// and WorkingPressureAngle), for a caller that calculates it anyway.
std::string CheckCalculatedGeometryInput(const GearData& calculated);

// Empty when the shift sum leaves a working pressure angle, else a French message naming
// the sum and the smallest sum (in thousandths) that has one. Needs alphat (BasicGeometry).
std::string WorkingAngleError(const GearData& calculated);

// WorkingAngleError for typed inputs, worked out on a copy with the program's wheel.
std::string ShiftSumError(const GearData& g, CalcVariant program);

// Empty when a profile-shift sum exists for centre distance entraxe (mm) and the distance is
// at most twice the reference one (past that the shifts it asks for are many modules), else
// a short French message. Assumes inputs already accepted by CheckGeometryInput.
std::string CheckCentreDistance(const GearData& g, double entraxe);

// A result that a page shows: its field, and the symbol a refusal names it by (UTF-8).
struct ShownResult {
  double GearData::*field;
  std::string_view symbol;
};

// "<symbol> n'est pas défini pour ces données" for the first result that is not finite.
std::optional<std::string> FirstUndefined(const GearData& g, std::span<const ShownResult> results);

// Runs the geometry calculation on a copy of g and names the first result of the geometry
// pages that is not finite, the ones the pages compute themselves included.
std::optional<std::string> UndefinedGeometryResult(const GearData& g, CalcVariant program);

// The same on a record whose geometry is already calculated.
std::optional<std::string> UndefinedGeometry(const GearData& calculated);

// Whether the interference values are numbers. They read the tooth counts, the transverse
// module and angles and the tip and base circles, never the face width: a search over the
// face widths of one geometry asks once.
bool InterferenceDefined(const GearData& calculated);
// Whether UndefinedGeometry finds nothing, given InterferenceDefined of the same geometry.
bool GeometryDefined(const GearData& calculated, bool interferenceDefined);

}  // namespace gear
