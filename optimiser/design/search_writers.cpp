// The text, CSV and JSON writers of the exact search's ranked designs and of the front.
#include "optimiser/design/search_writers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "optimiser/design/design_columns.h"
#include "optimiser/design/design_limits.h"
#include "optimiser/design/front_listing.h"
#include "optimiser/design/rating_text.h"
#include "optimiser/design/search_listing.h"
#include "platform/cp437.h"
#include "platform/program_version.h"

namespace optimiser {
namespace {

// Clamps the ranks asked for to the designs found: 10 asked of 4 found gives 4. Ranks run from 1,
// so callers loop up to this number inclusive and read best[i - 1].
int Shown(const SearchResult& r, int ranks) {
  return std::min(ranks, static_cast<int>(r.best.size()));
}

using Json = nlohmann::ordered_json;

// A front without a point: every design was excluded by a limit, one of which names the
// largest share.
std::string MostExcluding(const FrontResult& front) {
  // mostExcludingLimit may give no limit; FaceWidth then stands in, so that the sentence and the
  // index into excluded stay defined.
  const Limit most = mostExcludingLimit(front.examined, front.excluded).value_or(Limit::FaceWidth);
  return "Aucune conception dans les limites. Limite la plus exclusive : " +
         std::string(limitText(most)) + " : " +
         groupedCount(front.excluded[static_cast<int>(most)]) + " conceptions";
}

// Full precision, the one zero without a sign, and null for a value that is not a number.
Json Number(double v) {
  // JSON has no infinity or NaN. A worker's bestPower starts at minus infinity, for instance, and
  // such a value comes out as null.
  if (!std::isfinite(v)) return nullptr;
  // -0.0 == 0 holds, so a negative zero is replaced by the literal 0.0 and loses its sign.
  return v == 0 ? Json(0.0) : Json(v);
}

// Writes a column marked whole as an integer when its value really is one: 23.0 gives 23 rather
// than 23.0, while 23.5 falls through to Number and keeps its decimals. Below 1e15 a double still
// holds integers exactly and the cast to long long cannot overflow.
Json Value(const DesignColumn& c, double v) {
  if (c.whole && std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
    return static_cast<long long>(v);
  return Number(v);
}

// One design as an object keyed by the CSV's columns, the material as numbers.
template <class Design>
Json DesignObject(std::size_t rank, const Design& d, const std::vector<DesignField<Design>>& fields,
                  int designMode) {
  // The rank goes in first because ordered_json keeps the order of insertion, which is the order
  // of the keys in the output.
  Json json = {{kRankColumn.name, rank}};
  for (const DesignField<Design>& f : fields) {
    if (!f.column.name) continue;
    if (f.cell != Cell::Material) {
      json[f.column.name] = Value(f.column, d.*f.member);
      continue;
    }
    // The material has no single number to copy through f.member; its table rows are worked out
    // from the two indices and the material gene.
    const MaterialRows rows =
        materialRows(d.indicechlim1, d.indicechlim2, d.genes.material, designMode);
    // A negative second row means that one material serves the whole design, so a single key is
    // enough.
    if (rows.second < 0) {
      json["mat"] = rows.first;
    } else {
      json["mat1"] = rows.first;
      json["mat2"] = rows.second;
    }
  }
  return json;
}

template <class Design>
Json Units(const std::vector<DesignField<Design>>& fields) {
  Json units = Json::object();
  // Columns without a name have no key in the designs either, and an empty unit string is left out
  // instead of being listed as "".
  for (const DesignField<Design>& f : fields)
    if (f.column.name && *f.column.unit) units[f.column.name] = f.column.unit;
  return units;
}

// The inputs that shaped the search, by the names --donnee takes, with their units.
Json Inputs(const SearchInput& in) {
  const gear::GearData& g = in.start;
  struct Input {
    const char* name;
    double value;
    const char* unit;
  };
  std::vector<Input> inputs;
  // The two indices count as inputs in mode 3 only. They are assigned before the common list is
  // appended, so they lead the object.
  if (g.designMode == 3)
    inputs = {{"indicechlim1", g.indicechlim1, ""}, {"indicechlim2", g.indicechlim2, ""}};
  const Input power[] = {{"bmax", g.bmax, "mm"},
                         {"d1max", g.d1max, "mm"},
                         {"Ptrans", g.Ptrans, "kW"},
                         {"Csecu", g.Csecu, ""},
                         {"u", g.u, ""},
                         {"alpha", g.alpha, "°"},
                         {"beta", g.beta, "°"},
                         {"N1", g.N1, "tr/min"},
                         {"H", g.H, "h"},
                         {"Rtm", g.Rtm, "µm"},
                         {"HBroue", g.HBroue, "HB"},
                         {"Fiab", g.Fiab, ""},
                         {"Q", static_cast<double>(g.Q), ""},
                         {"visc50", g.visc50, "cSt"},
                         {"visc40", g.visc40, "cSt"},
                         {"Ka", g.Ka, ""}};
  inputs.insert(inputs.end(), std::begin(power), std::end(power));
  Json json = Json::object();
  Json units = Json::object();
  for (const Input& i : inputs) {
    json[i.name] = Number(i.value);
    if (*i.unit) units[i.name] = i.unit;
  }
  // Both types are kept as digit characters; subtracting '0' writes '2' as the number 2 and not as
  // its character code.
  json["typeacier"] = g.typeacier - '0';
  json["typedenture"] = g.typedenture - '0';
  // The ISO 6336 inputs come from the field table, each read from in.iso6336 through its member
  // pointer, so an entry added to that table appears here without a change.
  if (in.rating == gear::RatingMethod::Iso6336B) {
    for (const gear::iso6336::InputField& f : gear::iso6336::InputFields()) {
      const std::string name(f.name);
      json[name] = Number(in.iso6336.*f.value);
      if (*iso6336Unit(f.name)) units[name] = iso6336Unit(f.name);
    }
  }
  json["unites"] = units;
  return json;
}

// What both commands' JSON holds before their own values, in one order.
Json Heading(const char* command, const SearchInput& in, const ObjectiveSettings* objective) {
  // The search passes its objective, the front passes null; a null pointer makes both "objectif"
  // and "poids" null, so the keys are the same for both commands.
  Json json = {{"programme", "kovaren"},
               {"version", platform::ProgramVersion()},
               {"commande", command},
               {"mode", in.start.designMode},
               {"methode", ratingKey(in.rating)}};
  // The letter is wrapped in a string because the JSON library would store a bare char as a
  // number.
  json["objectif"] = objective ? Json(std::string(1, objective->scoreKind)) : Json(nullptr);
  json["poids"] = objective && IsMultiObjective(objective->scoreKind)
                      ? Json::array({objective->w1, objective->w2, objective->w3})
                      : Json(nullptr);
  json["entrees"] = Inputs(in);
  return json;
}

// The key of the kept count is a parameter because the two commands name it differently. The loop
// relies on the Limit values running from 0 to kLimitCount - 1, in the same order as the slots of
// excluded.
Json Counts(std::uint64_t examined, const char* kept, std::uint64_t keptCount,
            const LimitCounts& excluded) {
  Json json = {{"examinees", examined}, {kept, keptCount}};
  for (int i = 0; i < kLimitCount; ++i) json[limitKey(static_cast<Limit>(i))] = excluded[i];
  return json;
}

// An empty result takes precedence: a search stopped before it kept anything reports "aucune", not
// "arretee".
const char* Status(bool none, bool stopped) {
  return none ? "aucune" : stopped ? "arretee" : "complete";
}

// Puts the newline between lines and not after the last, since the result becomes the value of one
// JSON string.
std::string Lines(const std::vector<std::string>& utf8) {
  std::string text;
  for (const std::string& line : utf8) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

std::string rankedDesignsText(const SearchResult& r, int ranks, int designMode, char scoreKind,
                              double seconds, double required, gear::RatingMethod rating) {
  std::string text;
  for (const std::string& line : searchSummary(r, seconds, required, rating)) text += line + "\n";
  const int shown = Shown(r, ranks);
  // With no design to show, the summary stands alone, without a header over an empty table.
  if (shown == 0) return text;
  text += "\n" + rankedHeader() + "\n";
  for (int i = 1; i <= shown; ++i)
    text += rankedLine(i, r.best[i - 1], designMode, scoreKind) + "\n";
  return text;
}

std::string rankedDesignsCsv(const SearchResult& r, int ranks, int designMode,
                             gear::RatingMethod rating) {
  const std::vector<DesignField<RankedDesign>> fields = rankedFields();
  // csvRatingCell is asked for the heading here and for the value in each row; both calls need the
  // same rating, or the rows would not match the header.
  std::string text = csvHeader(fields) + csvRatingCell(rating, true) + "\n";
  for (int i = 1; i <= Shown(r, ranks); ++i)
    text += csvRow(i, r.best[i - 1], fields, designMode) + csvRatingCell(rating, false) + "\n";
  return text;
}

std::string rankedDesignsJson(const SearchResult& r, int ranks, const SearchInput& in,
                              double seconds) {
  const int mode = in.start.designMode;
  Json json = Heading("recherche", in, &in.objective);
  // The status looks at everything the search kept, not at the number of ranks asked for; the
  // counts below likewise cover the whole search.
  json["statut"] = Status(r.best.empty(), r.stopped);
  // The required power is rebuilt from the starting record: Csecu 1.5 and Ptrans 20 kW give 30 kW.
  json["message"] = Lines(searchSummary(r, seconds, in.start.Csecu * in.start.Ptrans, in.rating));
  json["comptes"] = Counts(r.examined, "admissibles", r.admissible, r.excluded);
  json["puissance_max"] = Number(r.bestPower);
  const std::vector<DesignField<RankedDesign>> fields = rankedFields();
  Json designs = Json::array();
  for (int i = 1; i <= Shown(r, ranks); ++i)
    designs.push_back(DesignObject(i, r.best[i - 1], fields, mode));
  json["conceptions"] = designs;
  json["unites"] = Units(fields);
  // dump throws on a string that is not valid UTF-8, so the summary lines must already be in that
  // encoding.
  return json.dump(2) + "\n";
}

std::string frontText(const FrontResult& front, const SearchInput& input) {
  std::string text;
  for (const std::string& line : frontSummary(front, input)) text += line + "\n";
  text += "\n" + frontHeader() + "\n";
  // Points into front.points, or is null when no design carries Ptrans. The loop finds the marked
  // line by comparing addresses, so d has to stay a reference: the address of a copy would never
  // match.
  const FrontDesign* carrying = smallestCarrying(front, input.start.Ptrans);
  for (std::size_t i = 0; i < front.points.size(); ++i) {
    const FrontDesign& d = front.points[i];
    text += frontLine(static_cast<int>(i + 1), d, input.start.designMode, &d == carrying) + "\n";
  }
  return text;
}

std::string frontJson(const FrontResult& front, const SearchInput& in) {
  Json json = Heading("compromis", in, nullptr);
  json["statut"] = Status(front.points.empty(), front.stopped);
  std::string message = Lines(frontSummary(front, in));
  if (front.points.empty()) message += "\n" + MostExcluding(front);
  json["message"] = message;
  json["comptes"] = Counts(front.examined, "dans_les_limites", front.feasible, front.excluded);
  // The last point is read as the largest capacity, which holds only while the points stay in
  // rising order of capacity. The test for an empty front must come first, as back() is undefined
  // on an empty vector.
  json["puissance_max"] =
      front.points.empty() ? Json(nullptr) : Number(front.points.back().capacity);
  const FrontDesign* carrying = smallestCarrying(front, in.start.Ptrans);
  // The distance from the first point is the index, and adding 1 makes it the rank used in
  // "conceptions": a pointer to points[4] gives 5.
  json["rang_pour_Ptrans"] = carrying ? Json(carrying - front.points.data() + 1) : Json(nullptr);
  const std::vector<DesignField<FrontDesign>> fields = frontFields();
  Json points = Json::array();
  for (std::size_t i = 0; i < front.points.size(); ++i)
    points.push_back(DesignObject(i + 1, front.points[i], fields, in.start.designMode));
  json["conceptions"] = points;
  json["unites"] = Units(fields);
  return json.dump(2) + "\n";
}

// Adds the MostExcluding line without testing the front, so the caller must choose this text only
// when there are no points.
std::string emptyFrontText(const FrontResult& front, const SearchInput& input) {
  std::string text;
  for (const std::string& line : frontSummary(front, input)) text += line + "\n";
  return text + MostExcluding(front) + "\n";
}

}  // namespace optimiser
