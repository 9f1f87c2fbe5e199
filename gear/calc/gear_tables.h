// The material and machine tables: their files and checked access to their cells.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gear/calc/gear_data.h"

namespace gear {

inline constexpr int kMaterialRows = 32;
inline constexpr int kMachineClasses = 3;
// A typed endurance limit above this (daN/mm2) is no steel's.
inline constexpr double kMaxEnduranceLimit = 1000;

// One row a material: pitting strength coefficient, bending strength (daN/mm2), endurance
// limit for contact pressure (daN/mm2), material factor (used by the optimiser only).
using MaterialTable = std::array<std::array<double, 4>, kMaterialRows>;

// Application factor Ka by driving machine (row) and driven machine (column), each class
// from 1 (uniform) to 3 (heavy shocks).
using MachineTable = std::array<std::array<double, kMachineClasses>, kMachineClasses>;

struct FieldRule;

// The layout of a table file: rows of numbers, and the range of each of its first four
// columns (nullptr, and any further column, is not checked).
struct TableShape {
  int rows;
  int columns;
  std::array<const FieldRule*, 4> column_rules;
};

// Reads the rows × columns numbers of a table file of the current directory, row after row
// in any layout. A file with fewer numbers ("table incomplète : 17 nombres lus sur 128") or
// with a value out of its column's range ("ligne 3, colonne 2, valeur 0 : La résistance à
// la rupture doit être positive et au plus 2100 daN/mm2") is refused: there are no
// built-in tables to fall back on. Throws platform::FileError.
std::vector<double> ReadTable(const std::string& name, const TableShape& shape);

// The program's tables, as last loaded.
MaterialTable& Materials();
MachineTable& Machines();

// Reads materiau.don (128 numbers, row after row; the first three columns within the ranges of
// field_rules.h) into Materials(). Throws platform::FileError.
void LoadMaterialTable();
// Reads machine.ini (9 positive numbers, row after row) into Machines(). Throws
// platform::FileError.
void LoadMachineTable();

// True for 0 (the endurance limits are typed) and for an index that rounds, halves away
// from zero, to a row of the material table.
bool IsMaterialIndex(double index);
// True for a whole machine class 1, 2 or 3.
bool IsMachineClass(double value);

// The row of the material table that an index selects (rounded, halves away from zero);
// std::out_of_range outside the table.
const std::array<double, 4>& MaterialRow(double index);

// Ka for two machine classes; std::out_of_range outside 1..3.
double ApplicationFactor(int menante, int menee);

}  // namespace gear
