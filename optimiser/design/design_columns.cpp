// The columns of a found design in the CSV, the JSON and the text listings.
#include "optimiser/design/design_columns.h"

#include <cmath>
#include <cstdio>

#include "gear/calc/geometry_calculation.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_objective.h"
#include "platform/number_format.h"

namespace optimiser {

using platform::FormatFixed;

namespace {

template <class Design, std::size_t N>
void Append(std::vector<DesignField<Design>>& fields,
            const std::array<DesignField<Design>, N>& more) {
  fields.insert(fields.end(), more.begin(), more.end());
}

template <class Design>
void AppendDesign(std::vector<DesignField<Design>>& fields) {
  Append(fields, kBeforeMaterial<Design>);
  // The material has no single member to point to, hence the null pointer; cellText builds this
  // cell from the row indices and the genes instead.
  fields.push_back({kMaterialColumn, nullptr, Cell::Material});
  Append(fields, kAfterMaterial<Design>);
}

// A number of a listing, right-aligned in width.
std::string Number(double v, const TextColumn& t, int width, int decimals) {
  v = v / t.divisor;
  // The length is measured without sign or padding. With width 6 and 2 decimals, 99.99 takes 5
  // characters and stays, while 123.45 fills all 6 and is written as 123, which keeps it apart
  // from its neighbour.
  if (t.shrinks && FormatFixed(std::fabs(v), 1, decimals).size() >= static_cast<std::size_t>(width))
    decimals = 0;
  return FormatFixed(v, width, decimals);
}

// The material of a list: in the ranked list the number of the row, or in mode 3 each row
// in its half of the width; in the front's list the rows' names right-aligned, a blank
// before them at least.
template <class Design>
std::string Material(const Design& d, Listing listing, int width, int designMode) {
  const std::string text =
      materialText(d.indicechlim1, d.indicechlim2, d.genes.material, designMode);
  switch (listing) {
    case Listing::Ranked:
      if (designMode != 3) return FormatFixed(d.genes.material, width, 0);
      // One character goes to the slash and the rest is halved: width 7 gives 3 + 1 + 3.
      return FormatFixed(d.indicechlim1, (width - 1) / 2, 0) + "/" +
             FormatFixed(d.indicechlim2, (width - 1) / 2, 0);
    case Listing::Front:
      // Names as long as the column or longer still get one blank, so they push the line wider but
      // never run into the column before.
      return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 1,
                         ' ') +
             text;
    case Listing::Optimum:
      break;
  }
  return text;
}

}  // namespace

// The reference points into c, so it must not outlive the column passed in.
const TextColumn& textColumn(const DesignColumn& c, Listing listing) {
  switch (listing) {
    case Listing::Ranked:
      return c.ranked;
    case Listing::Front:
      return c.front;
    case Listing::Optimum:
      break;
  }
  return c.optimum;
}

// The order of the fields is the order of the columns. Pass the same list to listHeader and
// listLine, or headings and values part ways.
std::vector<DesignField<RankedDesign>> rankedFields() {
  std::vector<DesignField<RankedDesign>> fields;
  AppendDesign(fields);
  Append(fields, kRankedLast);
  return fields;
}

std::vector<DesignField<FrontDesign>> frontFields() {
  std::vector<DesignField<FrontDesign>> fields;
  Append(fields, kFrontFirst);
  AppendDesign(fields);
  return fields;
}

std::string columnHeading(const DesignColumn& c) {
  // An empty unit leaves out the brackets. The pointer is read without a test, so it must not be
  // null.
  return *c.unit ? std::string(c.name) + " (" + c.unit + ")" : std::string(c.name);
}

std::string csvNumber(double v) {
  // Whole numbers lose their decimals: 20.0 gives "20". The bound of 1e15 keeps the cast well
  // within long long; larger, fractional and non-finite values go through the format with 10
  // significant digits, so 1234567.8912 gives "1234567.891".
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
    return std::to_string(static_cast<long long>(v));
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

template <class Design>
std::string cellText(const DesignField<Design>& f, Listing listing, const Design& d, int designMode,
                     char scoreKind) {
  const TextColumn& t = textColumn(f.column, listing);
  // optimum.txt sizes its columns afterwards: each cell as short as it goes.
  const int width = listing == Listing::Optimum ? 1 : t.width;
  // Only the Member and Score cells read f.member; the others compute their text from the design,
  // so their pointer may be null.
  switch (f.cell) {
    case Cell::Member:
      return Number(d.*f.member, t, width, t.decimals);
    case Cell::Material:
      return Material(d, listing, width, designMode);
    case Cell::Score:
      // The kind of objective sets the decimals here, 2 for a multiple one and 6 otherwise, and
      // the column's own count is ignored.
      return Number(d.*f.member, t, width, IsMultiObjective(scoreKind) ? 2 : 6);
    case Cell::Volume:
      return Number(gear::PinionVolume(d.mno, d.Z1, d.b), t, width, t.decimals);
    case Cell::Chromosome:
      break;
  }
  return chromosomeText(d.genes, designMode);
}

template <class Design>
std::string listHeader(Listing listing, const std::vector<DesignField<Design>>& fields) {
  // The rank column needs a heading in every listing that is printed, since it is not tested for
  // null as the others are. Headings are joined without gaps, so each must carry its own leading
  // blanks.
  std::string line = textColumn(kRankColumn, listing).heading;
  for (const DesignField<Design>& f : fields)
    if (const char* heading = textColumn(f.column, listing).heading) line += heading;
  return line;
}

template <class Design>
std::string listLine(Listing listing, int rank, const Design& d,
                     const std::vector<DesignField<Design>>& fields, int designMode,
                     char scoreKind) {
  const TextColumn& r = textColumn(kRankColumn, listing);
  std::string line = std::string(r.gap, ' ') + FormatFixed(rank, r.width, 0);
  for (const DesignField<Design>& f : fields) {
    const TextColumn& t = textColumn(f.column, listing);
    // A null heading drops the column here just as in listHeader, which keeps the two aligned.
    if (t.heading) line += std::string(t.gap, ' ') + cellText(f, listing, d, designMode, scoreKind);
  }
  return line;
}

// The templates are defined in this source file, so other sources can link only to the instances
// listed here. A new design type needs its own three lines.
template std::string cellText(const DesignField<RankedDesign>&, Listing, const RankedDesign&, int,
                              char);
template std::string cellText(const DesignField<FrontDesign>&, Listing, const FrontDesign&, int,
                              char);
template std::string listHeader(Listing, const std::vector<DesignField<RankedDesign>>&);
template std::string listHeader(Listing, const std::vector<DesignField<FrontDesign>>&);
template std::string listLine(Listing, int, const RankedDesign&,
                              const std::vector<DesignField<RankedDesign>>&, int, char);
template std::string listLine(Listing, int, const FrontDesign&,
                              const std::vector<DesignField<FrontDesign>>&, int, char);

MaterialRows materialRows(double indicechlim1, double indicechlim2, int row, int designMode) {
  // Outside mode 3 one row serves both gears and -1 marks the absent second row: row 3 gives {3,
  // -1}. In mode 3 the indices are held as doubles and rounded, so 6.9999 gives 7 where a plain
  // cast would give 6.
  if (designMode != 3) return {row, -1};
  return {static_cast<int>(std::lround(indicechlim1)), static_cast<int>(std::lround(indicechlim2))};
}

}  // namespace optimiser
