// The columns of a found design in the files a script reads (CSV and JSON), declared once:
// name, unit and whether the quantity is whole. A ranked design adds its rank before them and
// its score after; a point of the front adds its rank, capacity, volume and centre distance
// before them.
//
// Adding a column: one line in the table of its kind below; the CSV header, its rows and the
// JSON objects follow.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "optimiser/design/design_front.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/search_listing.h"

namespace optimiser {

struct DesignColumn {
  const char* name;
  const char* unit;  // "" when none
  bool whole;
};

// A column's value, read from a design of either kind; the material column has no member.
template <class Design>
struct DesignField {
  DesignColumn column;
  double Design::*member;
};

inline constexpr DesignColumn kRankColumn = {"rang", "", true};
inline constexpr DesignColumn kMaterialColumn = {"mat", "", true};

// The columns both kinds share, in file order: those before the material, then those after.
template <class Design>
inline constexpr std::array<DesignField<Design>, 5> kBeforeMaterial = {{
    {{"Z1", "", true}, &Design::Z1},
    {{"Z2", "", true}, &Design::Z2},
    {{"x1", "", false}, &Design::x1},
    {{"x2", "", false}, &Design::x2},
    {{"mno", "mm", false}, &Design::mno},
}};
template <class Design>
inline constexpr std::array<DesignField<Design>, 5> kAfterMaterial = {{
    {{"K", "", true}, &Design::K},
    {{"b", "mm", false}, &Design::b},
    {{"dw1", "mm", false}, &Design::dw1},
    {{"PadmH", "kW", false}, &Design::PadmH},
    {{"PadmF", "kW", false}, &Design::PadmF},
}};
inline constexpr std::array<DesignField<FrontDesign>, 3> kFrontFirst = {{
    {{"P", "kW", false}, &FrontDesign::capacity},
    {{"Vol1", "mm3", false}, &FrontDesign::volume},
    {{"aw", "mm", false}, &FrontDesign::aw},
}};
inline constexpr std::array<DesignField<RankedDesign>, 1> kRankedLast = {{
    {{"score", "", false}, &RankedDesign::score},
}};

// The columns of each kind in file order after the rank, the material as one column.
std::vector<DesignField<RankedDesign>> rankedFields();
std::vector<DesignField<FrontDesign>> frontFields();

// "name (unit)" or the name alone.
std::string columnHeading(const DesignColumn& c);

// A number of a CSV file: a whole value as an integer ("27", never "27.0" nor "-0"), any other
// with ten significant digits and no trailing zero ("17.5", not "17.500000000000004").
std::string csvNumber(double v);

// The CSV's header and rows (without their line end): the rank, then the fields, the material
// as materialText writes it, the numbers as csvNumber writes them.
template <class Design>
std::string csvHeader(const std::vector<DesignField<Design>>& fields) {
  std::string line = columnHeading(kRankColumn);
  for (const DesignField<Design>& f : fields) line += "," + columnHeading(f.column);
  return line;
}
template <class Design>
std::string csvRow(std::size_t rank, const Design& d,
                   const std::vector<DesignField<Design>>& fields, int designMode) {
  std::string line = std::to_string(rank);
  for (const DesignField<Design>& f : fields)
    line += "," +
            (f.member ? csvNumber(d.*f.member)
                      : materialText(d.indicechlim1, d.indicechlim2, d.genes.material, designMode));
  return line;
}

// The material of a design as numbers: the row of mat_opt.don (modes 1 and 2), or the
// pinion's and the wheel's rows of the material table (mode 3), rounded as the search reads
// them.
struct MaterialRows {
  int first = 0;
  int second = -1;  // -1 outside mode 3
};
MaterialRows materialRows(double indicechlim1, double indicechlim2, int row, int designMode);

}  // namespace optimiser
