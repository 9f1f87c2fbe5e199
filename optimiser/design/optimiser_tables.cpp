// Reading the optimiser's material and module tables.
#include "optimiser/design/optimiser_tables.h"

#include <vector>

#include "gear/calc/field_rules.h"
#include "gear/calc/gear_tables.h"

namespace optimiser {

OptimiserTables& Tables() {
  static OptimiserTables tables;
  return tables;
}

void LoadOptimiserTables() {
  // A row has the ranges of a row of the analyser's table, and the material factor, a divisor
  // of the multi-objective score, is checked as well; a module is a typed module's.
  const std::vector<double> materials =
      gear::ReadTable("mat_opt.don", {kOptMaterialRows,
                                      4,
                                      {&gear::kPittingCoefficient, &gear::kBendingStrength,
                                       &gear::kEnduranceLimit, &gear::kMaterialFactor}});
  const std::vector<double> modules =
      gear::ReadTable("module.don", {kModuleCount, 1, {&gear::kModule}});
  OptimiserTables& t = Tables();
  for (int row = 0; row < kOptMaterialRows; ++row)
    for (int column = 0; column < 4; ++column)
      t.materials[row][column] = materials[row * 4 + column];
  for (int i = 0; i < kModuleCount; ++i) t.modules[i] = modules[i];
}

void LoadDesignTables() {
  gear::LoadMaterialTable();
  LoadOptimiserTables();
  gear::LoadMachineTable();
}

}  // namespace optimiser
