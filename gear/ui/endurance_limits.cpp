// The endurance limits of pinion and wheel: from their rows of the material table, or typed
// for a material of index 0.
#include "gear/ui/endurance_limits.h"

#include <string_view>

#include "gear/calc/field_rules.h"
#include "gear/calc/gear_tables.h"
#include "gear/ui/entry_prompts.h"
#include "platform/cp437.h"

namespace gear {
namespace {

// Where each gear keeps its material, and the texts of its typed limits.
struct GearMaterial {
  double GearData::*index;
  double GearData::*sigHlim;
  double GearData::*sigFlim;
  double GearData::*kHlim;
  double GearData::*sigFE;
  std::string_view pressure_label;  // UTF-8
  std::string_view bending_label;   // UTF-8
};

constexpr GearMaterial kGears[] = {
    {&GearData::indicechlim1, &GearData::sigHlim1, &GearData::sigFlim1, &GearData::kHlim1,
     &GearData::sigFE1, "Limite d'endurance à la pression (daN/mm2) (pignon): ",
     "Limite d'endurance à la rupture (pignon): "},
    {&GearData::indicechlim2, &GearData::sigHlim2, &GearData::sigFlim2, &GearData::kHlim2,
     &GearData::sigFE2, "Limite d'endurance à la pression (daN/mm2) (roue): ",
     "Limite d'endurance à la rupture (roue): "},
};

void TypedLimits(GearData& g, const GearMaterial& m) {
  g.*m.sigHlim = AskNumber(platform::Cp437FromUtf8(m.pressure_label), kEnduranceLimit);
  g.*m.sigFlim = AskNumber(platform::Cp437FromUtf8(m.bending_label), kEnduranceLimit);
  const double ratio = g.*m.sigHlim / 61;
  g.*m.kHlim = ratio * ratio;
  g.*m.sigFE = 2.1 * g.*m.sigFlim;
}

void TableLimits(GearData& g, const GearMaterial& m) {
  const auto& row = MaterialRow(g.*m.index);
  g.*m.kHlim = row[0];
  g.*m.sigFE = row[1];
  g.*m.sigHlim = row[2];
}

}  // namespace

void EnduranceLimits(GearData& g) {
  for (const GearMaterial& m : kGears) {
    if (g.*m.index == 0) {
      TypedLimits(g, m);
    } else {
      TableLimits(g, m);
    }
  }
}

}  // namespace gear
