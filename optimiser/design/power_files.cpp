// Reading and writing the weights file and the power-data files.
#include "optimiser/design/power_files.h"

#include <array>
#include <span>
#include <string>

#include "gear/calc/field_list_file.h"
#include "gear/calc/field_rules.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

using gear::FileField;
using gear::GearData;

// Moves the objective weights and the power data between memory and text files. The design mode
// picks both the file name and the part of one field table that goes with it, and loading and
// saving share that table, so its order is the order of the numbers in the file. The three weights
// have no such table: they are read and written one by one in the order w1, w2, w3.
constexpr const char* kWeightsFile = "choix.obj";

// pui3.don holds the two typed materials before the fields of pui2.don.
constexpr std::array<FileField, 17> kPowerFields = {{{&GearData::indicechlim1, &gear::kTableRow},
                                                     {&GearData::indicechlim2, &gear::kTableRow},
                                                     {&GearData::bmax, &gear::kEnvelope},
                                                     {&GearData::d1max, &gear::kEnvelope},
                                                     {&GearData::Ptrans, &gear::kPower},
                                                     {&GearData::Csecu, &gear::kSafety},
                                                     {&GearData::u, &gear::kRatio},
                                                     {&GearData::alpha, &gear::kPressureAngle},
                                                     {&GearData::beta, &gear::kHelixAngle},
                                                     {&GearData::N1, &gear::kSpeed},
                                                     {&GearData::H, &gear::kLife},
                                                     {&GearData::Rtm, &gear::kRoughness},
                                                     {&GearData::HBroue, &gear::kHardness},
                                                     {&GearData::Fiab, &gear::kReliability},
                                                     {nullptr, &gear::kQuality},
                                                     {&GearData::visc50, &gear::kViscosity},
                                                     {&GearData::visc40, &gear::kViscosity}}};

// The view stays valid after the return because the table has static storage. Cutting off the
// first two entries works only while the two material rows lead the table: mode 3 sees 17 fields,
// the other modes 15.
std::span<const FileField> PowerFields(int designMode) {
  return designMode == 3 ? std::span<const FileField>(kPowerFields)
                         : std::span<const FileField>(kPowerFields).subspan(2);
}

}  // namespace

const char* PowerFile(int designMode) { return designMode == 3 ? "pui3.don" : "pui2.don"; }

// Has to agree with the entries PowerFields leaves out. A name that is in neither file also gives
// true.
bool ModeReads(std::string_view name, int designMode) {
  return designMode == 3 || (name != "indicechlim1" && name != "indicechlim2");
}

// The weights are stored only once all three have passed, so a refused file leaves the caller's
// old weights whole.
void LoadWeights(ObjectiveSettings& o) {
  platform::NumberReader reader = platform::NumberReader::Open(kWeightsFile);
  reader.ExpectCount(3);
  double* const weights[] = {&o.w1, &o.w2, &o.w3};
  std::array<double, 3> values;
  std::array<platform::NumberReader::Place, 3> places;
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = reader.Real();
    // The place is kept with each value because the range check runs after the reader has moved on
    // to the third number, and the error must point at the refused one.
    places[i] = reader.LastPlace();
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!gear::kWeight.accepts(values[i])) {
      throw reader.RefusedValue(places[i], gear::kWeight.message);
    }
  }
  for (std::size_t i = 0; i < values.size(); ++i) *weights[i] = values[i];
}

void SaveWeights(const ObjectiveSettings& o) {
  std::string text;
  // Seventeen digits are enough for a double to read back as the same value.
  for (double w : {o.w1, o.w2, o.w3}) text += platform::FormatExponent(w, 17) + "\r\n";
  platform::WriteTextFile(kWeightsFile, text);
}

void LoadPowerData(GearData& g, int designMode) {
  gear::LoadFieldList(PowerFile(designMode), PowerFields(designMode), g);
}

void SavePowerData(const GearData& g, int designMode) {
  gear::SaveFieldList(PowerFile(designMode), PowerFields(designMode), g);
}

}  // namespace optimiser
