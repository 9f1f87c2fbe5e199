// The search's result as text: the limit named when nothing is admissible, and optimum.txt
// with its header and columns wide enough for every value.
#include "optimiser/design/search_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "optimiser/design/design_front.h"
#include "optimiser/design/front_listing.h"
#include "optimiser/design/search_writers.h"
#include "platform/cp437.h"

namespace optimiser {
namespace {

LimitCounts Counts(std::initializer_list<std::pair<Limit, std::uint64_t>> counts) {
  LimitCounts c{};
  for (const auto& [limit, n] : counts) c[static_cast<int>(limit)] = n;
  return c;
}

// The limit is judged by the share it excludes of the designs that reach it.
TEST(SearchListing, MostExcludingLimitByShareOfTheDesignsReachingIt) {
  struct Case {
    const char* why;
    LimitCounts excluded;
    std::optional<Limit> expected;
  };
  const Case cases[] = {
      // 1000 designs: 900 too wide (90 %), the 100 left all fail on pitting (100 %).
      {"pitting excludes all that reach it",
       Counts({{Limit::FaceWidth, 900}, {Limit::Pitting, 100}}), Limit::Pitting},
      // 500 too wide (50 %), 300 of the 500 left undercut (60 %), 200 fail bending (100 %).
      {"the last one still wins at 100 %",
       Counts({{Limit::FaceWidth, 500}, {Limit::Undercut, 300}, {Limit::Bending, 200}}),
       Limit::Bending},
      // 990 too wide (99 %), 5 of the 10 left too thin at the tip (50 %).
      {"the face width when it excludes the largest share",
       Counts({{Limit::FaceWidth, 990}, {Limit::TipThickness, 5}}), Limit::FaceWidth},
      // 500 too wide (50 %), 250 of the 500 left fail on pitting (50 %): the tie names
      // the limit checked first.
      {"equal shares name the earlier limit",
       Counts({{Limit::FaceWidth, 500}, {Limit::Pitting, 250}}), Limit::FaceWidth},
      {"nothing excluded", LimitCounts{}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::optional<Limit> found = mostExcludingLimit(1000, c.excluded);
    ASSERT_EQ(found.has_value(), c.expected.has_value());
    if (found) {
      EXPECT_EQ(static_cast<int>(*found), static_cast<int>(*c.expected));
    }
  }
}

TEST(SearchListing, NothingAdmissibleNamesThePowerTheGeometryAllowsAndTheLimit) {
  SearchResult r;
  r.examined = 1000;
  r.excluded = Counts({{Limit::FaceWidth, 900}, {Limit::Pitting, 100}});
  r.bestPower = 123456.7891;
  std::string text;
  for (const std::string& line : searchSummary(r, 2.5, 150000, gear::RatingMethod::Simplified)) {
    // Each line within the search window's 75 columns, so that none wraps.
    EXPECT_LT(platform::Cp437FromUtf8(line).size(), 75u) << line;
    text += line + "\n";
  }
  EXPECT_NE(text.find("Puissance la plus élevée dans les limites géométriques :\n"
                      "  Ptrans = min(PadmH, PadmF)/Csecu = 123456.789 kW\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("PadmH < Csecu"), std::string::npos) << text;
  EXPECT_NE(text.find("100 des 100 conceptions"), std::string::npos) << text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << "CRLF line ends";
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TEST(SearchListing, OptimumFileDescribesTheSearchAndKeepsItsColumnsApart) {
  SearchInput in;
  in.start.designMode = 1;
  in.start.Ptrans = 10;
  in.start.Csecu = 1.5;
  in.start.bmax = 60;
  in.start.d1max = 120;
  in.start.u = 2.5;
  in.start.alpha = 20;
  in.start.beta = 15;
  in.start.N1 = 1500;
  in.start.typeacier = '2';
  in.objective = {'o', 100, 0, 7};
  in.space = {{0, 1}, {0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};  // 4 designs
  SearchResult r;
  r.examined = 4;
  r.admissible = 2;
  r.excluded[static_cast<int>(Limit::Undercut)] = 2;
  RankedDesign a;
  a.score = 1e10 - 5.4321;  // 9999999994.57: wider than the screen's 14 characters allow
  a.Z1 = 12;
  a.Z2 = 30;
  a.x1 = 0.55;
  a.mno = 2;
  a.K = 10;
  a.b = 20;
  a.dw1 = 24.5;
  a.PadmH = 54.31;
  a.PadmF = 12345.678;
  RankedDesign b = a;
  b.score = 3;
  b.PadmF = 1;
  r.best = {a, b};
  const std::vector<std::string> lines = Lines(optimumText(r, in, 12.34, "2024-05-01 10:00:00"));
  std::string head;
  for (const std::string& line : lines) head += line + "\n";
  for (const char* expected :
       {"Date : 2024-05-01 10:00:00", "Mode de conception : 1", "w1 = 100, w2 = 0, w3 = 7",
        "Ptrans = 10 kW", "Csecu = 1.5", "bmax = 60 mm", "d1max = 120 mm", "u = 2.5", "α = 20°",
        "β = 15°", "N1 = 1500 tr/min", "2 (acier de cémentation)",
        "Conceptions examinées : 4 sur 4, admissibles : 2", "interférence de taillage x < xmin : 2",
        "Durée : 12.3 s", "Statut : complète"}) {
    EXPECT_NE(head.find(expected), std::string::npos) << expected << "\n" << head;
  }
  // The two designs are the last lines, under the names and the units; every column is
  // right-aligned and parted from the next by a blank, so the fields split on blanks.
  ASSERT_GE(lines.size(), 4u);
  const std::string& names = lines[lines.size() - 4];
  const std::string& first = lines[lines.size() - 2];
  EXPECT_EQ(names.size(), first.size());
  std::istringstream fields(first);
  std::vector<std::string> f;
  for (std::string s; fields >> s;) f.push_back(s);
  ASSERT_EQ(f.size(), 15u) << first;
  EXPECT_EQ(f[10], "54.310");
  EXPECT_EQ(f[11], "12345.678");
  EXPECT_EQ(f[12], "11520");  // (2 x 12)^2 x 20 mm^3
  EXPECT_EQ(f[13], "9999999994.57");
}

// A search rated by method B names it in optimum.txt's header (after the materials: the
// rating with its minimums, then iso6336.don's values) and in the summary above the list,
// within the search window; the simplified search's header and summary do not.
TEST(SearchListing, MethodBNamedInTheOptimumFileAndTheSummary) {
  SearchInput in;
  in.start.designMode = 2;
  in.start.Csecu = 1.5;
  in.start.typeacier = '1';
  in.space = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  SearchResult r;
  r.examined = 1;
  r.excluded[0] = 1;
  const std::vector<std::string> simplified = Lines(optimumText(r, in, 1, "2024-05-01"));
  in.rating = gear::RatingMethod::Iso6336B;
  in.iso6336.edition = 2006;
  const std::vector<std::string> methodB = Lines(optimumText(r, in, 1, "2024-05-01"));
  const auto materials = std::find(methodB.begin(), methodB.end(),
                                   "Matériaux : les lignes 0 à 7 de mat_opt.don (colonne mat)");
  ASSERT_NE(materials, methodB.end());
  ASSERT_GE(methodB.end() - materials, 3);
  EXPECT_EQ(materials[1].rfind("Capacité de charge : ISO 6336:2006 méthode B, admissible si "
                               "SH1, SH2 ≥ √Csecu et SF1, SF2 ≥ Csecu",
                               0),
            0u)
      << materials[1];
  EXPECT_EQ(materials[2].rfind("Données ISO 6336 (iso6336.don) : edition = 2006, haP = 1,", 0), 0u)
      << materials[2];
  // The rest is the simplified file's, line for line.
  std::vector<std::string> without = methodB;
  without.erase(without.begin() + (materials - methodB.begin()) + 1,
                without.begin() + (materials - methodB.begin()) + 3);
  EXPECT_EQ(without, simplified);

  const std::string line = "Capacité par l'ISO 6336 méthode B : SH ≥ √Csecu et SF ≥ Csecu à Ptrans";
  const std::vector<std::string> summary = searchSummary(r, 1, 15, in.rating);
  EXPECT_NE(std::find(summary.begin(), summary.end(), line), summary.end());
  EXPECT_LT(platform::Cp437FromUtf8(line).size(), 75u);
  const std::vector<std::string> plain = searchSummary(r, 1, 15, gear::RatingMethod::Simplified);
  EXPECT_EQ(std::find(plain.begin(), plain.end(), line), plain.end());
  EXPECT_EQ(plain.size() + 1, summary.size());
}

TEST(SearchListing, OptimumFileStatus) {
  SearchInput in;
  in.start.designMode = 2;
  in.space = {{0, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};  // 4 designs
  SearchResult r;
  r.examined = 1;
  r.stopped = true;
  EXPECT_NE(optimumText(r, in, 1, "d").find("Statut : arrêtée par Echap à 25.0 %"),
            std::string::npos);
  r.examined = 4;
  r.stopped = false;
  EXPECT_NE(optimumText(r, in, 1, "d").find("Statut : complète, aucune conception admissible"),
            std::string::npos);
}

// A front without a point names its limit by the same rule as the ranked search: of 100
// designs, 60 too wide (60 %) and the 40 left too large (100 %), the diameter.
TEST(SearchListing, EmptyFrontNamesTheLimitByItsShare) {
  FrontResult front;
  front.examined = 100;
  front.excluded = Counts({{Limit::FaceWidth, 60}, {Limit::Diameter, 40}});
  const std::string text = emptyFrontText(front, SearchInput{});
  EXPECT_NE(text.find("Aucune conception dans les limites. Limite la plus exclusive : "
                      "diamètre dw1 > d1max : 40 conceptions\n"),
            std::string::npos)
      << text;
}

// A design's line in the ranked list and in the front's list, written out by hand: a blank
// before each column of the ranked list (none before the score), the front's columns abutting,
// a power too wide for its column pushing the ranked line on and losing its decimal in the
// front's.
TEST(SearchListing, ListLinesColumnByColumn) {
  RankedDesign ranked;
  ranked.Z1 = 27;
  ranked.Z2 = 68;
  ranked.x1 = 0.23;
  ranked.x2 = -0.23;
  ranked.mno = 1.5;
  ranked.genes.material = 6;
  ranked.indicechlim1 = 7.6;
  ranked.indicechlim2 = 4.5;
  ranked.K = 10;
  ranked.b = 15;
  ranked.dw1 = 40.5;
  ranked.PadmH = 1234.56;
  ranked.PadmF = 15.1;
  ranked.score = 12.3456;
  EXPECT_EQ(rankedHeader(),
            "rg Z1  Z2   x1    x2   mno   mat  K     b   dw1 PadmH PadmF          score");
  EXPECT_EQ(rankedLine(3, ranked, 2, 'o'),
            " 3 27  68 0.23 -0.23  1.50     6 10  15.0  40.5 1234.6  15.1         12.35");
  EXPECT_EQ(rankedLine(13, ranked, 3, 'p'),
            "13 27  68 0.23 -0.23  1.50  8/ 5 10  15.0  40.5 1234.6  15.1     12.345600");

  FrontDesign point;
  point.capacity = 12.34;
  point.volume = 45678;
  point.aw = 98.76;
  point.Z1 = 27;
  point.Z2 = 68;
  point.x1 = 0.23;
  point.x2 = -0.23;
  point.mno = 1.5;
  point.genes.material = 6;
  point.indicechlim1 = 7.6;
  point.indicechlim2 = 4.5;
  point.K = 10;
  point.b = 15;
  point.dw1 = 40.5;
  point.PadmH = 1234.56;
  point.PadmF = 15.1;
  EXPECT_EQ(frontHeader(),
            "rang  P kW Vol1cm3    aw Z1  Z2   x1    x2  mno   mat  K     b   dw1 PadmH PadmF");
  EXPECT_EQ(frontLine(7, point, 2, true),
            "►  7   12.3   45.7  98.8 27  68 0.23 -0.23 1.50     6 10  15.0  40.5  1235  15.1");
  EXPECT_EQ(frontLine(1234, point, 3, false),
            "1234   12.3   45.7  98.8 27  68 0.23 -0.23 1.50   8/5 10  15.0  40.5  1235  15.1");
}

// In the material-choice mode an index is read as the table row it rounds to, halves away
// from zero: 7.6 is row 8 and 4.5 row 5. Every file and list names the rows read.
TEST(SearchListing, MaterialRowsAreThoseTheSearchReads) {
  SearchInput in;
  in.start.designMode = 3;
  in.start.indicechlim1 = 7.6;
  in.start.indicechlim2 = 4.5;
  in.space = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
  RankedDesign ranked;
  ranked.indicechlim1 = 7.6;
  ranked.indicechlim2 = 4.5;
  SearchResult r;
  r.examined = r.admissible = 1;
  r.best = {ranked};
  FrontDesign point;
  point.indicechlim1 = 7.6;
  point.indicechlim2 = 4.5;
  point.capacity = 1;
  point.volume = 1000;
  FrontResult front;
  front.points = {point};

  const auto has = [](const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  };
  EXPECT_TRUE(has(optimumText(r, in, 1, "d"), " 8/5 "));
  EXPECT_TRUE(has(rankedDesignsCsv(r, 1, 3, gear::RatingMethod::Simplified), ",8/5,"));
  EXPECT_TRUE(has(rankedDesignsJson(r, 1, in, 1), "\"mat1\": 8,\n      \"mat2\": 5,"));
  EXPECT_TRUE(has(rankedLine(1, ranked, 3, 'o'), " 8/ 5 "));
  std::ostringstream csv;
  writeFrontCsv(csv, front, in);
  EXPECT_TRUE(has(csv.str(), ",8/5,"));
  EXPECT_TRUE(has(frontJson(front, in), "\"mat1\": 8,\n      \"mat2\": 5,"));
  EXPECT_TRUE(has(frontLine(1, point, 3, false), " 8/5 "));
}

}  // namespace
}  // namespace optimiser
