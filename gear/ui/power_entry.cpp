// The power dialogue of the full road: materials, power, geometry, life, lubrication,
// steel and tooth types, and the application factor.
#include "gear/ui/power_entry.h"

#include "gear/calc/field_rules.h"
#include "gear/calc/pui_file.h"
#include "gear/calc/rating_checks.h"
#include "gear/ui/entry_prompts.h"
#include "gear/ui/geometry_entry.h"
#include "gear/ui/power_questions.h"
#include "gear/ui/program_variant.h"
#include "platform/cp437.h"

namespace gear {

using platform::literals::operator""_cp;

void PowerEntry(GearData& g, toolkit::Program program) {
  LoadPuiFile(g, VariantOf(program));
  do {
    AskMaterials(g);
    AskField("Puissance transmise en KW : Ptrans= ", 5, 4, g.Ptrans, kPower);
    AskField("Coefficient du sécurité : "_cp, 1, 1, g.Csecu, kSafety);
    AskGeometryFields(g, program, GeometryDialogue::Power);
    AskServiceConditions(g);
    AskMachines(g, ChoiceSpacing::EmptyLineAfter);
    // Inputs that leave a result of the pages undefined (a chart read below its range, a
    // contact ratio of four or more) are only known once the whole pass is typed.
  } while (PassRefused(RatingPassError(g, VariantOf(program))) || !Confirmed());
  SavePuiFile(g, VariantOf(program));
}

}  // namespace gear
