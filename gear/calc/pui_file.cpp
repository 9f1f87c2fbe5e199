// pui.don: the inputs of the power dialogue kept from one run to the next.
#include "gear/calc/pui_file.h"

#include <array>

#include "gear/calc/field_list_file.h"
#include "gear/calc/field_rules.h"
#include "gear/calc/gear_math.h"
#include "gear/calc/geo_file.h"

namespace gear {
namespace {

constexpr const char* kPuiFile = "pui.don";

// Ptrans and Csecu have no line end after them: they share the third line with Z1.
std::array<FileField, 20> PuiFields(CalcVariant program) {
  return {{{&GearData::indicechlim1, &kMaterialIndex},
           {&GearData::indicechlim2, &kMaterialIndex},
           {&GearData::Ptrans, &kPower, false},
           {&GearData::Csecu, &kSafety, false},
           {&GearData::Z1, &kTeeth},
           {WheelFileField(program)},
           {&GearData::x1, &kShift},
           {&GearData::x2, &kShift},
           {&GearData::mno, &kModule},
           {&GearData::alpha, &kPressureAngle},
           {&GearData::beta, &kHelixAngle},
           {&GearData::K, &kWidth},
           {&GearData::N1, &kSpeed},
           {&GearData::H, &kLife},
           {&GearData::Rtm, &kRoughness},
           {&GearData::HBroue, &kHardness},
           {&GearData::Fiab, &kReliability},
           {nullptr, &kQuality},
           {&GearData::visc50, &kViscosity},
           {&GearData::visc40, &kViscosity}}};
}

}  // namespace

std::uint8_t QualityGrade(double quality) {
  const double grade = RoundHalfAway(quality);
  // Written so that a value that is not a number gives 0 as well.
  return grade >= 0 && grade <= 255 ? static_cast<std::uint8_t>(grade) : 0;
}

void LoadPuiFile(GearData& g, CalcVariant program) {
  LoadFieldList(kPuiFile, PuiFields(program), g);
}

void SavePuiFile(const GearData& g, CalcVariant program) {
  SaveFieldList(kPuiFile, PuiFields(program), g);
}

}  // namespace gear
