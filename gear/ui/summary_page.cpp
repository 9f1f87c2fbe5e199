// The summary page, written line by line to the screen or to a text file.
#include "gear/ui/summary_page.h"

#include "gear/calc/analyser_rating.h"
#include "gear/calc/generating_rack.h"
#include "gear/calc/safety_factors.h"
#include "gear/calc/tip_clearance.h"
#include "gear/calc/tip_thickness.h"
#include "gear/calc/undercut_limit.h"
#include "gear/ui/iso6336_pages.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/palette.h"

namespace gear {
namespace {

using platform::literals::operator""_cp;

// Two values after their labels on one line, v:2:3 each.
std::string Pair(const char* label1, double v1, const char* label2, double v2) {
  // Labels arrive in UTF-8 and are converted here, so callers pass plain literals. A label already
  // in code page 437 (a _cp literal) would be converted twice and its accents garbled.
  return platform::Cp437FromUtf8(label1) + Fixed(v1, 2, 3) + "  " +
         platform::Cp437FromUtf8(label2) + Fixed(v2, 2, 3);
}

// A warning line: light red on screen, plain text in a file.
void WriteWarning(ResultOutput& out, const std::string& cp437) {
  // White is the page's colour, set by ShowSummary. Without the return to it, the lines after a
  // warning would stay red.
  out.TextColor(toolkit::kLightRed);
  out.WriteLine(cp437);
  out.TextColor(toolkit::kWhite);
}

// The tip is judged by the steel only once the power road has asked for it.
double SmallestTip(const GearData& g, int resultSet) {
  // The printed minimum and the warnings both take their limit from here, so the page cannot show
  // one threshold and judge by another.
  return SmallestTipThickness(g.mno, resultSet == 2 ? g.typeacier : 0);
}

void AddTipWarning(std::vector<std::string>& warnings, const char* gear, const char* symbol,
                   double tip, double smallest) {
  // The pointed tip is tested first because a thickness of zero or less would normally also fall
  // under the minimum. Each gear thus gets one warning at most: with a minimum of 0.800, a tip of
  // -0.050 is "pointue", 0.500 is "trop mince", and exactly 0.800 passes.
  if (tip <= 0)
    warnings.push_back("Dent "_cp + gear +
                       " pointue : ses flancs se coupent sous le cercle de tête"_cp);
  else if (tip < smallest)
    warnings.push_back("Dent "_cp + gear + " trop mince en tête : "_cp + symbol + " < " +
                       Fixed(smallest, 1, 3) + " mm");
}

void AddUndercutWarning(std::vector<std::string>& warnings, const char* gear, const char* symbol,
                        double x, double limit) {
  // A shift equal to its limit passes. The symbol serves twice, so "x1" gives "x1 < x1min", the
  // name under which WriteToothChecks prints the limit.
  if (x < limit)
    warnings.push_back("Interférence de taillage "_cp + gear + " : "_cp + symbol + " < " + symbol +
                       "min, pied de dent creusé"_cp);
}

std::vector<std::string> TipWarnings(const GearData& g, int resultSet) {
  std::vector<std::string> warnings;
  const double smallest = SmallestTip(g, resultSet);
  AddTipWarning(warnings, "du pignon", "sa1", PinionTipThickness(g), smallest);
  AddTipWarning(warnings, "de la roue", "sa2", WheelTipThickness(g), smallest);
  return warnings;
}

std::vector<std::string> UndercutWarnings(const GearData& g) {
  std::vector<std::string> warnings;
  AddUndercutWarning(warnings, "du pignon", "x1", g.x1, PinionUndercutLimit(g));
  AddUndercutWarning(warnings, "de la roue", "x2", g.x2, WheelUndercutLimit(g));
  return warnings;
}

void WriteSizes(ResultOutput& out, const GearData& g) {
  // The root diameters are worked out from this rack, the pitch diameter and the shift of each
  // gear. One rack serves both gears, which share module and pressure angle. The tip circles are
  // held as radii, hence the factor 2 below.
  const GeneratingRack rack = RackOf(g.mno, g.alpha);
  out.WriteLine(Pair("Nombre de dents : Z1= ", g.Z1, "Z2= ", g.Z2));
  // The ratio of the teeth: the optimiser's typed u only approaches it.
  out.WriteLine(
      Pair("Rapport de réduction : u= ", g.Z2 / g.Z1, "Module réel en mm : mno= ", g.mno));
  out.WriteLine("Largeur de denture en mm : b= "_cp + Fixed(g.b, 2, 3));
  out.WriteLine(Pair("Diamètres primitifs en mm : d1= ", g.d1, "d2= ", g.d2));
  out.WriteLine(Pair("Diamètres de tête en mm : da1= ", 2 * g.ra1, "da2= ", 2 * g.ra2));
  out.WriteLine(Pair("Diamètres de pied en mm : df1= ", RootDiameter(rack, g.d1, g.x1),
                     "df2= ", RootDiameter(rack, g.d2, g.x2)));
  out.WriteLine("Entraxe de fonctionnement en mm : aw= "_cp + Fixed(g.aw, 3, 3));
  out.WriteLine(
      Pair("Rapport de conduite : εα= ", g.epsalpha, "Rapport de recouvrement : εβ= ", g.epsbeta));
}

void WriteToothChecks(ResultOutput& out, const GearData& g, int resultSet) {
  out.WriteLine(Pair("Epaisseur en tête en mm : sa1= ", PinionTipThickness(g),
                     "sa2= ", WheelTipThickness(g)) +
                "  (minimum " + Fixed(SmallestTip(g, resultSet), 1, 3) + ")");
  // The warnings come directly under the line that shows the thicknesses and their minimum, so the
  // reader can check them against the figures. The undercut warnings follow their limits in the
  // same way.
  for (const std::string& warning : TipWarnings(g, resultSet)) WriteWarning(out, warning);
  out.WriteLine(Pair("Interférence de taillage si x < xmin : x1min= ", PinionUndercutLimit(g),
                     "x2min= ", WheelUndercutLimit(g)));
  for (const std::string& warning : UndercutWarnings(g)) WriteWarning(out, warning);
  const double clearance = TipClearance(g), smallest = SmallestTipClearance(g.mno);
  const std::string line = "Jeu en pied en mm : c= " + Fixed(clearance, 2, 3) +
                           "  (minimum 0.1·mno = "_cp + Fixed(smallest, 1, 3) + ")";
  // A clearance equal to the minimum passes. A shortfall adds no words: the same line merely turns
  // red, so in a file it shows only by comparing the two numbers.
  if (clearance >= smallest)
    out.WriteLine(line);
  else
    WriteWarning(out, line);
}

// One safety factor with its verdict, then the method B cell from kMethodBColumn when there
// is one; the whole line light red when either falls short or method B gives no verdict.
constexpr std::size_t kMethodBColumn = 60;

void WriteSafety(ResultOutput& out, const char* label, double safety, bool safe,
                 const iso6336::Result* methodB, double methodBSafety, double minimum) {
  // The words give only the first rating's verdict. They are set before method B is looked at, so
  // a line can read "suffisante" and still be red.
  std::string line = platform::Cp437FromUtf8(label) + Fixed(safety, 2, 3) +
                     (safe ? "  suffisante" : "  insuffisante");
  if (methodB) {
    // Code page 437 holds one byte per character, so size() counts screen columns. A line of 56
    // characters gets 4 spaces and the cell starts at column 60; a line of 60 or more gets a
    // single space, so the cell moves right instead of touching the verdict.
    line.append(line.size() < kMethodBColumn ? kMethodBColumn - line.size() : 1, ' ');
    line += Iso6336SafetyCell(*methodB, methodBSafety, minimum);
    // A method B factor equal to the minimum passes. With a minimum of 1.200, a factor of 1.100
    // turns the line red even if the first rating suffices, and so does a pair outside the
    // method's domain, whatever its factor.
    safe = safe && !methodB->outside && !(methodBSafety < minimum);
  }
  if (safe)
    out.WriteLine(line);
  else
    WriteWarning(out, line);
}

// Under the optimiser's own values of a design it re-analyses, the analyser's powers for the
// same pair, rated with its charts and the teeth's ratio.
std::string AnalyserLine(const GearData& g) {
  const AnalyserPowers telimor = RateAsAnalyser(g);
  // A refusal's text takes the place of the powers. It is converted along with the label, so it
  // must be UTF-8, not code page 437.
  const std::string said = telimor.refusal ? *telimor.refusal
                                           : "PadmH= " + Fixed(telimor.PadmH, 1, 3) +
                                                 " PadmF= " + Fixed(telimor.PadmF, 1, 3) + " kW";
  return platform::Cp437FromUtf8("Selon TELIMOR (courbes, u = Z2/Z1) : " + said);
}

void WriteSafeties(ResultOutput& out, const GearData& g, const iso6336::Result* methodB) {
  out.WriteLine("Puissance transmise en KW : Ptrans= "_cp + Fixed(g.Ptrans, 4, 3));
  // The power to guarantee is the transmitted one times Csecu: 10 kW with Csecu 1.44 gives 14.4
  // kW. By the labels of the next line, the same Csecu asks for SHmin 1.2 and SFmin 1.44.
  out.WriteLine("Puissance à garantir en KW : Csecu.Ptrans= "_cp + Fixed(g.Csecu * g.Ptrans, 4, 3));
  out.WriteLine("Sécurités demandées : SHmin= √Csecu= "_cp + Fixed(RequiredPittingSafety(g), 2, 3) +
                "  SFmin= Csecu= " + Fixed(RequiredBendingSafety(g), 2, 3));
  for (const std::string& line : MaterialLines(g)) out.WriteLine(line);
  // The heading is padded to the column where WriteSafety puts its cells. Without method B an
  // empty line still separates the safeties from what precedes them.
  out.WriteLine(methodB ? std::string(kMethodBColumn, ' ') + "ISO 6336 B" : "");
  const double SHmin = RequiredPittingSafety(g), SFmin = RequiredBendingSafety(g);
  // Picks the pinion (0) or the wheel (1) from SH or SF through a member pointer. The 0.0 given
  // without a rating is never judged, because WriteSafety reads it only when methodB is set.
  const auto iso = [&](iso6336::PerGear iso6336::Result::*v, int i) {
    return methodB ? (methodB->*v)[i] : 0.0;
  };
  // Each factor comes from that gear's own admissible power, and its verdict from PittingSafe or
  // BendingSafe. SHmin and SFmin are passed on only to judge the method B cell.
  WriteSafety(out, "Sécurité à la pression (pignon) : SH1= ", PittingSafety(g, g.PadmH1),
              PittingSafe(g, g.PadmH1), methodB, iso(&iso6336::Result::SH, 0), SHmin);
  WriteSafety(out, "Sécurité à la pression (roue) : SH2= ", PittingSafety(g, g.PadmH2),
              PittingSafe(g, g.PadmH2), methodB, iso(&iso6336::Result::SH, 1), SHmin);
  WriteSafety(out, "Sécurité à la rupture (pignon) : SF1= ", BendingSafety(g, g.PadmF1),
              BendingSafe(g, g.PadmF1), methodB, iso(&iso6336::Result::SF, 0), SFmin);
  WriteSafety(out, "Sécurité à la rupture (roue) : SF2= ", BendingSafety(g, g.PadmF2),
              BendingSafe(g, g.PadmF2), methodB, iso(&iso6336::Result::SF, 1), SFmin);
  if (g.RunMode == '0') out.WriteLine(AnalyserLine(g));
}

}  // namespace

std::vector<std::string> MaterialLines(const GearData& g) {
  // An empty list makes the loop in WriteSafeties print nothing, so that caller needs no test of
  // the run mode.
  if (g.RunMode != '0') return {};
  std::string pinion, wheel;
  // In mode 3 each gear has its own row index. In modes 1 and 2 indicechlim2 alone names the row
  // of both gears, and indicechlim1 is not read.
  if (g.designMode == 3) {
    pinion = "ligne " + Fixed(g.indicechlim1, 1, 0) + " des matériaux de TELIMOR (materiau.don)";
    wheel = "ligne " + Fixed(g.indicechlim2, 1, 0) + " des matériaux de TELIMOR (materiau.don)";
  } else if (g.designMode == 1 || g.designMode == 2) {
    // One row of the optimiser's own table, numbered from 0, for both gears.
    pinion = wheel =
        "ligne " + Fixed(g.indicechlim2, 1, 0) + " des matériaux d'optimisation (mat_opt.don)";
  } else {
    return {};
  }
  return {platform::Cp437FromUtf8("Matériau du pignon : " + pinion),
          platform::Cp437FromUtf8("Matériau de la roue : " + wheel)};
}

std::vector<std::string> ToothWarnings(const GearData& g, int resultSet) {
  std::vector<std::string> warnings = TipWarnings(g, resultSet);
  // The temporary list lives until the loop ends, so its strings can be moved out. Tip warnings
  // stay ahead of undercut warnings, as on the page.
  for (std::string& warning : UndercutWarnings(g)) warnings.push_back(std::move(warning));
  return warnings;
}

void ShowSummary(ResultOutput& out, OutputKind kind, const GearData& g, int resultSet,
                 const iso6336::Result* methodB) {
  out.TextColor(toolkit::kWhite);
  out.WriteLine();
  out.WriteLine("SYNTHESE DE L'ENGRENAGE");
  out.WriteLine();
  WriteSizes(out, g);
  WriteToothChecks(out, g, resultSet);
  if (resultSet == 2) {
    out.WriteLine();
    // On screen the safeties start in a cleared window, so the pause must come before the clearing
    // or the sizes would vanish unread. A file simply runs on after one blank line.
    if (kind == OutputKind::Screen) {
      out.WriteLine();
      ContinuePrompt(kind);
      platform::ClearWindow();
    }
    WriteSafeties(out, g, methodB);
  }
  EndPage(out, kind);
}

}  // namespace gear
