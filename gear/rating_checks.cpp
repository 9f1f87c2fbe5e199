// Checks, before the rating runs, of the inputs that would leave a factor undefined.
#include "gear/rating_checks.h"

#include <string_view>

namespace gear {
namespace {

// A rule returns true to refuse the record, and its message is then what the user is told.
struct Rule {
  bool (*fails)(const GearData&, Variant);
  std::string_view message;
};

// Rules that call this pass for the Optimiser whatever the tooth numbers and shifts are.
bool ChartsApply(Variant v) { return v == Variant::Analyser; }

// The comparisons are written so that a NaN input fails as well.
constexpr Rule kRules[] = {
    {[](const GearData& g, Variant) { return g.Q < kBestQuality || g.Q > kWorstQuality; },
     "La qualité d'usinage Q doit être entre 5 et 8"},
    {[](const GearData& g, Variant) {
       // The type is a character, so it is compared with the digits '1' to '3' and not with the
       // numbers 1 to 3.
       return g.typeacier != '1' && g.typeacier != '2' && g.typeacier != '3';
     },
     "Le type d'acier doit être 1, 2 ou 3"},
    {[](const GearData& g, Variant) { return g.typedenture != '1' && g.typedenture != '2'; },
     "Le type de denture doit être 1 ou 2"},
    {[](const GearData& g, Variant) { return !(g.N1 > 0); }, "La vitesse N1 doit être positive"},
    {[](const GearData& g, Variant) { return !(g.H > 0); }, "La durée de vie H doit être positive"},
    {[](const GearData& g, Variant) { return !(g.u > 0); }, "Le rapport u doit être positif"},
    {[](const GearData& g, Variant) { return !(g.Rtm >= 0 && g.Rtm < kRoughnessLimit); },
     "La rugosité Rtm doit être entre 0 et 40 µm (exclu)"},
    {[](const GearData& g, Variant) { return !(g.visc50 >= 0 && g.visc40 >= 0); },
     "Les viscosités ne peuvent pas être négatives"},
    {[](const GearData& g, Variant) { return !(g.Ka > 0); },
     "Le facteur d'application Ka doit être positif"},
    {[](const GearData& g, Variant v) {
       // The negated comparison refuses a NaN from VirtualTeeth too; exactly 10 passes and 9.9
       // does not.
       return ChartsApply(v) && !(VirtualTeeth(g.Z1, g.beta) >= 10);
     },
     "Le nombre de dents virtuel du pignon doit être d'au moins 10"},
    {[](const GearData& g, Variant v) {
       return ChartsApply(v) && !(VirtualTeeth(g.Z2, g.beta) >= 10);
     },
     "Le nombre de dents virtuel de la roue doit être d'au moins 10"},
    {[](const GearData& g, Variant v) {
       // This rule must stay after the two on virtual teeth: the first failure ends the search, so
       // ChartFormFactor is not called here with fewer than 10 teeth.
       return ChartsApply(v) && !(ChartFormFactor(VirtualTeeth(g.Z1, g.beta), g.x1) > 0);
     },
     "Facteur de forme du pignon nul : augmenter x1"},
    {[](const GearData& g, Variant v) {
       return ChartsApply(v) && !(ChartFormFactor(VirtualTeeth(g.Z2, g.beta), g.x2) > 0);
     },
     "Facteur de forme de la roue nul : augmenter x2"},
};

}  // namespace

// Reports only the first failure in table order, so a record with several bad inputs shows them
// one at a time as they are corrected. An empty string means that every rule passed.
std::string RatingInputError(const GearData& g, Variant variant) {
  for (const Rule& rule : kRules) {
    if (rule.fails(g, variant)) return std::string(rule.message);
  }
  return {};
}

}  // namespace gear
