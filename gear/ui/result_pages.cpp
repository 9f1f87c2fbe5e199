// The five result pages: fixed lists of labelled values, one code path for screen and file.
#include "gear/ui/result_pages.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "gear/calc/gear_math.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/interference.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/text_file.h"
#include "toolkit/palette.h"
#include "toolkit/prompts.h"

namespace gear {

// A line goes to one place only: an output with file_ set gathers it in text_, still in code page
// 437, and the console output shows it at once. Memory counts as a file here, because its file_
// holds an empty name.
void ResultOutput::WriteLine(std::string_view cp437) {
  if (file_) {
    text_ += cp437;
    text_ += '\n';
  } else {
    platform::WriteLine(cp437);
  }
}

// Colours never enter text_. An output made by File keeps screen_ true, so writing a file still
// changes the colour of the console behind it; only Memory leaves the console untouched.
void ResultOutput::TextColor(std::uint8_t colour) {
  if (screen_) platform::TextColor(colour);
}

// Bypasses text_ even when the output is a file, so this blank line is seen on the console and is
// missing from the saved text.
void ResultOutput::ScreenLine() {
  if (screen_) platform::WriteLine();
}

// The empty name marks Memory and writes nothing. No destructor does this work: a file output that
// is dropped without Close leaves no file. The text is kept afterwards, so a second call writes
// the same content again.
void ResultOutput::Close() {
  if (file_ && !file_->empty()) platform::WriteTextFile(*file_, Utf8Text());
}

// Converts a copy of the whole text; text_ stays in code page 437, so more lines can be added
// after a call.
std::string ResultOutput::Utf8Text() const { return platform::Utf8LinesFromCp437(text_); }

namespace {

using platform::literals::operator""_cp;

// One labelled value, v:width:decimals after its label (UTF-8 in the tables).
struct Field {
  // Null means that there is no field, while an empty string is a real label: dw2 uses "" to
  // follow dw1 on its line with no text of its own.
  const char* label;
  double GearData::*value;
  int width = 2;
  int decimals = 3;
};

// A line of one value, or of two separated by two blanks.
struct FieldLine {
  Field first;
  // The null label marks a line of one value; WriteLines tests it before it touches the null
  // member pointer.
  Field second{nullptr, nullptr};
};

// The optimiser's pages drop the wheel's teeth (it derives them) and name two factors
// without their symbols; a null label drops the line.
struct OptimiserLabel {
  double GearData::*value;
  const char* label;
};
// Entries are matched by member pointer, not by label text, so rewording a label in the page
// tables does not break the replacement.
constexpr OptimiserLabel kOptimiserLabels[] = {
    {&GearData::Z2, nullptr},
    {&GearData::Zpsi, "Facteur de conduite: "},
    {&GearData::Zbeta, "Facteur d'inclinaison: "},
};

// For Zpsi the analyser gets "Facteur de conduite: Zpsi= " from the table, and the optimiser
// "Facteur de conduite: " from the list above. A null return tells WriteLines to drop the line, so
// callers must test it before they use it.
const char* LabelFor(const Field& field, toolkit::Program program) {
  if (program == toolkit::Program::Optimiser)
    for (const OptimiserLabel& o : kOptimiserLabels)
      if (o.value == field.value) return o.label;
  return field.label;
}

// The label comes apart from the field because LabelFor may have replaced it. It must not be null.
std::string FieldText(const Field& field, const char* label, const GearData& g) {
  return platform::Cp437FromUtf8(label) + Fixed(g.*field.value, field.width, field.decimals);
}

// The default program keeps every label as the table has it. A list that holds Z2, Zpsi or Zbeta
// has to be given the real program, or the optimiser's replacements are not applied.
void WriteLines(ResultOutput& out, std::span<const FieldLine> lines, const GearData& g,
                toolkit::Program program = toolkit::Program::Analyser) {
  for (const FieldLine& line : lines) {
    const char* label = LabelFor(line.first, program);
    // Drops the whole line, a second value included.
    if (!label) continue;
    std::string text = FieldText(line.first, label, g);
    // The second value keeps its own label without passing through LabelFor, so a field with an
    // optimiser label must stand first in its line for the replacement to work.
    if (line.second.label) text += "  " + FieldText(line.second, line.second.label, g);
    out.WriteLine(text);
  }
}

// The 16 blanks before x2 put it under x1. They match the text before x1 once it is in code page
// 437, where é takes one byte.
constexpr FieldLine kInputData[] = {
    {{"Nombre de dents du pignon : Z1= ", &GearData::Z1}},
    {{"Nombre de dents de la roue : Z2= ", &GearData::Z2}},
    {{"Rapport de réduction: u= ", &GearData::u}},
    {{"Déports en mm : x1= ", &GearData::x1}},
    {{"                x2= ", &GearData::x2}},
    {{"Module réel en mm :  ", &GearData::mno}},
    {{"Angle de pression réel en degré : ", &GearData::alpha}},
    {{"Angle d'inclinaison en degré : ", &GearData::beta}},
    {{"Coefficient de largeur : K= ", &GearData::K}},
    {{"Vitesse de rotation du pignon en tr/mn : N1= ", &GearData::N1}},
};

// The working helix angle is not in this list: the record holds it in radians, so
// ShowWorkingGeometry converts it and writes its line between this list and the contact ratios.
constexpr FieldLine kWorkingAngleAndSizes[] = {
    {{"Angle de pression de fonctionnement : ", &GearData::alphaw, 2, 2}},
    {{"Module de fonctionnement : ", &GearData::mw}},
    {{"Entraxe de fonctionnement : ", &GearData::aw, 3, 3}},
    {{"Diamètres primitifs de fonctionnement : ", &GearData::dw1, 3, 3},
     {"", &GearData::dw2, 3, 3}},
};

constexpr FieldLine kContactRatios[] = {
    {{"Rapport de conduite : ", &GearData::epsalpha}},
    {{"Rapport de recouvrement : ", &GearData::epsbeta}},
    {{"Rapport total de conduite : ", &GearData::epsgamma}},
};

// The machining grade is a whole number and stands between these two lists.
constexpr FieldLine kPowerData[] = {
    {{"Matériau du pignon (Indice) ", &GearData::indicechlim1, 3, 0}},
    {{"Matériau de la roue (Indice) ", &GearData::indicechlim2, 3, 0}},
    {{"Puissance transmise en KW : Ptrans= ", &GearData::Ptrans, 4, 3}},
    {{"Coefficient du sécurité : ", &GearData::Csecu, 2, 2}},
    {{"La durée de vie en heure : H= ", &GearData::H, 8, 0}},
    {{"La rugosité moyenne en micrométre : Rtm= ", &GearData::Rtm, 4, 2}},
    {{"Dureté Brinell de la roue : HBroue= ", &GearData::HBroue, 3, 0}},
    {{"Fiabilité : ", &GearData::Fiab, 6, 5}},
};
// Both lines are printed even when one value is 0; the power dialogue sets visc40 to 0 whenever
// visc50 is given.
constexpr FieldLine kViscosities[] = {
    {{"Viscosité à 50°C en cSt : ", &GearData::visc50, 4, 2}},
    {{"Viscosité à 40°C en cSt : ", &GearData::visc40, 4, 2}},
};

// Zpsi and Zbeta are the two lines renamed for the optimiser, which is why ShowFactors passes the
// program with this list.
constexpr FieldLine kPittingFactors[] = {
    {{"Facteur géométrique: Zh= ", &GearData::Zh}},
    {{"Facteur de conduite: Zpsi= ", &GearData::Zpsi}},
    {{"Facteur d'inclinaison: Zbeta= ", &GearData::Zbeta}},
    {{"Facteur de durée (pignon): Zn1= ", &GearData::Zn1}},
    {{"Facteur de durée (roue): Zn2= ", &GearData::Zn2}},
    {{"Facteur lubrifiant (pignon): Zl1= ", &GearData::Zl1}},
    {{"Facteur lubrifiant (roue): Zl2= ", &GearData::Zl2}},
    {{"Facteur de vitesse (pignon) : Zv1= ", &GearData::Zv1}},
    {{"Facteur de vitesse (roue) : Zv2= ", &GearData::Zv2}},
    {{"Facteur de rugosité (pignon): Zr1= ", &GearData::Zr1}},
    {{"Facteur de rugosité (roue): Zr2= ", &GearData::Zr2}},
    {{"Facteur d'écrouissage : Zw= ", &GearData::Zw}},
};

constexpr FieldLine kLoadFactors[] = {
    {{"Facteur d'application : Ka= ", &GearData::Ka, 2, 2}},
    {{"Facteur dynamique : Kv= ", &GearData::Kv}},
    {{"Facteur de fiabilité : Kr= ", &GearData::Kr}},
    {{"Facteur de distribution de charge longitudinale : Khb= ", &GearData::Khb}},
    {{"Facteur de distribution de charge transversale : Kha= ", &GearData::Kha}},
};

// Where pinion and wheel differ, both values share a line, the wheel's after two blanks.
constexpr FieldLine kBendingFactors[] = {
    {{"Facteur de conduite : Ypsi= ", &GearData::Ypsi}},
    {{"Facteur d'inclinaison : Ybeta= ", &GearData::Ybeta}},
    {{"Facteur de forme : Yfa1= ", &GearData::Yfa1}, {"Yfa2= ", &GearData::Yfa2}},
    {{"Facteur de concentration : Ysa1= ", &GearData::Ysa1}, {"Ysa2= ", &GearData::Ysa2}},
    {{"Facteur de durée : Ynt1= ", &GearData::Ynt1}, {"Ynt2= ", &GearData::Ynt2}},
    {{"Facteur de rugosité : Yrrelt= ", &GearData::Yrrelt}},
    {{"Facteur de dimension : Yx= ", &GearData::Yx}},
    {{"Facteur d'entaille : Ysrelt1= ", &GearData::Ysrelt1}, {"Ysrelt2= ", &GearData::Ysrelt2}},
};

// One line for each gear. The verdict below the list is taken from PadmH, which is not printed
// itself.
constexpr FieldLine kAdmissiblePressure[] = {
    {{"Force admissible à la pression en N (pignon) : ", &GearData::FadmH1, 6, 3}},
    {{"Force admissible à la pression en N (roue) : ", &GearData::FadmH2, 6, 3}},
    {{"Couple admissible à la pression en N.m (pignon) : ", &GearData::CadmH1, 6, 3}},
    {{"Couple admissible à la pression en N.m (roue) : ", &GearData::CadmH2, 6, 3}},
    {{"Puissance admissible à la pression en KW (pignon) : ", &GearData::PadmH1, 6, 3}},
    {{"Puissance admissible à la pression en KW (roue) : ", &GearData::PadmH2, 6, 3}},
};

constexpr FieldLine kAdmissibleBending[] = {
    {{"Force admissible à la rupture en N (pignon) : ", &GearData::FadmF1, 6, 3}},
    {{"Force admissible à la rupture en N (roue) : ", &GearData::FadmF2, 6, 3}},
    {{"Couple admissible à la rupture en N.m (pignon) : ", &GearData::CadmF1, 6, 3}},
    {{"Couple admissible à la rupture en N.m (roue) : ", &GearData::CadmF2, 6, 3}},
    {{"Puissance admissible à la rupture en KW (pignon) : ", &GearData::PadmF1, 6, 3}},
    {{"Puissance admissible à la rupture en KW (roue) : ", &GearData::PadmF2, 6, 3}},
};

// An empty line, then the verdict in light red when the power asked for, with its
// safety coefficient, exceeds the admissible one.
void Verdict(ResultOutput& out, const GearData& g, double admissible, const char* text) {
  // The blank line is written whether or not a verdict follows, so the layout below does not
  // depend on the result.
  out.WriteLine();
  out.TextColor(toolkit::kLightRed);
  // Equality is enough power: with Csecu 1.5 and Ptrans 10 the demand is 15 kW, so an admissible
  // 15 gives no message and 14.9 gives one.
  if (g.Csecu * g.Ptrans > admissible) out.WriteLine(platform::Cp437FromUtf8(text));
  // Put back in both cases, or the lines that follow would stay light red on the console.
  out.TextColor(toolkit::kWhite);
}

}  // namespace

std::string Fixed(double v, int width, int decimals) {
  // Infinities are blanked as well as NaN: either one at width 6 gives six blanks. The lower bound
  // of 1 keeps a negative width from turning into a huge unsigned length.
  if (!std::isfinite(v)) return std::string(static_cast<std::size_t>(std::max(width, 1)), ' ');
  return platform::FormatFixed(v, width, decimals);
}

// A file gets one blank line as the gap before the next page; the screen gets two and then waits
// for Enter.
void EndPage(ResultOutput& out, OutputKind kind) {
  out.WriteLine();
  if (kind == OutputKind::Screen) {
    out.WriteLine();
    ContinuePrompt(kind);
  }
}

void ContinuePrompt(OutputKind kind) {
  if (kind == OutputKind::Screen) toolkit::WaitForEnter();
}

void ShowInputData(ResultOutput& out, OutputKind kind, const GearData& g,
                   toolkit::Program program) {
  out.TextColor(toolkit::kWhite);
  out.WriteLine();
  out.WriteLine("DONNEES D'ENTREE");
  out.WriteLine();
  WriteLines(out, kInputData, g, program);
  EndPage(out, kind);
}

// The record is not const because the analyser's pass stores Vol1 in it.
void ShowWorkingGeometry(ResultOutput& out, OutputKind kind, GearData& g,
                         toolkit::Program program) {
  out.WriteLine();
  out.WriteLine("CARACTERISTIQUES DE FONCTIONNEMENT");
  out.WriteLine();
  WriteLines(out, kWorkingAngleAndSizes, g);
  // betaw is in radians, unlike alphaw, which the list above prints as it stands.
  out.WriteLine("Angle d'inclinaison de fonctionnement : "_cp + Fixed(Degrees(g.betaw), 2, 2));
  WriteLines(out, kContactRatios, g);
  CheckInterference(out, g);
  // The record keeps the sign of both slidings; the page shows their size only.
  out.WriteLine("Glissements absolus (en T1' et T2') " + Fixed(std::fabs(g.gT1), 2, 3) + "  " +
                Fixed(std::fabs(g.gT2), 2, 3));
  if (program == toolkit::Program::Analyser) {
    // Computed before the test on the output kind, so Vol1 is also set when the page goes to a
    // file. The optimiser leaves it as it was.
    g.Vol1 = PinionVolume(g.mno, g.Z1, g.b);
    // The volume is a hint for the page on screen; saved and printed results leave it out,
    // and so does the screen behind them.
    if (kind == OutputKind::Screen)
      platform::WriteLine("Volume d'encombrement du pignon en mm3: " + Fixed(g.Vol1, 8, 0));
  }
  EndPage(out, kind);
}

// Each check gives a line whatever its outcome, so the page always has two lines here.
void CheckInterference(ResultOutput& out, const GearData& g) {
  out.WriteLine(InterferesInApproach(g) ? "Interférence théorique en approche"_cp
                                        : "Non interférence théorique en approche"_cp);
  out.WriteLine(InterferesInRecess(g) ? "Interférence théorique en retrait"_cp
                                      : "Non interférence théorique en retrait"_cp);
}

namespace {

// The optimiser's re-analysis of a design of modes 1 and 2 cuts both gears from the one row of
// mat_opt.don the design names (indicechlim2): the page gives that row for both, as the
// summary does, where the pinion's index would name a row it did not read.
GearData WithMaterialRowsRead(const GearData& g) {
  // Works on a copy, so the substitution stays on the page and the caller's record keeps its own
  // pinion index.
  GearData shown = g;
  // RunMode is compared with the character '0', designMode with plain numbers. In all other cases
  // both indices are shown as recorded.
  if (g.RunMode == '0' && (g.designMode == 1 || g.designMode == 2))
    shown.indicechlim1 = g.indicechlim2;
  return shown;
}

}  // namespace

void ShowPowerData(ResultOutput& out, OutputKind kind, const GearData& g) {
  out.TextColor(toolkit::kWhite);
  // Only the console gets this gap; in a file the heading follows directly on the blank line that
  // ended the page before.
  out.ScreenLine();
  out.WriteLine("DONNEES DE PUISSANCE");
  out.WriteLine();
  WriteLines(out, kPowerData, WithMaterialRowsRead(g));
  // The lists hold pointers to double members, so the whole-number grade Q needs a line of its
  // own.
  out.WriteLine("La qualité d'usinage ISO : Q= "_cp + Fixed(g.Q, 2, 0));
  WriteLines(out, kViscosities, g);
  EndPage(out, kind);
}

void ShowFactors(ResultOutput& out, OutputKind kind, const GearData& g, toolkit::Program program) {
  out.TextColor(toolkit::kWhite);
  out.WriteLine();
  out.WriteLine("FACTEURS DE PUISSANCE");
  out.WriteLine();
  WriteLines(out, kPittingFactors, g, program);
  out.WriteLine();
  // Splits the page in two on screen, pausing first so that the pitting factors can be read before
  // the window is cleared. A file runs on after the blank line above.
  if (kind == OutputKind::Screen) {
    ContinuePrompt(kind);
    platform::ClearWindow();
  }
  WriteLines(out, kLoadFactors, g);
  out.WriteLine();
  WriteLines(out, kBendingFactors, g);
  EndPage(out, kind);
}

void ShowAdmissible(ResultOutput& out, OutputKind kind, const GearData& g) {
  if (kind == OutputKind::Screen) platform::ClearWindow();
  out.TextColor(toolkit::kWhite);
  out.WriteLine("RESULTATS DES PUISSANCES ADSMISSIBLES");
  out.WriteLine();
  WriteLines(out, kAdmissiblePressure, g);
  // The verdict is given on the single value PadmH, not on the pinion and wheel values listed
  // above it.
  Verdict(out, g, g.PadmH, "Votre puissance à la pression est insuffisante");
  out.WriteLine();
  WriteLines(out, kAdmissibleBending, g);
  Verdict(out, g, g.PadmF, "Votre puissance à la flexion est insuffisante");
  // Does not use EndPage, which would add a blank line to a file as well; here a file ends with
  // the verdict.
  if (kind == OutputKind::Screen) {
    out.WriteLine();
    ContinuePrompt(kind);
  }
}

}  // namespace gear
