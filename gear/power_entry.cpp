// The power dialogue of the full road: materials, power, geometry, life, lubrication,
// steel and tooth types, and the application factor.
#include "gear/power_entry.h"

#include "gear/entry_prompts.h"
#include "gear/field_rules.h"
#include "gear/geometry_entry.h"
#include "gear/power_questions.h"
#include "gear/pui_file.h"
#include "gear/rating_checks.h"
#include "platform/cp437.h"

namespace gear {

using platform::literals::operator""_cp;

void PowerEntry(GearData& g, toolkit::Program program) {
  LoadPuiFile(g, program);
  do {
    AskMaterials(g);
    AskField("Puissance transmise en KW : Ptrans= ", 5, 4, g.Ptrans, kPower);
    AskField("Coefficient du sécurité : "_cp, 1, 1, g.Csecu, kSafety);
    AskGeometryFields(g, program, GeometryDialogue::Power);
    AskServiceConditions(g);
    AskMachines(g);
    // Inputs that leave a result of the pages undefined (a chart read below its range, a
    // contact ratio of four or more) are only known once the whole pass is typed.
  } while (PassRefused(RatingPassError(g, program)) || !Confirmed());
  SavePuiFile(g, program);
}

}  // namespace gear
