// The text and JSON writers of the exact search's ranked designs and of the front, and the
// CSV of the ranked designs.
#include "optimiser/design/search_writers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "optimiser/design/design_limits.h"
#include "optimiser/design/front_listing.h"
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

std::string frontText(const FrontResult& front, const SearchInput& input) {
  std::string text;
  for (const std::string& line : frontSummary(front, input))
    text += platform::Utf8FromCp437(line) + "\n";
  text += "\n" + platform::Utf8FromCp437(frontHeader()) + "\n";
  const FrontDesign* carrying = smallestCarrying(front, input.start.Ptrans);
  for (std::size_t i = 0; i < front.points.size(); ++i) {
    const FrontDesign& d = front.points[i];
    text += platform::Utf8FromCp437(
                frontLine(static_cast<int>(i + 1), d, input.start.designMode, &d == carrying)) +
            "\n";
  }
  return text;
}

std::string frontJson(const FrontResult& front, const SearchInput& input) {
  nlohmann::ordered_json json;
  json["examinees"] = front.examined;
  json["dans_les_limites"] = front.feasible;
  json["complete"] = !front.stopped;
  const FrontDesign* carrying = smallestCarrying(front, input.start.Ptrans);
  json["rang_pour_Ptrans"] =
      carrying ? nlohmann::ordered_json(carrying - front.points.data() + 1) : nullptr;
  nlohmann::ordered_json points = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < front.points.size(); ++i) {
    const FrontDesign& d = front.points[i];
    points.push_back({{"rang", i + 1},
                      {"P", d.capacity},
                      {"Vol1", d.volume},
                      {"aw", d.aw},
                      {"Z1", d.Z1},
                      {"Z2", d.Z2},
                      {"x1", d.x1},
                      {"x2", d.x2},
                      {"mno", d.mno},
                      {"mat", frontMaterial(d, input.start.designMode)},
                      {"K", d.K},
                      {"b", d.b},
                      {"dw1", d.dw1},
                      {"PadmH", d.PadmH},
                      {"PadmF", d.PadmF}});
  }
  json["points"] = points;
  json["unites"] = {{"P", "kW"}, {"Vol1", "mm3"}, {"aw", "mm"},    {"mno", "mm"},
                    {"b", "mm"}, {"dw1", "mm"},   {"PadmH", "kW"}, {"PadmF", "kW"}};
  return json.dump(2) + "\n";
}

std::string emptyFrontText(const FrontResult& front, const SearchInput& input) {
  std::string text;
  for (const std::string& line : frontSummary(front, input))
    text += platform::Utf8FromCp437(line) + "\n";
  const auto most = std::max_element(front.excluded.begin(), front.excluded.end());
  text += "Aucune conception dans les limites. Limite la plus exclusive : " +
          std::string(limitText(static_cast<Limit>(most - front.excluded.begin()))) + " : " +
          groupedCount(*most) + " conceptions\n";
  return text;
}

}  // namespace optimiser
