// Refusal of geometry inputs for which the calculation has no finite result, and of a pass
// whose calculated results a page could not show.
#include "gear/calc/geometry_checks.h"

#include <cmath>

#include "gear/calc/gear_math.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/interference.h"
#include "gear/calc/shift_proposal.h"
#include "platform/number_format.h"

namespace gear {
namespace {

constexpr ShownResult kGeometryResults[] = {
    {&GearData::alphaw, "alphaw"}, {&GearData::mw, "mw"},      {&GearData::aw, "aw"},
    {&GearData::dw1, "dw1"},       {&GearData::dw2, "dw2"},    {&GearData::betaw, "betaw"},
    {&GearData::epsalpha, "εα"},   {&GearData::epsbeta, "εβ"}, {&GearData::epsgamma, "εγ"},
    {&GearData::gT1, "gT1"},       {&GearData::gT2, "gT2"},
};

std::string Undefined(std::string_view symbol) {
  return std::string(symbol) + " n'est pas défini pour ces données";
}

}  // namespace

std::string CheckGeometryInput(const GearData& input, CalcVariant program) {
  // Work on a copy so the checks see Z2 and x2 as the calculation will use them.
  GearData g = input;
  BasicGeometry(g, program);
  WorkingPressureAngle(g);
  return CheckCalculatedGeometryInput(g);
}

// The comparisons are written so that a value that is not a number is refused too.
std::string CheckCalculatedGeometryInput(const GearData& g) {
  if (!(g.Z1 > 0)) return "Le nombre de dents du pignon doit être positif";
  if (!(g.Z2 > 0)) return "Le nombre de dents de la roue doit être positif";
  if (!(g.mno > 0)) return "Le module doit être positif";
  if (!(g.alpha > 0 && g.alpha < 90)) return "L'angle de pression doit être entre 0 et 90 degrés";
  if (!(std::abs(g.beta) < 90)) return "L'angle d'inclinaison doit être entre -90 et 90 degrés";
  // An addendum 1 + x above zero also keeps each tip circle above its base circle.
  if (!(g.x1 > -1 && g.x2 > -1)) return "Les déports doivent être supérieurs à -1";
  if (!(g.N1 > 0)) return "La vitesse de rotation doit être positive";
  if (std::string error = WorkingAngleError(g); !error.empty()) return error;
  // Kept for whatever else could carry the working angle out of 0..90 degrees, where the
  // centre distance and the interference tests lose their meaning.
  if (!(g.alphawt > 0 && g.alphawt < kHalfPi)) {
    return "Déports impossibles : angle de fonctionnement hors de 0 à 90 degrés";
  }
  return "";
}

std::string WorkingAngleError(const GearData& g) {
  if (HasWorkingAngle(g)) return "";
  // The smallest sum named is rounded up to the thousandth the dialogue types, so that typing
  // it gives an angle.
  const double bound = SmallestShiftSum(g);
  double smallest = std::ceil(bound * 1000) / 1000;
  if (!(smallest > bound)) smallest += 0.001;
  return "Pas d'angle de fonctionnement pour x1+x2=" + platform::FormatFixed(g.x1 + g.x2, 1, 3) +
         " : il faut x1+x2 ≥ " + platform::FormatFixed(smallest, 1, 3);
}

std::string ShiftSumError(const GearData& input, CalcVariant program) {
  GearData g = input;
  BasicGeometry(g, program);
  return WorkingAngleError(g);
}

std::string CheckCentreDistance(const GearData& g, double entraxe) {
  if (!std::isfinite(SumOfShifts(g, entraxe))) {
    return "Entraxe trop petit : les cercles de base se chevauchent";
  }
  // Twice the reference centre distance always lies above the base circles' sum.
  const double largest = 2 * (g.Z1 + g.Z2) * g.mno / (2 * std::cos(Radians(g.beta)));
  if (!(entraxe <= largest)) {
    return "Entraxe trop grand : au plus " + platform::FormatFixed(largest, 1, 3) + " mm";
  }
  return "";
}

std::optional<std::string> FirstUndefined(const GearData& g, std::span<const ShownResult> results) {
  for (const ShownResult& result : results) {
    if (!std::isfinite(g.*result.field)) return Undefined(result.symbol);
  }
  return std::nullopt;
}

std::optional<std::string> UndefinedGeometry(const GearData& g) {
  if (auto message = FirstUndefined(g, kGeometryResults)) return message;
  // The interference verdicts and the envelope volume are worked out by the page itself.
  if (!std::isfinite(ApproachInterferenceValue(g)) || !std::isfinite(RecessInterferenceValue(g)))
    return "L'interférence n'est pas définie pour ces données";
  if (!std::isfinite(PinionVolume(g.mno, g.Z1, g.b))) return Undefined("Vol1");
  return std::nullopt;
}

std::optional<std::string> UndefinedGeometryResult(const GearData& input, CalcVariant program) {
  GearData g = input;
  GeometryCalculation(g, program);
  return UndefinedGeometry(g);
}

bool InterferenceDefined(const GearData& g) {
  return std::isfinite(ApproachInterferenceValue(g)) && std::isfinite(RecessInterferenceValue(g));
}

bool GeometryDefined(const GearData& g, bool interferenceDefined) {
  return interferenceDefined && !FirstUndefined(g, kGeometryResults) &&
         std::isfinite(PinionVolume(g.mno, g.Z1, g.b));
}

}  // namespace gear
