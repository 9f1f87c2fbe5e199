// Inputs given by name for one run from the command line ("--donnee Ptrans=15"): they take
// the place of the data files' values without rewriting the files, and the answers that no
// file keeps take documented defaults. Each value passes its field's range rule.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_input.h"

namespace gear {

// The record's names the data files and dialogues of each road use.
extern const std::vector<std::string_view> kGeometryNames;   // geo.don
extern const std::vector<std::string_view> kPowerNames;      // pui.don and its dialogue
extern const std::vector<std::string_view> kOptimiserNames;  // pui2.don, pui3.don
extern const std::vector<std::string_view> kIso6336Names;    // iso6336.don

class InputOverrides {
 public:
  // Reads "NOM=VALEUR" for one of the accepted names; the French message (UTF-8) names the
  // assignment when it has no '=', the name is not accepted, the value is not a number or
  // its range rule refuses it. A name given twice keeps its last value.
  std::optional<std::string> Add(std::string_view assignment,
                                 std::span<const std::string_view> accepted);

  bool Has(std::string_view name) const;
  std::optional<double> Value(std::string_view name) const;

  // Writes the values given for the record's fields into g (Q through QualityGrade); the
  // choices and the typed endurance limits are left to ApplyAnswers and GivenLimits.
  void ApplyTo(GearData& g) const;
  // Writes the values given for the names of iso6336.don into input.
  void ApplyTo(iso6336::Input& input) const;

  // What the power dialogue sets beside the data files: visc40 only counts when visc50 is 0,
  // and the answers no file keeps are those given, or else the first choice of each question
  // (through-hardened steel, teeth without adjustment, uniform driving and driven machines),
  // the machines giving the application factor Ka.
  void ApplyAnswers(GearData& g) const;

 private:
  std::vector<std::pair<std::string, double>> values_;
};

}  // namespace gear
