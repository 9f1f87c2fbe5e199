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

// The material column of a ranked design or a point of the front.
template <class Design>
std::string MaterialText(const Design& d, int designMode) {
  return materialText(d.indicechlim1, d.indicechlim2, d.genes.material, designMode);
}

// The columns a ranked design and a point of the front share, at full precision.
template <class Design>
void AddDesign(nlohmann::ordered_json& json, const Design& d, const std::string& material) {
  for (const auto& [key, value] :
       {std::pair{"Z1", d.Z1}, {"Z2", d.Z2}, {"x1", d.x1}, {"x2", d.x2}, {"mno", d.mno}})
    json[key] = value;
  json["mat"] = material;
  for (const auto& [key, value] :
       {std::pair{"K", d.K}, {"b", d.b}, {"dw1", d.dw1}, {"PadmH", d.PadmH}, {"PadmF", d.PadmF}})
    json[key] = value;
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
    nlohmann::ordered_json design = {{"rang", i}};
    AddDesign(design, d, MaterialText(d, designMode));
    design["score"] = d.score;
    designs.push_back(design);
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
    nlohmann::ordered_json point = {
        {"rang", i + 1}, {"P", d.capacity}, {"Vol1", d.volume}, {"aw", d.aw}};
    AddDesign(point, d, MaterialText(d, input.start.designMode));
    points.push_back(point);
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
  // Every design was excluded by a limit: one of them names the largest share.
  const Limit most = mostExcludingLimit(front.examined, front.excluded).value_or(Limit::FaceWidth);
  text += "Aucune conception dans les limites. Limite la plus exclusive : " +
          std::string(limitText(most)) + " : " +
          groupedCount(front.excluded[static_cast<int>(most)]) + " conceptions\n";
  return text;
}

}  // namespace optimiser
