// Reading the optimiser's material and module tables.
#include "optimiser/design/optimiser_tables.h"

#include <vector>

#include "gear/calc/gear_tables.h"

namespace optimiser {

OptimiserTables& Tables() {
  static OptimiserTables tables;
  return tables;
}

void LoadOptimiserTables() {
  // Every value must be positive: a zero module or a zero material factor (a divisor of the
  // multi-objective score) would make every score meaningless.
  const std::vector<double> materials =
      gear::ReadTable("mat_opt.don", {kOptMaterialRows, 4, 0b1111});
  const std::vector<double> modules = gear::ReadTable("module.don", {kModuleCount, 1, 0b1});
  OptimiserTables& t = Tables();
  for (int row = 0; row < kOptMaterialRows; ++row)
    for (int column = 0; column < 4; ++column)
      t.materials[row][column] = materials[row * 4 + column];
  for (int i = 0; i < kModuleCount; ++i) t.modules[i] = modules[i];
}

}  // namespace optimiser
