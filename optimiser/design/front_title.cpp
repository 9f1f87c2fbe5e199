// The facts of a front in words.
#include "optimiser/design/front_title.h"

#include "optimiser/design/rating_text.h"
#include "optimiser/design/search_listing.h"
#include "platform/number_format.h"

namespace optimiser {
namespace {

// A value with the digits it needs, none trailing: 2.5, 20, 0.01.
std::string Number(double v) { return platform::FormatTrimmed(v, 4); }

// The fallback matters because callers append the result to a std::string, which must not be given
// a null pointer.
const char* SteelText(char typeacier) {
  const char* name = steelName(typeacier);
  return name ? name : "acier ?";
}

}  // namespace

// Modes count from 1 while the text table counts from 0, so mode 1 reads entry 0 and a mode below
// 1 would read before the table. Mode 3 names two material indices from the start record; the
// other modes name the range of the search space.
std::string frontModeLine(const SearchInput& in) {
  const int mode = in.start.designMode;
  std::string line = "Mode " + std::to_string(mode) + " : " + kDesignModeTexts[mode - 1] + " - ";
  if (mode == 3) {
    line += "matériaux " + Number(in.start.indicechlim1) + " (pignon) et " +
            Number(in.start.indicechlim2) + " (roue) de la table";
  } else {
    line += "matériaux " + std::to_string(in.space.material.first) + " à " +
            std::to_string(in.space.material.last) + " de mat_opt.don";
  }
  return line + ", " + SteelText(in.start.typeacier);
}

std::string frontDataLine(const SearchInput& in) {
  const gear::GearData& g = in.start;
  return "u = " + Number(g.u) + "  α = " + Number(g.alpha) + "°  β = " + Number(g.beta) +
         "°  N1 = " + Number(g.N1) + " tr/min  Csecu = " + Number(g.Csecu);
}

// Only bmax and d1max come from the input. The 1.2 and 0.1 are fixed text, so they do not follow a
// change made to the limits themselves.
std::string frontLimitsLine(const SearchInput& in) {
  return "b ≤ " + Number(in.start.bmax) + " mm, dw1 ≤ " + Number(in.start.d1max) +
         " mm, sans interférence, εα ≥ 1.2, sans dépouille, saillie assez épaisse, " +
         "jeu en pied ≥ 0.1·mno";
}

// The rating lines are appended last, in the order ratingFacts gives them; an empty list adds
// nothing.
std::vector<std::string> frontFacts(const SearchInput& in) {
  const gear::GearData& g = in.start;
  std::vector<std::string> facts = {
      frontModeLine(in), frontDataLine(in), "Limites : " + frontLimitsLine(in),
      "Puissance transmise demandée Ptrans = " + Number(g.Ptrans) +
          " kW (non imposée : repère sur le front)",
      "H = " + Number(g.H) + " h  Rtm = " + Number(g.Rtm) + " µm  HB roue = " + Number(g.HBroue) +
          "  fiabilité = " + Number(g.Fiab) + "  qualité Q = " + std::to_string(g.Q) +
          "  viscosité 50 °C = " + Number(g.visc50) + "  Ka = " + Number(g.Ka)};
  for (const std::string& line : ratingFacts(in)) facts.push_back(line);
  return facts;
}

// The total is read only for a stopped search and must then be above zero, as it is the divisor.
// With 427 examined of 1000, the share is 42.7.
std::string frontStatus(const FrontResult& front, std::uint64_t total) {
  if (!front.stopped) return "complète";
  return "arrêtée par Echap à " +
         platform::FormatFixed(100.0 * front.examined / static_cast<double>(total), 1, 1) +
         " % : front partiel";
}

}  // namespace optimiser
