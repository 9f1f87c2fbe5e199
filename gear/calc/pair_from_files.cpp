// The analysis of the pair held by the data files, without a dialogue.
#include "gear/calc/pair_from_files.h"

#include "gear/calc/field_rules.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/geo_file.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/iso6336_file.h"
#include "gear/calc/material_limits.h"
#include "gear/calc/pui_file.h"
#include "gear/calc/rate_design.h"
#include "gear/calc/rating_checks.h"
#include "gear/calc/rating_methods.h"

namespace gear {
namespace {

// A material of index 0 needs both limits given; a table row ignores them.
std::optional<std::string> ApplyMaterial(GearData& g, const GearMaterial& m, const char* gear,
                                         const InputOverrides& overrides) {
  if (g.*m.index != 0) {
    TableLimits(g, m);
    return std::nullopt;
  }
  // The suffix picks the gear, so "1" asks the overrides for sigHlim1 and sigFlim1. Both must be
  // present: one limit alone is refused and g keeps its limits.
  const std::string h = std::string("sigHlim") + gear, f = std::string("sigFlim") + gear;
  const std::optional<double> sigHlim = overrides.Value(h), sigFlim = overrides.Value(f);
  if (!sigHlim || !sigFlim)
    return std::string("indicechlim") + gear + " vaut 0 : donnez les limites d'endurance par " +
           "--donnee " + h + "=VALEUR et --donnee " + f + "=VALEUR";
  GivenLimits(g, m, *sigHlim, *sigFlim);
  return std::nullopt;
}

// Turns the checks' convention, an empty string for no error, into an empty optional, so the
// caller can test and return it in one statement.
std::optional<std::string> Refusal(const std::string& message) {
  if (message.empty()) return std::nullopt;
  return message;
}

}  // namespace

std::optional<std::string> AnalysePairFromFiles(GearData& g, CalcVariant program, AnalysisRoad road,
                                                const InputOverrides& overrides,
                                                iso6336::Result* methodB) {
  const bool full = road == AnalysisRoad::Full;
  iso6336::Input methodBInput;
  if (full) {
    LoadMaterialTable();
    LoadMachineTable();
    LoadPuiFile(g, program);
    if (methodB) methodBInput = iso6336::LoadInputFile();
  } else {
    LoadGeoFile(g, program);
  }
  // Applied after the load, which would otherwise overwrite the values given by name.
  overrides.ApplyTo(g);
  overrides.ApplyTo(methodBInput);
  if (program == CalcVariant::Analyser) {
    // Computed after the overrides so that a tooth count given by name changes the ratio too: 20
    // and 50 teeth give 2.5.
    g.u = g.Z2 / g.Z1;
    if (!kRatio.accepts(g.u))
      return "Z2/Z1 = " + std::to_string(g.u) + " : " + std::string(kRatio.message) +
             " (le pignon a le moins de dents)";
  }
  if (auto error = Refusal(CheckGeometryInput(g, program))) return error;
  if (!full) {
    // The check comes before the calculation, so a refused pair returns with its geometry not
    // computed in g.
    if (auto error = UndefinedGeometryResult(g, program)) return error;
    GeometryCalculation(g, program);
    return std::nullopt;
  }
  // The limits must be in g before RatingPassError, which rates a copy of it; the material index
  // tested here may itself come from the overrides.
  if (auto error = ApplyMaterial(g, kPinionMaterial, "1", overrides)) return error;
  if (auto error = ApplyMaterial(g, kWheelMaterial, "2", overrides)) return error;
  overrides.ApplyAnswers(g);
  // Takes g as const and tries the whole rating on a copy, so a refusal leaves no rating results
  // in g.
  if (auto error = RatingPassError(g, program)) return error;
  // Either branch fills g through RateDesign; the first also returns the method B result.
  if (methodB)
    *methodB = RateBothMethods(g, program, methodBInput);
  else
    RateDesign(g, program);
  return std::nullopt;
}

}  // namespace gear
