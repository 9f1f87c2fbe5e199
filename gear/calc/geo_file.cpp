// geo.don: the geometry inputs kept from one run of the geometry dialogue to the next.
#include "gear/calc/geo_file.h"

#include <array>
#include <string>

#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"

namespace gear {
namespace {

constexpr const char* kGeoFile = "geo.don";

std::array<double GearData::*, 9> GeoFields(CalcVariant program) {
  return {&GearData::Z1,    WheelField(program), &GearData::x1, &GearData::x2, &GearData::mno,
          &GearData::alpha, &GearData::beta,     &GearData::K,  &GearData::N1};
}

}  // namespace

double GearData::*WheelField(CalcVariant program) {
  return program == CalcVariant::Analyser ? &GearData::Z2 : &GearData::u;
}

void LoadGeoFile(GearData& g, CalcVariant program) {
  platform::NumberReader reader = platform::NumberReader::Open(kGeoFile);
  const auto fields = GeoFields(program);
  reader.ExpectCount(static_cast<int>(fields.size()));
  for (double GearData::*field : fields) g.*field = reader.Real();
}

void SaveGeoFile(const GearData& g, CalcVariant program) {
  std::string text;
  for (double GearData::*field : GeoFields(program)) {
    text += platform::FormatExponent(g.*field, 17) + "\r\n";
  }
  platform::WriteTextFile(kGeoFile, text);
}

}  // namespace gear
