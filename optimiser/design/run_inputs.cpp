// The inputs of a gear run or a search from the files, without a dialogue.
#include "optimiser/design/run_inputs.h"

#include "gear/calc/field_rules.h"
#include "gear/calc/gear_tables.h"
#include "optimiser/design/power_files.h"

namespace optimiser {

std::optional<std::string> loadRunInputs(gear::GearData& g, int designMode,
                                         ObjectiveSettings& objective,
                                         const gear::InputOverrides& overrides) {
  if (IsMultiObjective(objective.scoreKind)) LoadWeights(objective);
  LoadPowerData(g, designMode);
  overrides.ApplyTo(g);
  g.designMode = static_cast<std::uint8_t>(designMode);
  g.RunMode = '2';
  // The material-choice mode reads its two rows directly: there is no index 0 there.
  if (designMode == 3)
    for (double index : {g.indicechlim1, g.indicechlim2})
      if (!gear::kTableRow.accepts(index)) return std::string(gear::kTableRow.message);
  overrides.ApplyAnswers(g);
  return std::nullopt;
}

}  // namespace optimiser
