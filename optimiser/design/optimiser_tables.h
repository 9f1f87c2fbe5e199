// The optimiser's own tables: the eight materials and the sixteen modules that a chromosome
// chooses from, read from mat_opt.don and module.don at the start of every run.
#pragma once

#include <array>

namespace optimiser {

inline constexpr int kOptMaterialRows = 8;
inline constexpr int kModuleCount = 16;

// A row has the shape of a row of the analyser's material table: pitting strength
// coefficient, bending strength, contact endurance limit (daN/mm2), material factor.
using OptMaterialTable = std::array<std::array<double, 4>, kOptMaterialRows>;
using ModuleTable = std::array<double, kModuleCount>;

struct OptimiserTables {
  OptMaterialTable materials{};
  ModuleTable modules{};
};

// The tables as last loaded.
OptimiserTables& Tables();

// Reads mat_opt.don (32 numbers, row after row) and module.don (16 numbers). A file with
// fewer numbers, or with a value out of its column's range (a module of at most 100 mm,
// the material columns of the analyser's table and a material factor of at most 100), is
// refused (error box naming the line and the value). Throws platform::FileError.
void LoadOptimiserTables();

// Every table a gear run or a search reads, loaded once at the start of its road: the material
// table materiau.don, the optimiser's own tables and the machine table machine.ini. Throws
// platform::FileError.
void LoadDesignTables();

}  // namespace optimiser
