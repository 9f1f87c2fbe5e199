// The endurance limits of pinion and wheel: from their rows of the material table, or typed
// for a material of index 0.
#include "gear/ui/endurance_limits.h"

#include <string_view>

#include "gear/calc/field_rules.h"
#include "gear/calc/material_limits.h"
#include "gear/ui/entry_prompts.h"
#include "platform/cp437.h"

namespace gear {
namespace {

// The texts of each gear's typed limits (UTF-8).
struct LimitTexts {
  const GearMaterial& material;
  std::string_view pressure_label;
  std::string_view bending_label;
};

constexpr LimitTexts kGears[] = {
    {kPinionMaterial, "Limite d'endurance à la pression (daN/mm2) (pignon): ",
     "Limite d'endurance à la rupture (pignon): "},
    {kWheelMaterial, "Limite d'endurance à la pression (daN/mm2) (roue): ",
     "Limite d'endurance à la rupture (roue): "},
};

void TypedLimits(GearData& g, const LimitTexts& t) {
  const double sigHlim = AskNumber(platform::Cp437FromUtf8(t.pressure_label), kEnduranceLimit);
  const double sigFlim = AskNumber(platform::Cp437FromUtf8(t.bending_label), kEnduranceLimit);
  GivenLimits(g, t.material, sigHlim, sigFlim);
}

}  // namespace

void EnduranceLimits(GearData& g) {
  for (const LimitTexts& t : kGears) {
    if (g.*t.material.index == 0) {
      TypedLimits(g, t);
    } else {
      TableLimits(g, t.material);
    }
  }
}

}  // namespace gear
