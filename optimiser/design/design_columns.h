// The columns of a found design, declared once: the name, unit and wholeness that the CSV and
// the JSON read, and how each text listing writes them: the ranked list and the front's list
// (the screens' lists and the command line's text), and optimum.txt. A ranked design has its
// rank, then its columns; a point of the front has its rank, its capacity, volume and centre
// distance, then the design's columns.
//
// Adding a column: one line in the table of its kind below, with its format in each listing
// (a TextColumn without a heading keeps it out of that listing, a column without a name out
// of the CSV and the JSON); every file and list follows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "optimiser/design/design_front.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/search_listing.h"

namespace optimiser {

// How a text listing writes a column. In a list: the header line's text above the column, as
// the list has always had it, and each value after `gap` blanks, right-aligned in `width`
// characters, divided by `divisor`, with `decimals` decimals (with `shrinks`, none when they
// would leave no blank before the value). In optimum.txt: the heading above the unit, every
// column as wide as its longest cell, and the decimals.
struct TextColumn {
  const char* heading = nullptr;  // nullptr: not in this listing
  int gap = 0;
  int width = 0;
  int decimals = 0;
  double divisor = 1;
  bool shrinks = false;
};

struct DesignColumn {
  const char* name;  // nullptr: in the text listings only
  const char* unit;  // "" when none
  bool whole;
  TextColumn ranked;   // the ranked list
  TextColumn front;    // the front's list
  TextColumn optimum;  // optimum.txt
};

// What a column's cells hold: the design's member, or what is worked out from the design.
enum class Cell {
  Member,
  Material,    // the material row(s), as materialText names them
  Score,       // the member with the score's decimals: 2 for the weighted score, 6 for the
               // penalty score, whose top designs differ only in the last digits
  Volume,      // the pinion's volume (mno Z1)² b
  Chromosome,  // the bits of the design's genes
};

template <class Design>
struct DesignField {
  DesignColumn column;
  double Design::*member = nullptr;
  Cell cell = Cell::Member;
};

// clang-format off
inline constexpr DesignColumn kRankColumn =
    {"rang", "", true, {"rg", 0, 2}, {"rang", 0, 4}, {"rg"}};
inline constexpr DesignColumn kMaterialColumn =
    {"mat", "", true, {"   mat", 1, 5}, {"   mat", 0, 6}, {"mat"}};

// The columns both kinds share, in file order: those before the material, then those after.
//   name   unit  whole  ranked list              front list               optimum.txt
template <class Design>
inline constexpr std::array<DesignField<Design>, 5> kBeforeMaterial = {{
    {{"Z1",  "",   true,  {" Z1", 1, 2, 0},        {" Z1", 0, 3, 0},        {"Z1", 0, 0, 0}},
     &Design::Z1},
    {{"Z2",  "",   true,  {"  Z2", 1, 3, 0},       {"  Z2", 0, 4, 0},       {"Z2", 0, 0, 0}},
     &Design::Z2},
    {{"x1",  "",   false, {"   x1", 1, 4, 2},      {"   x1", 0, 5, 2},      {"x1", 0, 0, 2}},
     &Design::x1},
    {{"x2",  "",   false, {"    x2", 1, 5, 2},     {"    x2", 0, 6, 2},     {"x2", 0, 0, 2}},
     &Design::x2},
    {{"mno", "mm", false, {"   mno", 1, 5, 2},     {"  mno", 0, 5, 2},      {"mno", 0, 0, 2}},
     &Design::mno},
}};
template <class Design>
inline constexpr std::array<DesignField<Design>, 5> kAfterMaterial = {{
    {{"K",     "",   true,  {"  K", 1, 2, 0},      {"  K", 0, 3, 0},        {"K", 0, 0, 0}},
     &Design::K},
    {{"b",     "mm", false, {"     b", 1, 5, 1},   {"     b", 0, 6, 1},     {"b", 0, 0, 2}},
     &Design::b},
    {{"dw1",   "mm", false, {"   dw1", 1, 5, 1},   {"   dw1", 0, 6, 1},     {"dw1", 0, 0, 3}},
     &Design::dw1},
    {{"PadmH", "kW", false, {" PadmH", 1, 5, 1},
      {.heading = " PadmH", .width = 6, .decimals = 1, .shrinks = true},    {"PadmH", 0, 0, 3}},
     &Design::PadmH},
    {{"PadmF", "kW", false, {" PadmF", 1, 5, 1},
      {.heading = " PadmF", .width = 6, .decimals = 1, .shrinks = true},    {"PadmF", 0, 0, 3}},
     &Design::PadmF},
}};
// The front's own columns, before the design's.
inline constexpr std::array<DesignField<FrontDesign>, 3> kFrontFirst = {{
    {{"P",    "kW",  false, {}, {"  P kW ", 0, 7, 1}, {}}, &FrontDesign::capacity},
    {{"Vol1", "mm3", false, {},
      {.heading = "Vol1cm3", .width = 7, .decimals = 1, .divisor = 1000}, {}},
     &FrontDesign::volume},
    {{"aw",   "mm",  false, {}, {"    aw", 0, 6, 1}, {}}, &FrontDesign::aw},
}};
// The ranked design's own columns, after the design's.
inline constexpr std::array<DesignField<RankedDesign>, 3> kRankedLast = {{
    {{nullptr, "mm³", true, {}, {}, {"Vol1", 0, 0, 0}}, nullptr, Cell::Volume},
    {{"score", "", false, {"          score", 0, 14}, {}, {"note"}}, &RankedDesign::score,
     Cell::Score},
    {{nullptr, "", false, {}, {}, {"chromosome"}}, nullptr, Cell::Chromosome},
}};
// clang-format on

// The text listings that read the table.
enum class Listing { Ranked, Front, Optimum };

const TextColumn& textColumn(const DesignColumn& c, Listing listing);

// The columns of each kind after the rank, the material as one column.
std::vector<DesignField<RankedDesign>> rankedFields();
std::vector<DesignField<FrontDesign>> frontFields();

// "name (unit)" or the name alone.
std::string columnHeading(const DesignColumn& c);

// A number of a CSV file: a whole value as an integer ("27", never "27.0" nor "-0"), any other
// with ten significant digits and no trailing zero ("17.5", not "17.500000000000004").
std::string csvNumber(double v);

// The CSV's header and rows (without their line end): the rank, then the fields that have a
// name, the material as materialText writes it, the numbers as csvNumber writes them.
template <class Design>
std::string csvHeader(const std::vector<DesignField<Design>>& fields) {
  std::string line = columnHeading(kRankColumn);
  for (const DesignField<Design>& f : fields)
    if (f.column.name) line += "," + columnHeading(f.column);
  return line;
}
template <class Design>
std::string csvRow(std::size_t rank, const Design& d,
                   const std::vector<DesignField<Design>>& fields, int designMode) {
  std::string line = std::to_string(rank);
  for (const DesignField<Design>& f : fields) {
    if (!f.column.name) continue;
    line += "," + (f.cell == Cell::Material
                       ? materialText(d.indicechlim1, d.indicechlim2, d.genes.material, designMode)
                       : csvNumber(d.*f.member));
  }
  return line;
}

// A design's cell in a listing: in a list, after the column's gap and right-aligned in its
// width; in optimum.txt, as short as it goes. scoreKind is read by the score alone.
template <class Design>
std::string cellText(const DesignField<Design>& f, Listing listing, const Design& d, int designMode,
                     char scoreKind);

// A list's header line, and a design's line in it: the rank, then every column the list has.
template <class Design>
std::string listHeader(Listing listing, const std::vector<DesignField<Design>>& fields);
template <class Design>
std::string listLine(Listing listing, int rank, const Design& d,
                     const std::vector<DesignField<Design>>& fields, int designMode,
                     char scoreKind);

// The material of a design as numbers: the row of mat_opt.don (modes 1 and 2), or the
// pinion's and the wheel's rows of the material table (mode 3), rounded as the search reads
// them.
struct MaterialRows {
  int first = 0;
  int second = -1;  // -1 outside mode 3
};
MaterialRows materialRows(double indicechlim1, double indicechlim2, int row, int designMode);

}  // namespace optimiser
