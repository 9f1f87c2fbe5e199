// The two pages of the ISO 6336 method B rating and the summary's method B cell.
#include "gear/ui/iso6336_pages.h"

#include <span>

#include "gear/calc/iso6336_rating.h"
#include "gear/calc/safety_factors.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/palette.h"

namespace gear {
namespace {

using iso6336::PerGear;
using iso6336::Result;
using platform::literals::operator""_cp;

constexpr const char* kTitle = "CAPACITE DE CHARGE ISO 6336:2019 - METHODE B";
// Where the pinion's column ends on the page, and the wheel's after it.
constexpr std::size_t kLabelWidth = 40;

// A quantity of each gear: its label (UTF-8) and decimals.
struct GearRow {
  const char* label;
  PerGear Result::*value;
  int decimals;
};

constexpr GearRow kPittingRows[] = {
    {"Facteur lubrifiant : ZL", &Result::ZL, 3},
    {"Facteur de vitesse : ZV", &Result::ZV, 3},
    {"Facteur de rugosité : ZR", &Result::ZR, 3},
    {"Facteur de durée : ZNT", &Result::ZNT, 3},
    {"Contrainte de contact en MPa : σH", &Result::sigmaH, 1},
    {"Limite de pression en MPa : σHG", &Result::sigmaHG, 1},
    {"Sécurité à la pression : SH", &Result::SH, 3},
};

constexpr GearRow kBendingRows[] = {
    {"Facteur de forme : YF", &Result::YF, 3},
    {"Facteur de concentration : YS", &Result::YS, 3},
    {"Facteur de durée : YNT", &Result::YNT, 3},
    {"Facteur d'entaille : YδrelT", &Result::YdeltarelT, 3},
    {"Facteur de rugosité : YRrelT", &Result::YRrelT, 3},
    {"Facteur de dimension : YX", &Result::YX, 3},
    {"Contrainte en pied en MPa : σF", &Result::sigmaF, 1},
    {"Limite de rupture en MPa : σFG", &Result::sigmaFG, 1},
    {"Sécurité à la rupture : SF", &Result::SF, 3},
};

std::string Cp(const std::string& utf8) { return platform::Cp437FromUtf8(utf8); }

// v:1:3, the pages' way for a value that stands in a sentence.
std::string V(double v, int decimals = 3) { return Fixed(v, 1, decimals); }

std::string Padded(std::string cp437, std::size_t width) {
  if (cp437.size() < width) cp437.resize(width, ' ');
  return cp437;
}

void WriteRows(ResultOutput& out, std::span<const GearRow> rows, const Result& r) {
  out.WriteLine(Padded("", kLabelWidth) + "    pignon        roue");
  for (const GearRow& row : rows) {
    const PerGear& v = r.*row.value;
    out.WriteLine(Padded(Cp(row.label), kLabelWidth) + Fixed(v[0], 10, row.decimals) +
                  Fixed(v[1], 12, row.decimals));
  }
}

// The title and the part of the standard with its edition; false when the pair lies outside
// the method's geometry, whose reason then follows a blank line. The pitting page fills the
// page window to its pause.
bool Heading(ResultOutput& out, const Result& r, const char* part) {
  out.TextColor(toolkit::kWhite);
  out.WriteLine();
  out.WriteLine(kTitle);
  out.WriteLine(Cp(std::string(part) + ", édition " + std::to_string(r.edition)));
  if (!r.defined) out.WriteLine();
  return r.defined;
}

// The verdict against the minimum safety factor; none, with the reason, outside the method's
// domain. Light red on screen when the safety falls short or there is no verdict.
void VerdictLine(ResultOutput& out, const Result& r, bool safe, const std::string& minimum,
                 const char* kindOfSafety) {
  std::string line;
  if (r.outside)
    line = "Pas de verdict : " + *r.outside;
  else
    line = "Verdict (" + minimum + ") : sécurité " + kindOfSafety +
           (safe ? " suffisante" : " insuffisante");
  const bool warn = r.outside || !safe;
  if (warn) out.TextColor(toolkit::kLightRed);
  out.WriteLine(Cp(line));
  out.TextColor(toolkit::kWhite);
}

}  // namespace

void ShowIso6336Pitting(ResultOutput& out, OutputKind kind, const GearData& g, const Result& r) {
  const double SHmin = RequiredPittingSafety(g);
  if (Heading(out, r, "Pression superficielle (ISO 6336-2)")) {
    out.WriteLine("Force tangentielle : Ft= " + V(r.Ft, 1) + " N   Vitesse : v= " + V(r.v) +
                  " m/s");
    out.WriteLine("Facteur dynamique : Kv= " + V(r.Kv) + "  (N= " + V(r.N) + ", zone " +
                  Cp(iso6336::RangeName(r.range)) + ")");
    out.WriteLine(Cp("Facteurs de charge : KA= " + V(g.Ka) + "  KHβ= " + V(r.KHbeta) +
                     "  KHα= " + V(r.KHalpha)));
    out.WriteLine("ZH= " + V(r.ZH) + "  ZE= " + V(r.ZE) + Cp(" √MPa  ZW= ") + V(r.ZW) +
                  "  ZX= " + V(r.ZX));
    out.WriteLine(
        Cp("Zε= " + V(r.Zeps) + "  Zβ= " + V(r.Zbeta) + "  ZB= " + V(r.ZB) + "  ZD= " + V(r.ZD)));
    WriteRows(out, kPittingRows, r);
    out.WriteLine();
  }
  VerdictLine(out, r, iso6336::PittingSafe(r, SHmin), "SHmin= √Csecu= " + V(SHmin),
              "à la pression");
  EndPage(out, kind);
}

void ShowIso6336Bending(ResultOutput& out, OutputKind kind, const GearData& g, const Result& r) {
  const double SFmin = RequiredBendingSafety(g);
  if (Heading(out, r, "Rupture en pied de dent (ISO 6336-3)")) {
    out.WriteLine(Cp("Facteurs de charge : KA= " + V(g.Ka) + "  Kv= " + V(r.Kv) +
                     "  KFβ= " + V(r.KFbeta) + "  KFα= " + V(r.KFalpha)));
    out.WriteLine(Cp("Yβ= " + V(r.Ybeta) + "  YB (roue)= " + V(r.YB) + "  YDT= " + V(r.YDT)));
    WriteRows(out, kBendingRows, r);
    out.WriteLine();
  }
  VerdictLine(out, r, iso6336::BendingSafe(r, SFmin), "SFmin= Csecu= " + V(SFmin), "à la rupture");
  EndPage(out, kind);
}

void ShowIso6336Pages(ResultOutput& out, OutputKind kind, const GearData& g, const Result& r) {
  ShowIso6336Pitting(out, kind, g, r);
  if (kind == OutputKind::Screen) platform::ClearWindow();
  ShowIso6336Bending(out, kind, g, r);
}

std::string Iso6336SafetyCell(const Result& r, double safety, double minimum) {
  if (!r.defined) return "hors domaine";
  const std::string value = Fixed(safety, 6, 3);
  if (r.outside) return value + " résonance"_cp;
  return value + (safety < minimum ? " insuff." : " suff.");
}

}  // namespace gear
