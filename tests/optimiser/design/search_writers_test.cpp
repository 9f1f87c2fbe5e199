// What a script reads of the searches: the JSON of the ranked search and of the front in one
// shape, whether complete, stopped or without a design, and the numbers of their CSV.
#include "optimiser/design/search_writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "optimiser/design/design_columns.h"
#include "support/search_conditions.h"

namespace optimiser {
namespace {

// Parsed keeping the order of the keys, which the shape includes.
using json = nlohmann::ordered_json;

// The values are picked for how they print: x2 is a negative zero, dw1 has a tail that ten digits
// drop, and PadmH has more digits than the CSV keeps. Changing one means changing the expected
// texts of the tests below.
RankedDesign Ranked() {
  RankedDesign d;
  d.score = 12.5;
  d.genes.material = 5;
  d.Z1 = 27;
  d.Z2 = 68;
  d.x1 = 0.25;
  d.x2 = -0.0;
  d.mno = 2.5;
  d.K = 12;
  d.b = 30;
  d.dw1 = 17.500000000000004;
  d.PadmH = 40.123456789012;
  d.PadmF = 55;
  return d;
}

// x1, x2 and the material are left at their defaults, which the expected outputs show as 0. The
// CSV must print aw, 119.00000000000001, as 119.
FrontDesign Point() {
  FrontDesign d;
  d.capacity = 26.75;
  d.volume = 136687.5;
  d.aw = 119.00000000000001;
  d.Z1 = 27;
  d.Z2 = 68;
  d.mno = 2.5;
  d.K = 12;
  d.b = 30;
  d.dw1 = 67.5;
  d.PadmH = 40.125;
  d.PadmF = 55;
  return d;
}

// Compared as a whole list, so a missing, added or moved key fails the shape check.
const std::vector<std::string> kKeys = {
    "programme", "version", "commande", "mode",    "methode",       "objectif",    "poids",
    "entrees",   "statut",  "message",  "comptes", "puissance_max", "conceptions", "unites"};

// The keys both commands share, in this order; the front adds its rank for Ptrans.
void ExpectShape(const json& j, const std::string& command, const std::string& status,
                 std::size_t designs) {
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  if (command == "compromis") keys.erase(std::find(keys.begin(), keys.end(), "rang_pour_Ptrans"));
  // Only a parser that keeps the order of the keys makes this comparison meaningful; one that
  // sorted them would hide a moved key.
  EXPECT_EQ(keys, kKeys);
  EXPECT_EQ(j["programme"], "kovaren");
  EXPECT_EQ(j["commande"], command);
  EXPECT_EQ(j["mode"], 1);
  EXPECT_EQ(j["methode"], "simplifiee");
  EXPECT_EQ(j["statut"], status);
  EXPECT_TRUE(j["message"].is_string());
  // The counts are fixed here, so a caller must set examined to 1000 and excluded[0] to 600; the
  // latter is the count written as "largeur".
  EXPECT_EQ(j["comptes"]["examinees"], 1000);
  EXPECT_EQ(j["comptes"]["largeur"], 600);
  EXPECT_EQ(j["entrees"]["Ptrans"], 10);
  EXPECT_EQ(j["entrees"]["typeacier"], 1);
  EXPECT_EQ(j["entrees"]["unites"]["Ptrans"], "kW");
  // An ASSERT returns from this helper alone, not from the test that called it, and it requires
  // the helper to return void.
  ASSERT_TRUE(j["conceptions"].is_array());
  EXPECT_EQ(j["conceptions"].size(), designs);
}

// Each case works on its own copy of one base result, so a cleared list or a set stop flag does
// not leak into the next case.
TEST(SearchJson, CompleteStoppedAndEmptyHaveOneShape) {
  // The objective 'o' and the weights 1, 2 and 0.5 must come back as "objectif" and "poids" in the
  // ranked search's JSON.
  const SearchInput in = SearchInputFor(1, fullSearchSpace(1), {'o', 1, 2, 0.5});
  SearchResult r;
  r.examined = 1000;
  r.admissible = 1;
  r.excluded[0] = 600;
  r.bestPower = 26.75;
  r.best = {Ranked()};
  const struct {
    bool stopped, empty;
    const char* status;
  } cases[] = {{false, false, "complete"}, {true, false, "arretee"}, {false, true, "aucune"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    SearchResult result = r;
    result.stopped = c.stopped;
    // Only the list is cleared: admissible stays 1 and bestPower 26.75. The status "aucune" thus
    // has to follow from the empty list, and "puissance_max" is still expected to be 26.75.
    if (c.empty) result.best.clear();
    const json j = json::parse(rankedDesignsJson(result, 20, in, 2));
    ExpectShape(j, "recherche", c.status, c.empty ? 0 : 1);
    EXPECT_EQ(j["objectif"], "o");
    EXPECT_EQ(j["poids"], json::array({1, 2, 0.5}));
    EXPECT_EQ(j["puissance_max"], 26.75);
    if (c.empty) continue;
    const json& d = j["conceptions"][0];
    EXPECT_EQ(d["rang"], 1);
    // Comparing with 27 would also accept 27.0, so the type itself is checked.
    EXPECT_TRUE(d["Z1"].is_number_integer());
    EXPECT_EQ(d["mat"], 5);
    EXPECT_EQ(d["dw1"], 17.500000000000004) << "full precision";
    // Negative zero equals zero as a number, so only the dumped text can show a lost or kept sign.
    // The form "0.0" also shows that x2 was read as a floating-point number, since an integer
    // would dump as "0".
    EXPECT_EQ(d["x2"].dump(), "0.0") << "no -0";
    EXPECT_EQ(d["score"], 12.5);
  }

  FrontResult front;
  front.examined = 1000;
  // feasible differs from the number of points on purpose of the check: "conceptions" must hold
  // the one point listed, not three.
  front.feasible = 3;
  front.excluded[0] = 600;
  front.points = {Point()};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    FrontResult f = front;
    f.stopped = c.stopped;
    if (c.empty) f.points.clear();
    const json j = json::parse(frontJson(f, in));
    ExpectShape(j, "compromis", c.status, c.empty ? 0 : 1);
    // The same input still carries an objective and weights, yet the front's JSON must give null
    // for both.
    EXPECT_TRUE(j["objectif"].is_null());
    EXPECT_TRUE(j["poids"].is_null());
    // Unlike the ranked search, which keeps its bestPower, a front without points has no greatest
    // power to give.
    if (c.empty) {
      EXPECT_TRUE(j["puissance_max"].is_null());
      continue;
    }
    EXPECT_EQ(j["puissance_max"], 26.75);
    // The only point carries 26.75 kW, more than the 10 kW of Ptrans, so it is the one ranked for
    // it.
    EXPECT_EQ(j["rang_pour_Ptrans"], 1);
    EXPECT_EQ(j["conceptions"][0]["Vol1"], 136687.5);
    EXPECT_EQ(j["conceptions"][0]["mat"], 0);
  }
}

// Ten significant digits, not ten decimals: 40.123456789012 becomes 40.12345679, with two digits
// before the point and eight after. A negative zero loses its sign while -0.1 keeps it, and 1e20,
// though whole, is written with an exponent.
TEST(SearchCsv, WholeNumbersAsIntegersOthersWithTenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{27.0, "27"},
               {-0.0, "0"},
               {17.500000000000004, "17.5"},
               {119.00000000000001, "119"},
               {40.123456789012, "40.12345679"},
               {-0.1, "-0.1"},
               {136687.5, "136687.5"},
               {1e20, "1e+20"}};
  for (const auto& c : cases) EXPECT_EQ(csvNumber(c.value), c.text) << c.value;

