// The front's list, as the screen and the command line show it.
#include "optimiser/design/front_listing.h"

#include <cmath>

#include "optimiser/design/design_columns.h"
#include "optimiser/design/front_title.h"
#include "optimiser/design/search_listing.h"
#include "platform/number_format.h"

namespace optimiser {

using platform::FormatFixed;

// Takes its columns from frontFields(), as frontLine does, which keeps headings and values
// aligned.
std::string frontHeader() { return listHeader(Listing::Front, frontFields()); }

std::string frontLine(int rank, const FrontDesign& d, int designMode, bool carriesPtrans) {
  // Built at the first call and kept, since this function runs once for each line of the list.
  static const std::vector<DesignField<FrontDesign>> fields = frontFields();
  std::string line = listLine(Listing::Front, rank, d, fields, designMode, '\0');
  // The mark replaces the leading blank only; when the first column is already taken, it is left
  // out rather than overwrite a character. It fills one column but three bytes in UTF-8, so the
  // line's size() grows by two while its width on screen stays the same.
  if (carriesPtrans && line[0] == ' ') line.replace(0, 1, kCarryingMark);
  return line;
}

// Gives three lines, or four when the search was stopped, so a caller placing the list below must
// go by the size returned.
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
  // The pointer lies inside front.points, which makes the subtraction a valid index; adding one
  // gives the rank as the files count it.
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
