// The front's list, as the screen and the command line show it.
#include "optimiser/design/front_listing.h"

#include <cmath>

#include "optimiser/design/front_title.h"
#include "optimiser/design/search_listing.h"
#include "platform/number_format.h"

namespace optimiser {

using platform::FormatFixed;

namespace {

// An admissible power in six columns: a decimal while it leaves a blank before it.
std::string Power(double kW) { return FormatFixed(kW, 6, std::fabs(kW) < 999.95 ? 1 : 0); }

}  // namespace

std::string frontHeader() {
  return "rang  P kW Vol1cm3    aw Z1  Z2   x1    x2  mno   mat  K     b   dw1 PadmH PadmF";
}

std::string frontLine(int rank, const FrontDesign& d, int designMode, bool carriesPtrans) {
  std::string line = FormatFixed(rank, 4, 0);
  if (carriesPtrans && line[0] == ' ') line.replace(0, 1, kCarryingMark);
  line += FormatFixed(d.capacity, 7, 1) + FormatFixed(d.volume / 1000, 7, 1) +
          FormatFixed(d.aw, 6, 1) + FormatFixed(d.Z1, 3, 0) + FormatFixed(d.Z2, 4, 0) +
          FormatFixed(d.x1, 5, 2) + FormatFixed(d.x2, 6, 2) + FormatFixed(d.mno, 5, 2);
  const std::string material =
      materialText(d.indicechlim1, d.indicechlim2, d.genes.material, designMode);
  line += std::string(material.size() < 6 ? 6 - material.size() : 1, ' ') + material;
  line += FormatFixed(d.K, 3, 0) + FormatFixed(d.b, 6, 1) + FormatFixed(d.dw1, 6, 1) +
          Power(d.PadmH) + Power(d.PadmF);
  return line;
}

std::vector<std::string> frontSummary(const FrontResult& front, const SearchInput& input) {
  std::vector<std::string> lines;
  const auto add = [&lines](const std::string& utf8) { lines.push_back(utf8); };
  // The rating shares the first line: the screen has no row to spare under a stopped front.
  add("Conceptions examinées : " + groupedCount(front.examined) + " en " +
      FormatFixed(front.seconds, 1, 1) + " s" +
      (input.rating == gear::RatingMethod::Iso6336B ? " ; capacité ISO 6336 méthode B" : ""));
  add("Dans les limites (la puissance mise à part) : " + groupedCount(front.feasible) +
      " ; sur le front : " + std::to_string(front.points.size()));
  if (front.stopped) add("Recherche " + frontStatus(front, designCount(input.space)));
  const double ptrans = input.start.Ptrans;
  if (const FrontDesign* d = smallestCarrying(front, ptrans)) {
    add("► rang " + std::to_string(d - front.points.data() + 1) +
        " : la plus petite conception qui porte Ptrans = " + FormatFixed(ptrans, 1, 1) +
        " kW (Csecu " + FormatFixed(input.start.Csecu, 1, 1) + ")");
  } else {
    add("Aucune conception du front ne porte Ptrans = " + FormatFixed(ptrans, 1, 1) + " kW");
  }
  return lines;
}

}  // namespace optimiser
