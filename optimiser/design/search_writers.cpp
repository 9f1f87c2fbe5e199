// The text, CSV and JSON writers of the exact search's ranked designs.
#include "optimiser/design/search_writers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "optimiser/design/design_limits.h"
#include "optimiser/design/search_listing.h"
#include "platform/cp437.h"

namespace optimiser {
namespace {

int Shown(const SearchResult& r, int ranks) {
  return std::min(ranks, static_cast<int>(r.best.size()));
}

// The material: the row of mat_opt.don, or pinion/wheel rows in the material-choice mode.
std::string MaterialText(const RankedDesign& d, int designMode) {
  if (designMode == 3)
    return std::to_string(static_cast<int>(d.indicechlim1)) + "/" +
           std::to_string(static_cast<int>(d.indicechlim2));
  return std::to_string(d.genes.material);
}

// Full precision, the shortest text that reads back as the same double.
std::string Real(double v) { return nlohmann::json(v).dump(); }

}  // namespace

std::string rankedDesignsText(const SearchResult& r, int ranks, int designMode, char scoreKind,
                              double seconds, double required) {
  std::string text;
  for (const std::string& line : searchSummary(r, seconds, required))
    text += platform::Utf8FromCp437(line) + "\n";
  const int shown = Shown(r, ranks);
  if (shown == 0) return text;
  text += "\n" + platform::Utf8FromCp437(rankedHeader()) + "\n";
  for (int i = 1; i <= shown; ++i)
    text += platform::Utf8FromCp437(rankedLine(i, r.best[i - 1], designMode, scoreKind)) + "\n";
  return text;
}

std::string rankedDesignsCsv(const SearchResult& r, int ranks, int designMode) {
  std::string text = std::string(kRankedCsvHeader) + "\n";
  for (int i = 1; i <= Shown(r, ranks); ++i) {
    const RankedDesign& d = r.best[i - 1];
    text += std::to_string(i) + "," + Real(d.Z1) + "," + Real(d.Z2) + "," + Real(d.x1) + "," +
            Real(d.x2) + "," + Real(d.mno) + "," + MaterialText(d, designMode) + "," + Real(d.K) +
            "," + Real(d.b) + "," + Real(d.dw1) + "," + Real(d.PadmH) + "," + Real(d.PadmF) + "," +
            Real(d.score) + "\n";
  }
  return text;
}

std::string rankedDesignsJson(const SearchResult& r, int ranks, int designMode) {
  nlohmann::ordered_json json;
  json["examinees"] = r.examined;
  json["admissibles"] = r.admissible;
  nlohmann::ordered_json designs = nlohmann::ordered_json::array();
  for (int i = 1; i <= Shown(r, ranks); ++i) {
    const RankedDesign& d = r.best[i - 1];
    designs.push_back({{"rang", i},
                       {"Z1", d.Z1},
                       {"Z2", d.Z2},
                       {"x1", d.x1},
                       {"x2", d.x2},
                       {"mno", d.mno},
                       {"mat", MaterialText(d, designMode)},
                       {"K", d.K},
                       {"b", d.b},
                       {"dw1", d.dw1},
                       {"PadmH", d.PadmH},
                       {"PadmF", d.PadmF},
                       {"score", d.score}});
  }
  json["conceptions"] = designs;
  json["unites"] = {{"mno", "mm"}, {"b", "mm"}, {"dw1", "mm"}, {"PadmH", "kW"}, {"PadmF", "kW"}};
  return json.dump(2) + "\n";
}

}  // namespace optimiser
