// The material and machine tables: their files, and the values the power dialogue takes
// from them.
#include "gear/gear_tables.h"

#include <cstddef>
#include <string_view>

#include "gear/entry_prompts.h"
#include "gear/gear_math.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/number_reader.h"

namespace gear {
namespace {

// Where each gear keeps its material, and the texts of its typed limits.
struct GearMaterial {
  // Holds 0 when the limits are to be typed, otherwise the material's row counted from 1, possibly
  // with a fraction that TableLimits rounds away.
  double GearData::*index;
  double GearData::*sigHlim;
  double GearData::*sigFlim;
  double GearData::*kHlim;
  double GearData::*sigFE;
  std::string_view pressure_label;  // UTF-8
  std::string_view bending_label;   // UTF-8
};

// The pinion stands first, so EnduranceLimits settles its limits, and asks for them if needed,
// before those of the wheel.
constexpr GearMaterial kGears[] = {
    {&GearData::indicechlim1, &GearData::sigHlim1, &GearData::sigFlim1, &GearData::kHlim1,
     &GearData::sigFE1, "Limite d'endurance à la pression (daN/mm2) (pignon): ",
     "Limite d'endurance à la rupture (pignon): "},
    {&GearData::indicechlim2, &GearData::sigHlim2, &GearData::sigFlim2, &GearData::kHlim2,
     &GearData::sigFE2, "Limite d'endurance à la pression (daN/mm2) (roue): ",
     "Limite d'endurance à la rupture (roue): "},
};

// A NaN fails both comparisons and is therefore refused like a zero or a negative number.
constexpr FieldRule kEnduranceLimit{
    [](double v) { return v > 0 && v <= kMaxEnduranceLimit; },
    "La limite d'endurance doit être positive et au plus 1000 daN/mm2"};

// Pitting strength coefficient, bending strength and endurance limit must be positive; the
// material factor is the optimiser's and not checked here.
constexpr TableShape kMaterialShape{kMaterialRows, 4, 0b0111};
constexpr TableShape kMachineShape{kMachineClasses, kMachineClasses, 0b111};

// The two typed limits are only half of what the record needs: kHlim and sigFE are derived from
// them here, whereas TableLimits reads both from the row.
void TypedLimits(GearData& g, const GearMaterial& m) {
  g.*m.sigHlim = AskNumber(platform::Cp437FromUtf8(m.pressure_label), kEnduranceLimit);
  g.*m.sigFlim = AskNumber(platform::Cp437FromUtf8(m.bending_label), kEnduranceLimit);
  // The coefficient grows with the square of the pressure limit: 61 gives 1 and 122 gives 4.
  const double ratio = g.*m.sigHlim / 61;
  g.*m.kHlim = ratio * ratio;
  g.*m.sigFE = 2.1 * g.*m.sigFlim;
}

// Needs a non-zero index that IsMaterialIndex accepts, since the row is not checked again: index 3
// reads row 2 of the array. sigFlim keeps its former value, and the fourth column is not used.
void TableLimits(GearData& g, const GearMaterial& m) {
  const auto& row = Materials()[static_cast<int>(RoundHalfAway(g.*m.index)) - 1];
  g.*m.kHlim = row[0];
  g.*m.sigFE = row[1];
  g.*m.sigHlim = row[2];
}

}  // namespace

// One table shared by the whole program, created on the first call and all zeros until
// LoadMaterialTable fills it. Callers receive the table itself, so a write through the reference
// is seen everywhere.
MaterialTable& Materials() {
  static MaterialTable table{};
  return table;
}

MachineTable& Machines() {
  static MachineTable table{};
  return table;
}

// Returns the cells row after row, exactly rows times columns of them. Numbers beyond that count
// are left unread, and a short table or a refused cell ends in a FileError instead of a partial
// result.
std::vector<double> ReadTable(const std::string& name, const TableShape& shape) {
  platform::NumberReader reader = platform::NumberReader::Open(name);
  const int count = shape.rows * shape.columns;
  std::vector<double> cells;
  cells.reserve(static_cast<std::size_t>(count));
  while (static_cast<int>(cells.size()) < count && !reader.AtEnd()) cells.push_back(reader.Real());
  if (static_cast<int>(cells.size()) < count) {
    throw platform::FileError(
        name, platform::Cp437FromUtf8("table incomplète : " + std::to_string(cells.size()) +
                                      " nombres lus sur " + std::to_string(count)));
  }
  for (int i = 0; i < count; ++i) {
    // Bit c of the mask stands for column c. With four columns and 0b0111, cell 6 lies in column 2
    // and must be positive, while cell 7 lies in column 3 and may hold anything.
    const int column = i % shape.columns;
    // Written so that a value that is not a number is refused as well.
    if ((shape.positive_columns >> column & 1) && !(cells[static_cast<std::size_t>(i)] > 0)) {
      throw platform::FileError(
          name, platform::Cp437FromUtf8("valeur nulle ou négative : ligne " +
                                        std::to_string(i / shape.columns + 1) + ", colonne " +
                                        std::to_string(column + 1)));
    }
  }
  return cells;
}

void LoadMaterialTable() {
  // ReadTable throws before the first cell is stored, so a bad file leaves the table as it was.
  const std::vector<double> cells = ReadTable("materiau.don", kMaterialShape);
  // The iterator has no bound of its own: the table's dimensions must match kMaterialShape, or the
  // loop would run past the cells read.
  auto cell = cells.begin();
  for (auto& row : Materials()) {
    for (double& value : row) value = *cell++;
  }
}

void LoadMachineTable() {
  const std::vector<double> cells = ReadTable("machine.ini", kMachineShape);
  auto cell = cells.begin();
  for (auto& row : Machines()) {
    for (double& value : row) value = *cell++;
  }
}

// Only an exact 0 means typed limits. An index of 0.3 rounds to 0 and is refused, so it cannot
// lead TableLimits to row -1.
bool IsMaterialIndex(double index) {
  if (index == 0) return true;
  const double row = RoundHalfAway(index);
  return row >= 1 && row <= kMaterialRows;
}

// Nothing is rounded here, unlike a material index: 1.5 is refused.
bool IsMachineClass(double value) { return value == 1 || value == 2 || value == 3; }

void EnduranceLimits(GearData& g) {
  for (const GearMaterial& m : kGears) {
    if (g.*m.index == 0) {
      TypedLimits(g, m);
    } else {
      TableLimits(g, m);
    }
  }
}

// menante picks the row and menee the column, both counted from 1 and not checked here. The
// machine table must be loaded first, otherwise the factor is 0.
double ApplicationFactor(int menante, int menee) { return Machines()[menante - 1][menee - 1]; }

}  // namespace gear
