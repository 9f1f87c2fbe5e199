// Refusal of geometry inputs for which the calculation has no finite result.
#include "gear/geometry_checks.h"

#include <cmath>

#include "gear/gear_math.h"
#include "gear/geometry_calculation.h"
#include "gear/shift_proposal.h"

namespace gear {

// The comparisons are written so that a value that is not a number is refused too.
std::string CheckGeometryInput(const GearData& input, Variant variant) {
  // Work on a copy so the checks see Z2 and x2 as the calculation will use them.
  GearData g = input;
  BasicGeometry(g, variant);
  if (!(g.Z1 > 0)) return "Le nombre de dents du pignon doit être positif";
  if (!(g.Z2 > 0)) return "Le nombre de dents de la roue doit être positif";
  if (!(g.mno > 0)) return "Le module doit être positif";
  if (!(g.alpha > 0 && g.alpha < 90)) return "L'angle de pression doit être entre 0 et 90 degrés";
  if (!(std::abs(g.beta) < 90)) return "L'angle d'inclinaison doit être entre -90 et 90 degrés";
  // An addendum 1 + x above zero also keeps each tip circle above its base circle.
  if (!(g.x1 > -1 && g.x2 > -1)) return "Les déports doivent être supérieurs à -1";
  if (!(g.N1 > 0)) return "La vitesse de rotation doit être positive";
  // Shifts whose sum is far too negative (or too large) carry the working angle out of
  // 0..90 degrees, where the centre distance and the interference tests lose their meaning.
  const double w = WorkingPressureAngle(g);
  if (!(w > 0 && w < kHalfPi)) {
    return "Déports impossibles : angle de fonctionnement hors de 0 à 90 degrés";
  }
  return "";
}

std::string CheckCentreDistance(const GearData& g, double entraxe) {
  if (!std::isfinite(SumOfShifts(g, entraxe))) {
    return "Entraxe trop petit : les cercles de base se chevauchent";
  }
  return "";
}

}  // namespace gear
