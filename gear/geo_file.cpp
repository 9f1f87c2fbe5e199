// geo.don: the geometry inputs kept from one run of the geometry dialogue to the next.
#include "gear/geo_file.h"

#include <array>
#include <string>

#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"

namespace gear {
namespace {

constexpr const char* kGeoFile = "geo.don";

// This order is the layout of the file, shared by loading and saving, so a change here makes
// existing files read into the wrong fields. The second number is Z2 for the Analyser and u
// otherwise.
std::array<double GearData::*, 9> GeoFields(Variant variant) {
  return {&GearData::Z1,    WheelField(variant), &GearData::x1, &GearData::x2, &GearData::mno,
          &GearData::alpha, &GearData::beta,     &GearData::K,  &GearData::N1};
}

}  // namespace

double GearData::*WheelField(Variant variant) {
  return variant == Variant::Analyser ? &GearData::Z2 : &GearData::u;
}

void LoadGeoFile(GearData& g, Variant variant) {
  platform::NumberReader reader = platform::NumberReader::Open(kGeoFile);
  for (double GearData::*field : GeoFields(variant)) g.*field = reader.Real();
}

// The text is complete before the file is written, one number to a line in the order LoadGeoFile
// reads them.
void SaveGeoFile(const GearData& g, Variant variant) {
  std::string text;
  for (double GearData::*field : GeoFields(variant)) {
    text += platform::FormatExponent(g.*field, 17) + "\r\n";
  }
  platform::WriteTextFile(kGeoFile, text);
}

}  // namespace gear
