// pui.don: the inputs of the power dialogue kept from one run to the next.
#include "gear/pui_file.h"

#include <array>
#include <cstddef>
#include <string>

#include "gear/gear_math.h"
#include "gear/geo_file.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"

namespace gear {
namespace {

constexpr const char* kPuiFile = "pui.don";

// The reals written before Q, in file order.
std::array<double GearData::*, 17> LeadingFields(toolkit::Program program) {
  return {&GearData::indicechlim1, &GearData::indicechlim2,
          &GearData::Ptrans,       &GearData::Csecu,
          &GearData::Z1,           WheelField(program),
          &GearData::x1,           &GearData::x2,
          &GearData::mno,          &GearData::alpha,
          &GearData::beta,         &GearData::K,
          &GearData::N1,           &GearData::H,
          &GearData::Rtm,          &GearData::HBroue,
          &GearData::Fiab};
}

constexpr std::array<double GearData::*, 2> kTrailingFields = {&GearData::visc50,
                                                               &GearData::visc40};

// Ptrans and Csecu have no line end after them: they share the third line with Z1.
bool EndsLine(std::size_t position) { return position != 2 && position != 3; }

}  // namespace

std::uint8_t QualityGrade(double quality) {
  const double grade = RoundHalfAway(quality);
  // Written so that a value that is not a number gives 0 as well.
  return grade >= 0 && grade <= 255 ? static_cast<std::uint8_t>(grade) : 0;
}

void LoadPuiFile(GearData& g, toolkit::Program program) {
  platform::NumberReader reader = platform::NumberReader::Open(kPuiFile);
  for (double GearData::*field : LeadingFields(program)) g.*field = reader.Real();
  g.Q = QualityGrade(reader.Real());
  for (double GearData::*field : kTrailingFields) g.*field = reader.Real();
}

void SavePuiFile(const GearData& g, toolkit::Program program) {
  std::string text;
  const auto leading = LeadingFields(program);
  for (std::size_t i = 0; i < leading.size(); ++i) {
    text += platform::FormatExponent(g.*leading[i], 17);
    if (EndsLine(i)) text += "\r\n";
  }
  text += std::to_string(g.Q) + "\r\n";
  for (double GearData::*field : kTrailingFields) {
    text += platform::FormatExponent(g.*field, 17) + "\r\n";
  }
  platform::WriteTextFile(kPuiFile, text);
}

}  // namespace gear
