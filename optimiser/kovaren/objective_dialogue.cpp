// The objective dialogue of a gear run.
#include "optimiser/kovaren/objective_dialogue.h"

#include <string>

#include "gear/calc/field_rules.h"
#include "gear/ui/entry_prompts.h"
#include "gear/ui/power_questions.h"
#include "optimiser/design/power_files.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/palette.h"

namespace optimiser {
namespace {

using gear::GearData;
using platform::literals::operator""_cp;

// Asks again, on a cleared window, until the key is o, O, p or P. The letter comes back in the
// case it was typed, which is why chooseObjective passes it to IsMultiObjective rather than
// comparing it with a single letter.
char AskScoreKind() {
  for (;;) {
    platform::ClearWindow();
    platform::WriteLine("Quelle type de fonction objective voulez-vous :");
    platform::WriteLine("                  - fonction multiobjectives ( o )");
    platform::WriteLine("                  - fonction de pénalisation ( p )"_cp);
    platform::WriteLine();
    platform::TextColor(toolkit::kLightRed);
    platform::Write("choix (o) ou (p):");
    platform::TextColor(toolkit::kWhite);
    const char answer = toolkit::ReadAnswerChar();
    if (answer == 'o' || answer == 'O' || answer == 'p' || answer == 'P') return answer;
  }
}

// The three weights form one page: when Confirmed returns false, the window is cleared and all
// three are asked again. o is not reset between passes, so a new pass starts from what the
// previous one left there.
void AskWeights(ObjectiveSettings& o) {
  do {
    platform::ClearWindow();
    gear::AskField("Premier coeff de pondération de la fonction objective : "_cp, 2, 3, o.w1,
                   gear::kWeight);
    gear::AskField("Deuxième coeff de pondération de la fonction objective : "_cp, 2, 3, o.w2,
                   gear::kWeight);
    gear::AskField("Troisième coeff de pondération de la fonction objective : "_cp, 2, 3, o.w3,
                   gear::kWeight);
  } while (!gear::Confirmed());
}

// Works on the record it is given, which is why both callers hand it a copy. The material indices
// are asked in mode 3 only.
void AskPowerData(GearData& g, int designMode) {
  do {
    platform::ClearWindow();
    if (designMode == 3) {
      gear::AskField("Matériau du pignon (Indice) : indicechlim1= "_cp, 3, 3, g.indicechlim1,
                     gear::kTableRow);
      gear::AskField("         de la roue : (Indice) : indicechlim2= ", 3, 3, g.indicechlim2,
                     gear::kTableRow);
    }
    gear::AskField("Largeur maximum en mm : bmax= ", 4, 5, g.bmax, gear::kEnvelope);
    gear::AskField("Diamétre maximum du pignon en mm : d1max= "_cp, 4, 5, g.d1max, gear::kEnvelope);
    gear::AskField("Puissance transmise en KW : Ptrans= ", 5, 4, g.Ptrans, gear::kPower);
    gear::AskField("Coefficient du sécurité : "_cp, 1, 1, g.Csecu, gear::kSafety);
    gear::AskField("Rapport de réduction : u= "_cp, 3, 5, g.u, gear::kRatio);
    gear::AskField("Angle de pression réel en degré : "_cp, 2, 4, g.alpha, gear::kPressureAngle);
    gear::AskField("Angle d'inclinaison en degré : "_cp, 2, 4, g.beta, gear::kHelixAngle);
    gear::AskField("Vitesse de rotation du pignon en tr/mn : N1= ", 6, 4, g.N1, gear::kSpeed);
    gear::AskServiceConditions(g);
    gear::AskMachines(g, gear::ChoiceSpacing::None);
  } while (!gear::Confirmed());
}

}  // namespace

void chooseObjective(GearData& g, int designMode, ObjectiveSettings& objective) {
  // The answers are kept apart until the whole dialogue is done: Escape at any prompt leaves
  // the settings, the record and both files as they were.
  ObjectiveSettings chosen = objective;
  GearData typed = g;
  chosen.scoreKind = AskScoreKind();
  const bool weighted = IsMultiObjective(chosen.scoreKind);
  // With the penalty score, choix.obj is neither read nor rewritten, and chosen keeps the weights
  // copied from objective.
  if (weighted) {
    LoadWeights(chosen);
    AskWeights(chosen);
  }
  // The file is loaded before the questions, so it replaces the power data copied from g; a file
  // error here is thrown before anything has been saved.
  LoadPowerData(typed, designMode);
  AskPowerData(typed, designMode);
  if (weighted) SaveWeights(chosen);
  SavePowerData(typed, designMode);
  // These assignments stay after both saves: an exception from either one then leaves the caller's
  // objective and g unchanged.
  objective = chosen;
  g = typed;
}

// Follows the same order as chooseObjective: copy, load, ask, save, and only then assign to g.
void choosePowerData(GearData& g, int designMode) {
  GearData typed = g;
  LoadPowerData(typed, designMode);
  AskPowerData(typed, designMode);
  SavePowerData(typed, designMode);
  g = typed;
}

}  // namespace optimiser
