// The columns of a found design in the CSV and the JSON.
#include "optimiser/design/design_columns.h"

#include <cmath>
#include <cstdio>

namespace optimiser {
namespace {

template <class Design, std::size_t N>
void Append(std::vector<DesignField<Design>>& fields,
            const std::array<DesignField<Design>, N>& more) {
  fields.insert(fields.end(), more.begin(), more.end());
}

template <class Design>
void AppendDesign(std::vector<DesignField<Design>>& fields) {
  Append(fields, kBeforeMaterial<Design>);
  fields.push_back({kMaterialColumn, nullptr});
  Append(fields, kAfterMaterial<Design>);
}

}  // namespace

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
  return *c.unit ? std::string(c.name) + " (" + c.unit + ")" : std::string(c.name);
}

std::string csvNumber(double v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
    return std::to_string(static_cast<long long>(v));
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

MaterialRows materialRows(double indicechlim1, double indicechlim2, int row, int designMode) {
  if (designMode != 3) return {row, -1};
  return {static_cast<int>(std::lround(indicechlim1)), static_cast<int>(std::lround(indicechlim2))};
}

}  // namespace optimiser
