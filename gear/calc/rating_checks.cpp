// Checks, before the rating runs, of the inputs that would leave a factor undefined.
#include "gear/calc/rating_checks.h"

#include <cmath>
#include <string_view>

#include "gear/calc/geometry_calculation.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_steps.h"

namespace gear {
namespace {

struct Rule {
  bool (*fails)(const GearData&, CalcVariant);
  std::string_view message;
};

bool ChartsApply(CalcVariant v) { return v == CalcVariant::Analyser; }

// The comparisons are written so that a NaN input fails as well.
constexpr Rule kRules[] = {
    {[](const GearData& g, CalcVariant) { return g.Q < kBestQuality || g.Q > kWorstQuality; },
     "La qualité d'usinage Q doit être entre 5 et 8"},
    {[](const GearData& g, CalcVariant) {
       return g.typeacier != '1' && g.typeacier != '2' && g.typeacier != '3';
     },
     "Le type d'acier doit être 1, 2 ou 3"},
    {[](const GearData& g, CalcVariant) { return g.typedenture != '1' && g.typedenture != '2'; },
     "Le type de denture doit être 1 ou 2"},
    {[](const GearData& g, CalcVariant) { return !(g.N1 > 0); },
     "La vitesse N1 doit être positive"},
    {[](const GearData& g, CalcVariant) { return !(g.H > 0); },
     "La durée de vie H doit être positive"},
    {[](const GearData& g, CalcVariant) { return !(g.u > 0); }, "Le rapport u doit être positif"},
    {[](const GearData& g, CalcVariant) { return !(g.Rtm >= 0 && g.Rtm < kRoughnessLimit); },
     "La rugosité Rtm doit être entre 0 et 40 µm (exclu)"},
    {[](const GearData& g, CalcVariant) { return !(g.visc50 >= 0 && g.visc40 >= 0); },
     "Les viscosités ne peuvent pas être négatives"},
    {[](const GearData& g, CalcVariant) { return !(g.Ka > 0); },
     "Le facteur d'application Ka doit être positif"},
    {[](const GearData& g, CalcVariant v) {
       return ChartsApply(v) && !(VirtualTeeth(g.Z1, g.beta) >= 10);
     },
     "Le nombre de dents virtuel du pignon doit être d'au moins 10"},
    {[](const GearData& g, CalcVariant v) {
       return ChartsApply(v) && !(VirtualTeeth(g.Z2, g.beta) >= 10);
     },
     "Le nombre de dents virtuel de la roue doit être d'au moins 10"},
    {[](const GearData& g, CalcVariant v) {
       return ChartsApply(v) && !(ChartFormFactor(VirtualTeeth(g.Z1, g.beta), g.x1) > 0);
     },
     "Facteur de forme du pignon nul : augmenter x1"},
    {[](const GearData& g, CalcVariant v) {
       return ChartsApply(v) && !(ChartFormFactor(VirtualTeeth(g.Z2, g.beta), g.x2) > 0);
     },
     "Facteur de forme de la roue nul : augmenter x2"},
};

// Every factor and admissible value of the power pages, in page order.
constexpr ShownResult kRatingResults[] = {
    {&GearData::Zh, "Zh"},           {&GearData::Zpsi, "Zpsi"},     {&GearData::Zbeta, "Zbeta"},
    {&GearData::Zn1, "Zn1"},         {&GearData::Zn2, "Zn2"},       {&GearData::Zl1, "Zl1"},
    {&GearData::Zl2, "Zl2"},         {&GearData::Zv1, "Zv1"},       {&GearData::Zv2, "Zv2"},
    {&GearData::Zr1, "Zr1"},         {&GearData::Zr2, "Zr2"},       {&GearData::Zw, "Zw"},
    {&GearData::Kv, "Kv"},           {&GearData::Kr, "Kr"},         {&GearData::Khb, "Khb"},
    {&GearData::Kha, "Kha"},         {&GearData::Ypsi, "Ypsi"},     {&GearData::Ybeta, "Ybeta"},
    {&GearData::Yfa1, "Yfa1"},       {&GearData::Yfa2, "Yfa2"},     {&GearData::Ysa1, "Ysa1"},
    {&GearData::Ysa2, "Ysa2"},       {&GearData::Ynt1, "Ynt1"},     {&GearData::Ynt2, "Ynt2"},
    {&GearData::Yrrelt, "Yrrelt"},   {&GearData::Yx, "Yx"},         {&GearData::Ysrelt1, "Ysrelt1"},
    {&GearData::Ysrelt2, "Ysrelt2"}, {&GearData::FadmH1, "FadmH1"}, {&GearData::FadmH2, "FadmH2"},
    {&GearData::CadmH1, "CadmH1"},   {&GearData::CadmH2, "CadmH2"}, {&GearData::PadmH1, "PadmH1"},
    {&GearData::PadmH2, "PadmH2"},   {&GearData::FadmF1, "FadmF1"}, {&GearData::FadmF2, "FadmF2"},
    {&GearData::CadmF1, "CadmF1"},   {&GearData::CadmF2, "CadmF2"}, {&GearData::PadmF1, "PadmF1"},
    {&GearData::PadmF2, "PadmF2"},
};

// The contact ratio factor takes the root of 4 - εα: a pair with four or more teeth in
// contact has none, the one cause worth naming.
constexpr double kMaxContactRatio = 4;

}  // namespace

std::optional<std::string> UndefinedRatingResult(const GearData& input, CalcVariant program) {
  GearData g = input;
  GeometryCalculation(g, program);
  if (auto message = UndefinedGeometry(g)) return message;
  RunRatingSteps(g, program);
  return UndefinedRating(g);
}

std::optional<std::string> UndefinedRating(const GearData& g) {
  if (!std::isfinite(g.Zpsi) && g.epsalpha >= kMaxContactRatio) {
    return "Zpsi n'est pas défini : rapport de conduite εα ≥ 4";
  }
  return FirstUndefined(g, kRatingResults);
}

bool RatingDefined(const GearData& g) {
  // x - x is 0 for a finite x and NaN for an infinite one or NaN, so the sum is NaN exactly
  // when a result is not finite; it runs without a branch per result.
  double sum = 0;
  for (const ShownResult& result : kRatingResults) {
    const double x = g.*result.field;
    sum += x - x;
  }
  return sum == 0;
}

std::optional<std::string> RatingPassError(const GearData& g, CalcVariant program) {
  std::string error = RatingInputError(g, program);
  if (!error.empty()) return error;
  return UndefinedRatingResult(g, program);
}

std::string RatingInputError(const GearData& g, CalcVariant program) {
  for (const Rule& rule : kRules) {
    if (rule.fails(g, program)) return std::string(rule.message);
  }
  return {};
}

}  // namespace gear
