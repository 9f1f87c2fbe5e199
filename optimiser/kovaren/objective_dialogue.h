// The dialogue that fixes, once per gear run, what the chromosome does not carry: the form
// of the score and its weights, and the power data of the design mode.
#pragma once

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_score.h"

namespace optimiser {

// Reads and rewrites choix.obj (multi-objective only) and pui2.don (modes 1 and 2) or
// pui3.don (mode 3); the power data go into g. Both files are written, and objective and g
// changed, only at the end: Escape at any prompt (toolkit::DialogueLeft) leaves them as they
// were. Throws platform::FileError, also for a value out of its range in a file.
void chooseObjective(gear::GearData& g, int designMode, ObjectiveSettings& objective);

// The power data alone, as chooseObjective asks them after the objective: for a search that
// has no score. pui2.don or pui3.don is rewritten and g changed only at the end.
void choosePowerData(gear::GearData& g, int designMode);

}  // namespace optimiser
