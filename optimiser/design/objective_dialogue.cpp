// The objective dialogue of a gear run and its files.
#include "optimiser/design/objective_dialogue.h"

#include <array>
#include <span>
#include <string>

#include "gear/calc/field_list_file.h"
#include "gear/ui/entry_prompts.h"
#include "gear/ui/field_rules.h"
#include "gear/ui/power_questions.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/palette.h"

namespace optimiser {
namespace {

using gear::FileField;
using gear::GearData;
using platform::literals::operator""_cp;

// Asks at the console for the kind of objective function, its weights and the power data, and
// keeps the answers in files between runs. Weights and power data each go through the same cycle:
// load the file into the caller's record, ask until the user confirms, then save. The design mode
// selects both the power file and the list of fields in it, and the weights are handled only for
// the multi-objective kind.
constexpr const char* kWeightsFile = "choix.obj";

// pui3.don holds the two typed materials before the fields of pui2.don.
constexpr std::array<FileField, 17> kPowerFields = {{{&GearData::indicechlim1},
                                                     {&GearData::indicechlim2},
                                                     {&GearData::bmax},
                                                     {&GearData::d1max},
                                                     {&GearData::Ptrans},
                                                     {&GearData::Csecu},
                                                     {&GearData::u},
                                                     {&GearData::alpha},
                                                     {&GearData::beta},
                                                     {&GearData::N1},
                                                     {&GearData::H},
                                                     {&GearData::Rtm},
                                                     {&GearData::HBroue},
                                                     {&GearData::Fiab},
                                                     {nullptr},
                                                     {&GearData::visc50},
                                                     {&GearData::visc40}}};

// Both modes share one table, so the fields common to them keep the same order. Mode 3 uses all 17
// entries; the others drop the first two, the material indices, and use 15. Entries added at the
// front would need the offset of 2 changed as well.
std::span<const FileField> PowerFields(int designMode) {
  return designMode == 3 ? std::span<const FileField>(kPowerFields)
                         : std::span<const FileField>(kPowerFields).subspan(2);
}

// Must branch on the mode exactly as PowerFields does: pui3.don read with the shorter list would
// put the two material indices into bmax and d1max.
const char* PowerFile(int designMode) { return designMode == 3 ? "pui3.don" : "pui2.don"; }

// The material-choice mode reads its two rows of the analyser's table directly: there is no
// index 0 for typed limits here.
constexpr gear::FieldRule kTableRow{
    [](double index) { return index != 0 && gear::IsMaterialIndex(index); },
    "Indice de matériau : une ligne de 1 à 32"};
// Zero is refused and 100000 itself is accepted; a value that is not a number fails the first
// comparison.
constexpr gear::FieldRule kEnvelope{[](double v) { return v > 0 && v <= 1e5; },
                                    "La dimension doit être positive et au plus 100000 mm"};

// Any other key clears the window and asks again. The letter is returned in the case it was typed,
// so whoever tests the score kind has to accept both o and O, p and P.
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

// A refusal repeats all three questions, and the weights already typed stay in the settings for
// the next round.
void AskWeights(ObjectiveSettings& o) {
  do {
    platform::ClearWindow();
    toolkit::AskReal("Premier coeff de pondération de la fonction objective : "_cp, 2, 3, o.w1);
    toolkit::AskReal("Deuxième coeff de pondération de la fonction objective : "_cp, 2, 3, o.w2);
    toolkit::AskReal("Troisième coeff de pondération de la fonction objective : "_cp, 2, 3, o.w3);
  } while (!gear::Confirmed());
}

void AskPowerData(GearData& g, int designMode) {
  do {
    platform::ClearWindow();
    // Outside mode 3 the two material indices are neither asked here nor stored in the mode's
    // file, so they keep the value the caller gave them.
    if (designMode == 3) {
      gear::AskField("Matériau du pignon (Indice) : indicechlim1= "_cp, 3, 3, g.indicechlim1,
                     kTableRow);
      gear::AskField("         de la roue : (Indice) : indicechlim2= ", 3, 3, g.indicechlim2,
                     kTableRow);
    }
    gear::AskField("Largeur maximum en mm : bmax= ", 4, 5, g.bmax, kEnvelope);
    gear::AskField("Diamétre maximum du pignon en mm : d1max= "_cp, 4, 5, g.d1max, kEnvelope);
    gear::AskField("Puissance transmise en KW : Ptrans= ", 5, 4, g.Ptrans, gear::kPower);
    gear::AskField("Coefficient du sécurité : "_cp, 1, 1, g.Csecu, gear::kSafety);
    gear::AskField("Rapport de réduction : u= "_cp, 3, 5, g.u, gear::kRatio);
    gear::AskField("Angle de pression réel en degré : "_cp, 2, 4, g.alpha, gear::kPressureAngle);
    gear::AskField("Angle d'inclinaison en degré : "_cp, 2, 4, g.beta, gear::kHelixAngle);
    gear::AskField("Vitesse de rotation du pignon en tr/mn : N1= ", 6, 4, g.N1, gear::kSpeed);
    gear::AskServiceConditions(g);
    gear::AskMachines(g);
  } while (!gear::Confirmed());
}

}  // namespace

// The file holds bare numbers with no names, so the reading order has to match the writing order
// in SaveWeights; the expected count of 3 is declared before the first read.
void LoadWeights(ObjectiveSettings& o) {
  platform::NumberReader reader = platform::NumberReader::Open(kWeightsFile);
  reader.ExpectCount(3);
  o.w1 = reader.Real();
  o.w2 = reader.Real();
  o.w3 = reader.Real();
}

void SaveWeights(const ObjectiveSettings& o) {
  std::string text;
  // 17 digits are enough for a double to be read back as exactly the same value, so repeated load
  // and save cycles do not make the weights drift.
  for (double w : {o.w1, o.w2, o.w3}) text += platform::FormatExponent(w, 17) + "\r\n";
  platform::WriteTextFile(kWeightsFile, text);
}

// Overwrites the fields listed for the mode in g. Mode 3 has a file of its own, so answers saved
// there do not reappear in the other modes.
void LoadPowerData(GearData& g, int designMode) {
  gear::LoadFieldList(PowerFile(designMode), PowerFields(designMode), g);
}

void SavePowerData(const GearData& g, int designMode) {
  gear::SaveFieldList(PowerFile(designMode), PowerFields(designMode), g);
}

void chooseObjective(GearData& g, int designMode, ObjectiveSettings& objective) {
  objective.scoreKind = AskScoreKind();
  // For the penalty kind the weights in the settings and their file are left untouched.
  if (IsMultiObjective(objective.scoreKind)) {
    LoadWeights(objective);
    AskWeights(objective);
    SaveWeights(objective);
  }
  // The load has to come before the questions: done afterwards, it would replace the new answers
  // with the stored ones. Saving last means only confirmed values reach the file.
  LoadPowerData(g, designMode);
  AskPowerData(g, designMode);
  SavePowerData(g, designMode);
}

}  // namespace optimiser
