// The questions of the power data that both programs ask the same way: service conditions,
// steel and tooth types, the driving and driven machines, and the descriptive texts shown
// before them.
#include "gear/ui/power_questions.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "gear/calc/field_rules.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/pui_file.h"
#include "gear/ui/endurance_limits.h"
#include "gear/ui/entry_prompts.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/text_file.h"
#include "toolkit/help_menu.h"
#include "toolkit/numeric_entry.h"

namespace gear {
namespace {

using platform::literals::operator""_cp;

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

constexpr std::string_view kMachineChoice = "Choix : 1, 2 ou 3";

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
    if (!answer) continue;
    if (IsMachineClass(*answer)) return static_cast<int>(*answer);
    ShowRefusal(kMachineChoice);
  }
}

// The descriptive texts are help for the questions that follow: one that cannot be read
// costs one light red line in its place, not the answers typed so far.
}  // namespace

void ShowDescription(const char* name, std::string_view unread) {
  const std::string path = platform::ResolveReadName(name);
  std::error_code error;
  if (std::filesystem::is_regular_file(path, error) && std::ifstream(path).good()) {
    toolkit::ShowTextFile(name, toolkit::PageWait::EnterOrEscape);
    return;
  }
  platform::ClearWindow();
  platform::WriteLine();
  ShowRefusal(unread);
  platform::WriteLine();
}

void AskMaterials(GearData& g) {
  ShowDescription("materiau.ini",
                  "materiau.ini ne peut pas être lu : liste des matériaux non affichée");
  AskField("Matériau du pignon (0 sinon) "_cp, 2, 0, g.indicechlim1, kMaterialIndex);
  AskField("Matériau de la roue (0 sinon) "_cp, 2, 0, g.indicechlim2, kMaterialIndex);
  EnduranceLimits(g);
}

void AskServiceConditions(GearData& g) {
  AskField("La durée de vie en heure : H= "_cp, 6, 0, g.H, kLife);
  AskField("La rugosité moyenne en micrométre (sinon 0) : Rtm= "_cp, 2, 4, g.Rtm, kRoughness);
  AskField("Dureté Brinell de la roue : HBroue= "_cp, 3, 0, g.HBroue, kHardness);
  AskField("Fiabilité : "_cp, 1, 5, g.Fiab, kReliability);
  double quality = g.Q;
  AskField("La qualité d'usinage ISO : Q= "_cp, 2, 0, quality, kQuality);
  g.Q = QualityGrade(quality);
  AskField("Viscosité à 50°C en cSt (sinon 0) : "_cp, 3, 2, g.visc50, kViscosity);
  if (g.visc50 == 0) {
    AskField("Viscosité à 40°C en cSt (sinon 0) : "_cp, 3, 2, g.visc40, kViscosity);
  } else {
    g.visc40 = 0;
  }
}

void AskMachines(GearData& g, ChoiceSpacing spacing) {
  auto space = [spacing] {
    if (spacing == ChoiceSpacing::EmptyLineAfter) platform::WriteLine();
  };
  g.typeacier = AskChoiceChar(kSteel);
  space();
  g.typedenture = AskChoiceChar(kTooth);
  space();
  ShowDescription("machine.don",
                  "machine.don ne peut pas être lu : description des machines non affichée");
  const int menante = AskMachineClass(kDrivingMachine);
  space();
  const int menee = AskMachineClass(kDrivenMachine);
  g.Ka = ApplicationFactor(menante, menee);
}

}  // namespace gear
