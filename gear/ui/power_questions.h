// The questions of the power data that both programs ask the same way.
#pragma once

#include <string_view>

#include "gear/calc/gear_data.h"

namespace gear {

// Shows a descriptive text (materiau.ini, machine.don) with the pager, where Escape leaves the
// dialogue; one that cannot be read costs one light red line (unread, UTF-8) in its place,
// not the answers typed so far.
void ShowDescription(const char* name, std::string_view unread);

// The two material indices after materiau.ini, then their endurance limits.
void AskMaterials(GearData& g);

// H, Rtm, HBroue, Fiab, Q, visc50 and, when visc50 is 0, visc40 (else it becomes 0).
void AskServiceConditions(GearData& g);

// The power dialogue writes an empty line after the steel type, the tooth type and the
// driving machine; the optimiser's objective dialogue writes none.
enum class ChoiceSpacing { EmptyLineAfter, None };

// Steel type, tooth type, machine.don, then the driving and driven machines, whose cell of
// the machine table becomes Ka.
void AskMachines(GearData& g, ChoiceSpacing spacing);

}  // namespace gear
