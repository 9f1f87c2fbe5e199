// The material and machine tables: their files and checked access to their cells.
#include "gear/calc/gear_tables.h"

#include <cstddef>
#include <string_view>

#include "gear/calc/field_rules.h"
#include "gear/calc/gear_math.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/number_reader.h"

namespace gear {
namespace {

// The material factor is the optimiser's and not checked here.
constexpr TableShape kMaterialShape{
    kMaterialRows, 4, {&kPittingCoefficient, &kBendingStrength, &kEnduranceLimit, nullptr}};
// The material shape has a rule for three of its four columns. Here the last entry only fills the
// array, since column indexes stop at 2.
constexpr TableShape kMachineShape{
    kMachineClasses,
    kMachineClasses,
    {&kApplicationFactor, &kApplicationFactor, &kApplicationFactor, nullptr}};

}  // namespace

// Until a load succeeds every cell is zero, and callers get the live table, not a copy.
MaterialTable& Materials() {
  static MaterialTable table{};
  return table;
}

MachineTable& Machines() {
  static MachineTable table{};
  return table;
}

std::vector<double> ReadTable(const std::string& name, const TableShape& shape) {
  platform::NumberReader reader = platform::NumberReader::Open(name);
  const int count = shape.rows * shape.columns;
  std::vector<double> cells;
  std::vector<platform::NumberReader::Place> places;
  // Reading stops at the expected count, so numbers after it in the file are ignored.
  while (static_cast<int>(cells.size()) < count && !reader.AtEnd()) {
    cells.push_back(reader.Real());
    // Kept in step with cells, so a value refused later can still be reported at its position in
    // the file.
    places.push_back(reader.LastPlace());
  }
  if (static_cast<int>(cells.size()) < count) {
    throw platform::FileError(
        name, platform::Cp437FromUtf8("table incomplète : " + std::to_string(cells.size()) +
                                      " nombres lus sur " + std::to_string(count)));
  }
  // The ranges once the whole table is read, so that a file cut short is told as such.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Cells are stored row after row: with 4 columns, cell 9 gives 9 % 4 = 1, reported as column
    // 2.
    const auto column = i % static_cast<std::size_t>(shape.columns);
    const FieldRule* rule =
        column < shape.column_rules.size() ? shape.column_rules[column] : nullptr;
    if (rule && !rule->accepts(cells[i])) {
      throw reader.RefusedValue(places[i], rule->message, static_cast<int>(column) + 1);
    }
  }
  return cells;
}

void LoadMaterialTable() {
  // Reading into a local vector first means a refused file throws before any cell of the current
  // table changes.
  const std::vector<double> cells = ReadTable("materiau.don", kMaterialShape);
  auto cell = cells.begin();
  for (auto& row : Materials()) {
    for (double& value : row) value = *cell++;
  }
}

// The shape asks for 3 × 3 = 9 cells, exactly what the loops consume, so the iterator stays in
// range.
void LoadMachineTable() {
  const std::vector<double> cells = ReadTable("machine.ini", kMachineShape);
  auto cell = cells.begin();
  for (auto& row : Machines()) {
    for (double& value : row) value = *cell++;
  }
}

bool IsMaterialIndex(double index) {
  if (index == 0) return true;
  const double row = RoundHalfAway(index);
  return row >= 1 && row <= kMaterialRows;
}

// Unlike a material index, a class is not rounded, so 1.4 is refused.
bool IsMachineClass(double value) { return value == 1 || value == 2 || value == 3; }

// Rows count from 1: index 2.5 rounds to 3 and reads element 2.
const std::array<double, 4>& MaterialRow(double index) {
  return Materials().at(static_cast<std::size_t>(RoundHalfAway(index) - 1));
}

// A class of 0 becomes a huge unsigned index after the subtraction, which at() rejects.
double ApplicationFactor(int menante, int menee) {
  return Machines()
      .at(static_cast<std::size_t>(menante - 1))
      .at(static_cast<std::size_t>(menee - 1));
}

}  // namespace gear
