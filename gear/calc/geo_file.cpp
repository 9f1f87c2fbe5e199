// geo.don: the geometry inputs kept from one run of the geometry dialogue to the next.
#include "gear/calc/geo_file.h"

#include <array>

#include "gear/calc/field_list_file.h"
#include "gear/calc/field_rules.h"

namespace gear {
namespace {

// Loading and saving both go through one ordered field list, so the file's order and its ranges
// are defined in a single place. The list depends on the program only in its second entry, so both
// directions must be given the same program.
constexpr const char* kGeoFile = "geo.don";

std::array<FileField, 9> GeoFields(CalcVariant program) {
  return {{{&GearData::Z1, &kTeeth},
           {WheelFileField(program)},
           {&GearData::x1, &kShift},
           {&GearData::x2, &kShift},
           {&GearData::mno, &kModule},
           {&GearData::alpha, &kPressureAngle},
           {&GearData::beta, &kHelixAngle},
           {&GearData::K, &kWidth},
           {&GearData::N1, &kSpeed}}};
}

}  // namespace

FileField WheelFileField(CalcVariant program) {
  return program == CalcVariant::Analyser ? FileField{&GearData::Z2, &kTeeth}
                                          : FileField{&GearData::u, &kRatio};
}

void LoadGeoFile(GearData& g, CalcVariant program) {
  LoadFieldList(kGeoFile, GeoFields(program), g);
}

void SaveGeoFile(const GearData& g, CalcVariant program) {
  SaveFieldList(kGeoFile, GeoFields(program), g);
}

}  // namespace gear