  SearchResult r;
  r.best = {Ranked()};
  // Lines of this CSV end in a bare newline, whereas those of the front's CSV below end in
  // carriage return and newline.
  EXPECT_EQ(rankedDesignsCsv(r, 20, 1, gear::RatingMethod::Simplified),
            "rang,Z1,Z2,x1,x2,mno (mm),mat,K,b (mm),dw1 (mm),PadmH (kW),PadmF (kW),score\n"
            "1,27,68,0.25,0,2.5,5,12,30,17.5,40.12345679,55,12.5\n");
  // An empty list still gives the header line, so a script finds the columns even without a
  // design.
  r.best.clear();
  EXPECT_EQ(rankedDesignsCsv(r, 20, 1, gear::RatingMethod::Simplified),
            "rang,Z1,Z2,x1,x2,mno (mm),mat,K,b (mm),dw1 (mm),PadmH (kW),PadmF (kW),score\n");

  FrontResult front;
  front.points = {Point()};
  std::ostringstream csv;
  writeFrontCsv(csv, front, SearchInputFor(1, fullSearchSpace(1)));
  EXPECT_EQ(csv.str(),
            "rang,P (kW),Vol1 (mm3),aw (mm),Z1,Z2,x1,x2,mno (mm),mat,K,b (mm),dw1 (mm),"
            "PadmH (kW),PadmF (kW)\r\n"
            "1,26.75,136687.5,119,27,68,0,0,2.5,0,12,30,67.5,40.125,55\r\n");
}

// A search rated by method B says so in every output a script reads: the JSON's "methode" and
// the values of iso6336.don among its inputs, and a last CSV column; the simplified search's
// CSVs above have no such column.
TEST(SearchOutputs, MethodBNamedInTheJsonAndTheCsv) {
  SearchInput in = SearchInputFor(1, fullSearchSpace(1), {'o', 1, 2, 0.5});
  in.rating = gear::RatingMethod::Iso6336B;
  // The edition and Ca are set here to show that the input's own values reach the JSON; hfP is not
  // set, so its 1.25 is the default.
  in.iso6336.edition = 2006;
  in.iso6336.Ca = 12.5;
  SearchResult r;
  r.best = {Ranked()};
  FrontResult front;
  front.points = {Point()};
  for (const json& j :
       {json::parse(rankedDesignsJson(r, 20, in, 2)), json::parse(frontJson(front, in))}) {
    EXPECT_EQ(j["methode"], "iso6336");
    const json& inputs = j["entrees"];
    EXPECT_EQ(inputs["edition"], 2006);
    EXPECT_EQ(inputs["Ca"], 12.5);
    EXPECT_EQ(inputs["hfP"], 1.25);
    EXPECT_EQ(inputs["unites"]["Ca"], "µm");
    EXPECT_EQ(inputs["unites"]["sig02"], "MPa");
    // hfP has a value but must have no entry among the units, unlike Ca and sig02.
    EXPECT_FALSE(inputs["unites"].contains("hfP"));
    EXPECT_EQ(inputs["Ptrans"], 10) << "the power data stay";
  }
  // The ranked CSV is given only the rating, the front's the whole input; both must add the method
  // as the last field of the header and of the row.
  EXPECT_EQ(rankedDesignsCsv(r, 20, 1, in.rating),
            "rang,Z1,Z2,x1,x2,mno (mm),mat,K,b (mm),dw1 (mm),PadmH (kW),PadmF (kW),score,"
            "methode\n"
            "1,27,68,0.25,0,2.5,5,12,30,17.5,40.12345679,55,12.5,iso6336\n");
  std::ostringstream csv;
  writeFrontCsv(csv, front, in);
  EXPECT_EQ(csv.str(),
            "rang,P (kW),Vol1 (mm3),aw (mm),Z1,Z2,x1,x2,mno (mm),mat,K,b (mm),dw1 (mm),"
            "PadmH (kW),PadmF (kW),methode\r\n"
            "1,26.75,136687.5,119,27,68,0,0,2.5,0,12,30,67.5,40.125,55,iso6336\r\n");
}

}  // namespace
}  // namespace optimiser
