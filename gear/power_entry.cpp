// The power dialogue of the full road: materials, power, geometry, life, lubrication,
// steel and tooth types, and the application factor.
#include "gear/power_entry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gear/entry_prompts.h"
#include "gear/gear_math.h"
#include "gear/gear_tables.h"
#include "gear/geometry_entry.h"
#include "gear/pui_file.h"
#include "gear/rating_checks.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/help_menu.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/prompts.h"

namespace gear {
namespace {

using platform::literals::operator""_cp;

constexpr FieldRule kMaterialIndex{IsMaterialIndex,
                                   "Indice de matériau : 0, ou une ligne de 1 à 32"};
constexpr FieldRule kLife{[](double h) { return h > 0; }, "La durée de vie doit être positive"};
constexpr FieldRule kRoughness{[](double r) { return r >= 0 && r < kRoughnessLimit; },
                               "La rugosité doit être entre 0 et 40 (exclu)"};
constexpr FieldRule kQuality{[](double q) {
                               const double grade = RoundHalfAway(q);
                               return grade >= kBestQuality && grade <= kWorstQuality;
                             },
                             "La qualité d'usinage doit être entre 5 et 8"};
constexpr FieldRule kViscosity{[](double v) { return v >= 0; },
                               "La viscosité ne peut pas être négative"};

// A question answered by the number of one of its choices (UTF-8 texts).
struct ChoiceQuestion {
  std::string_view heading;
  std::array<std::string_view, 3> choices;
  int count;
};

constexpr ChoiceQuestion kSteel{"Type d'acier: ",
                                {"     1: Acier à trempe totale", "     2: Acier de cémentation",
                                 "     3: Acier de nitruration"},
                                3};
constexpr ChoiceQuestion kTooth{
    "Type de denture: ", {"     1: Sans ajustement", "     2: Avec ajustement"}, 2};
constexpr ChoiceQuestion kDrivingMachine{
    "Caractéristique de la machine menante",
    {"     1: uniforme", "     2: chocs legers", "     3: chocs moyens"},
    3};
constexpr ChoiceQuestion kDrivenMachine{
    "Caractéristique de la machine menée",
    {"     1: uniforme", "     2: chocs moderés", "     3: chocs importants"},
    3};

void WriteQuestion(const ChoiceQuestion& question) {
  platform::WriteLine(platform::Cp437FromUtf8(question.heading));
  for (int i = 0; i < question.count; ++i) {
    platform::WriteLine(platform::Cp437FromUtf8(question.choices[i]));
  }
  platform::Write("                      choix: ");
}

// The whole question comes again until the first character typed is one of the choices.
char AskChoiceChar(const ChoiceQuestion& question) {
  for (;;) {
    WriteQuestion(question);
    const char answer = toolkit::ReadAnswerChar();
    if (answer >= '1' && answer < '1' + question.count) {
      return answer;
    }
  }
}

// A machine class is read as a number; anything but 1, 2 or 3 is refused and the whole
// question comes again.
int AskMachineClass(const ChoiceQuestion& question) {
  for (;;) {
    WriteQuestion(question);
    const std::optional<double> answer = toolkit::ReadNumberLine();
    if (answer && IsMachineClass(*answer)) return static_cast<int>(*answer);
    ShowRefusal("Choix : 1, 2 ou 3");
  }
}

void AskMaterials(GearData& g) {
  toolkit::ShowTextFile("materiau.ini");
  AskField("Matériau du pignon (0 sinon) "_cp, 2, 0, g.indicechlim1, kMaterialIndex);
  AskField("Matériau de la roue (0 sinon) "_cp, 2, 0, g.indicechlim2, kMaterialIndex);
  EnduranceLimits(g);
}

void AskServiceConditions(GearData& g) {
  AskField("La durée de vie en heure : H= "_cp, 6, 0, g.H, kLife);
  AskField("La rugosité moyenne en micrométre (sinon 0) : Rtm= "_cp, 2, 4, g.Rtm, kRoughness);
  toolkit::AskReal("Dureté Brinell de la roue : HBroue= "_cp, 3, 0, g.HBroue);
  toolkit::AskReal("Fiabilité : "_cp, 1, 5, g.Fiab);
  double quality = g.Q;
  AskField("La qualité d'usinage ISO : Q= "_cp, 2, 0, quality, kQuality);
  g.Q = static_cast<std::uint8_t>(RoundHalfAway(quality));
  AskField("Viscosité à 50°C en cSt (sinon 0) : "_cp, 3, 2, g.visc50, kViscosity);
  if (g.visc50 == 0) {
    AskField("Viscosité à 40°C en cSt (sinon 0) : "_cp, 3, 2, g.visc40, kViscosity);
  } else {
    g.visc40 = 0;
  }
}

void AskMachines(GearData& g) {
  g.typeacier = AskChoiceChar(kSteel);
  platform::WriteLine();
  g.typedenture = AskChoiceChar(kTooth);
  platform::WriteLine();
  toolkit::ShowTextFile("machine.don");
  const int menante = AskMachineClass(kDrivingMachine);
  platform::WriteLine();
  const int menee = AskMachineClass(kDrivenMachine);
  g.Ka = ApplicationFactor(menante, menee);
}

// Inputs that leave a factor of the rating undefined (a chart read below its range, a zero
// form factor) are only known once the whole pass is typed: the message stays on screen
// until Enter, then the pass runs again with the typed values as defaults.
bool RatingInputsRefused(const GearData& g, Variant variant) {
  const std::string error = RatingInputError(g, variant);
  if (error.empty()) return false;
  platform::WriteLine();
  ShowRefusal(error);
  toolkit::WaitForEnter();
  return true;
}

}  // namespace

void PowerEntry(GearData& g, Variant variant) {
  LoadPuiFile(g, variant);
  do {
    AskMaterials(g);
    toolkit::AskReal("Puissance transmise en KW : Ptrans= ", 5, 4, g.Ptrans);
    toolkit::AskReal("Coefficient du sécurité : "_cp, 1, 1, g.Csecu);
    AskGeometryFields(g, variant, GeometryDialogue::Power);
    AskServiceConditions(g);
    AskMachines(g);
  } while (RatingInputsRefused(g, variant) || !Confirmed());
  SavePuiFile(g, variant);
}

}  // namespace gear
