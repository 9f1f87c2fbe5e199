// The text of the exact design search's result.
#include "optimiser/design/search_listing.h"

#include <algorithm>
#include <cmath>

#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/text_file.h"

namespace optimiser {

using platform::FormatFixed;

std::string groupedCount(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

namespace {

std::string Material(const RankedDesign& d, int designMode) {
  if (designMode == 3)
    return FormatFixed(d.indicechlim1, 2, 0) + "/" + FormatFixed(d.indicechlim2, 2, 0);
  return FormatFixed(d.genes.material, 5, 0);
}

// The score as the gear run writes it: 2 decimals for the weighted score, 11 significant
// digits for the penalty score (whose top designs differ only in the last ones).
std::string Score(double score, char scoreKind) {
  return IsMultiObjective(scoreKind) ? FormatFixed(score, 14, 2) : FormatFixed(score, 14, 6);
}

}  // namespace

std::string rankedHeader() {
  return "rg Z1  Z2   x1    x2   mno   mat  K     b   dw1 PadmH PadmF          score";
}

std::string rankedLine(int rank, const RankedDesign& d, int designMode, char scoreKind) {
  return FormatFixed(rank, 2, 0) + " " + FormatFixed(d.Z1, 2, 0) + " " + FormatFixed(d.Z2, 3, 0) +
         " " + FormatFixed(d.x1, 4, 2) + " " + FormatFixed(d.x2, 5, 2) + " " +
         FormatFixed(d.mno, 5, 2) + " " + Material(d, designMode) + " " + FormatFixed(d.K, 2, 0) +
         " " + FormatFixed(d.b, 5, 1) + " " + FormatFixed(d.dw1, 5, 1) + " " +
         FormatFixed(d.PadmH, 5, 1) + " " + FormatFixed(d.PadmF, 5, 1) + Score(d.score, scoreKind);
}

std::vector<std::string> searchSummary(const SearchResult& r, double seconds, double required) {
  std::vector<std::string> lines;
  lines.push_back(platform::Cp437FromUtf8("Conceptions examinées : " + groupedCount(r.examined) +
                                          " en " + FormatFixed(seconds, 1, 1) + " s"));
  if (r.stopped) {
    lines.push_back(
        platform::Cp437FromUtf8("Recherche arrêtée par Echap : les meilleures trouvées jusque-là"));
  }
  lines.push_back(
      platform::Cp437FromUtf8("Conceptions admissibles : " + groupedCount(r.admissible)));
  lines.push_back(platform::Cp437FromUtf8(
      "Puissance demandée Csecu·Ptrans = " + FormatFixed(required, 1, 1) + " kW"));
  if (r.admissible == 0) {
    const auto most = std::max_element(r.excluded.begin(), r.excluded.end());
    const Limit limit = static_cast<Limit>(most - r.excluded.begin());
    lines.push_back(
        platform::Cp437FromUtf8("Aucune conception admissible. Limite la plus exclusive :"));
    lines.push_back(platform::Cp437FromUtf8("  " + std::string(limitText(limit)) + " : " +
                                            groupedCount(*most) + " conceptions"));
  }
  return lines;
}

void writeOptimumFile(const SearchResult& result, int designMode, char scoreKind) {
  std::string text = platform::Utf8FromCp437(rankedHeader()) + "\r\n";
  for (std::size_t i = 0; i < result.best.size(); ++i) {
    text += platform::Utf8FromCp437(
                rankedLine(static_cast<int>(i + 1), result.best[i], designMode, scoreKind)) +
            "\r\n";
  }
  platform::WriteTextFile("optimum.txt", text);
}

}  // namespace optimiser
