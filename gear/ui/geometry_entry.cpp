// The geometry dialogue, and the geometry questions it shares with the power dialogue.
#include "gear/ui/geometry_entry.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "gear/calc/field_rules.h"
#include "gear/calc/geo_file.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/shift_proposal.h"
#include "gear/ui/entry_prompts.h"
#include "gear/ui/program_variant.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "toolkit/dialogue_exit.h"
#include "toolkit/numeric_entry.h"

namespace gear {
namespace {

using platform::literals::operator""_cp;

// The texts in which the geometry dialogue and the power dialogue differ (UTF-8).
struct DialogueTexts {
  std::string_view exchange_warning;
  std::string_view ratio_label;
  std::string_view centre_distance_note;
};

constexpr DialogueTexts kTexts[] = {
    // GeometryDialogue::Geometry
    {"Attention !!  u=z2/z1 et z2>z1",
     "Rapport de réduction: u= ", "Attention, se référer au manuel pour répondre à cette question"},
    // GeometryDialogue::Power
    {"Attention !! u=z2/z1 et z2>z1", "Rapport de réduction : u= ", ""},
};

std::string Cp(std::string_view utf8) { return platform::Cp437FromUtf8(utf8); }

void AskBothTeeth(GearData& g) {
  AskField("Nombre de dents du pignon : Z1= "_cp, 3, 0, g.Z1, kTeeth);
  AskField("Nombre de dents de la roue : Z2= "_cp, 3, 0, g.Z2, kTeeth);
}

// The analyser wants the pinion to be the smaller gear: a pair typed the other way round
// is exchanged and asked once more, as often as it comes back reversed, so that u = Z2/Z1
// is never below 1. u follows the teeth as they end.
void AskTeethAndExchange(GearData& g, const DialogueTexts& texts) {
  AskBothTeeth(g);
  if (!(g.Z2 < g.Z1)) platform::WriteLine();
  while (g.Z2 < g.Z1) {
    std::swap(g.Z1, g.Z2);
    platform::WriteLine(Cp(texts.exchange_warning));
    AskBothTeeth(g);
  }
  g.u = g.Z2 / g.Z1;
}

// In the analyser u is Z2/Z1 and nothing else: the prompt shows it and Enter keeps it. A
// number typed is taken when it is the value shown (to its five decimals); another one is
// refused with the ratio.
void AskAnalyserRatio(GearData& g, const DialogueTexts& texts) {
  const double ratio = g.Z2 / g.Z1;
  for (;;) {
    double typed = ratio;
    toolkit::AskReal(Cp(texts.ratio_label), 3, 5, typed);
    if (platform::FormatFixed(typed, 1, 5) == platform::FormatFixed(ratio, 1, 5)) break;
    ShowRefusal("Le rapport u vaut Z2/Z1 = " + platform::FormatFixed(ratio, 1, 5));
  }
  g.u = ratio;
}

// Shifts whose sum leaves no working pressure angle are refused as soon as both are typed,
// with the sum and the smallest one that has an angle, and asked again. The optimiser asks
// them before the module and the angles, so its pass is checked once more at its end.
void AskShifts(GearData& g, int decimals, CalcVariant program) {
  for (;;) {
    AskField("Déports en mm : x1= "_cp, 1, decimals, g.x1, kShift);
    AskField("                x2= ", 1, decimals, g.x2, kShift);
    const std::string error = ShiftSumError(g, program);
    if (error.empty()) return;
    ShowRefusal(error);
  }
}

// The centre distance to reach must lie above mno (Z1 + Z2) / 2, leave the base circles
// apart and stay within twice the reference one; a word that is not a number is refused and
// asked again. The prompt and the refusal show the distance it is compared with; the note,
// too long to share the prompt's line, stands on its own line above it.
double AskCentreDistance(const GearData& g, const DialogueTexts& texts) {
  const double reference = g.mno * (g.Z1 + g.Z2) / 2;
  const std::string shown = platform::FormatFixed(reference, 1, 3);
  for (;;) {
    if (!texts.centre_distance_note.empty()) platform::WriteLine(Cp(texts.centre_distance_note));
    platform::Write(Cp("Entraxe à atteindre en mm (> mno*(z1+z2)/2 = " + shown + "): "));
    const std::optional<double> entraxe = toolkit::ReadNumberLine();
    if (!entraxe) continue;
    if (!(reference < *entraxe)) {
      ShowRefusal("L'entraxe doit dépasser mno*(z1+z2)/2 = " + shown + " mm");
      continue;
    }
    const std::string error = CheckCentreDistance(g, *entraxe);
    if (error.empty()) return *entraxe;
    ShowRefusal(error);
  }
}

// Shows the sum of shifts for the centre distance typed and its split; the split is advice
// only and never enters the record.
void ShowShiftProposal(const GearData& g, const DialogueTexts& texts) {
  const double sumx = SumOfShifts(g, AskCentreDistance(g, texts));
  platform::WriteLine("Somme des déports x1+x2="_cp + platform::FormatFixed(sumx, 1, 3));
  const ShiftProposal proposal = ProposeShifts(g, sumx);
  platform::WriteLine("TELIMOR propose x1=" + platform::FormatFixed(proposal.x1, 1, 3));
  platform::WriteLine("                x2=" + platform::FormatFixed(proposal.x2, 1, 3));
  toolkit::ReadDialogueLine();
}

}  // namespace

void AskGeometryFields(GearData& g, toolkit::Program program, GeometryDialogue dialogue) {
  const DialogueTexts& texts = kTexts[static_cast<int>(dialogue)];
  const bool analyser = program == toolkit::Program::Analyser;
  for (;;) {
    if (analyser) {
      AskTeethAndExchange(g, texts);
    } else {
      AskField("Nombre de dents du pignon : Z1= "_cp, 3, 0, g.Z1, kTeeth);
    }
    if (analyser) {
      AskAnalyserRatio(g, texts);
    } else {
      AskField(Cp(texts.ratio_label), 3, 5, g.u, kRatio);
    }
    if (!analyser) AskShifts(g, 4, VariantOf(program));
    AskField("Module réel en mm :  "_cp, 2, 4, g.mno, kModule);
    AskField("Angle de pression réel en degré : "_cp, 2, 4, g.alpha, kPressureAngle);
    AskField("Angle d'inclinaison en degré : "_cp, 2, 4, g.beta, kHelixAngle);
    if (analyser) {
      ShowShiftProposal(g, texts);
      AskShifts(g, 3, VariantOf(program));
    }
    AskField("Coefficient de largeur : K= ", 2, 0, g.K, kWidth);
    AskField("Vitesse de rotation du pignon en tr/mn : N1= ", 6, 4, g.N1, kSpeed);
    const std::string error = CheckGeometryInput(g, VariantOf(program));
    if (error.empty()) return;
    ShowRefusal(error);
  }
}

void GeometryEntry(GearData& g, toolkit::Program program) {
  LoadGeoFile(g, VariantOf(program));
  do {
    platform::WriteLine();
    AskGeometryFields(g, program, GeometryDialogue::Geometry);
  } while (PassRefused(UndefinedGeometryResult(g, VariantOf(program))) || !Confirmed());
  SaveGeoFile(g, VariantOf(program));
}

}  // namespace gear
