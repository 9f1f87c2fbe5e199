// Test tool: the fitness of gear designs as the optimiser's evaluation gives it, for the
// reference run of the genetic algorithm (ga_reference.py), which takes only this from the
// program.
//
//   evaluate_design name=value ...
//
// The arguments fix what a gear run's dialogue leaves in the gear record and the optimiser's
// tables: mode (1 or 2), score (o or p), w1 w2 w3, the power data bmax d1max Ptrans Csecu u
// alpha beta N1 H Rtm HBroue Fiab Q visc50 visc40, typeacier and typedenture (one character),
// Ka, modules (16 numbers) and materials (32 numbers, row after row), lists comma-separated.
// Then every line of standard input is a chromosome, bit 1 first; each is evaluated in turn
// on one record, as in a run, and its fitness written on its own line with 17 significant
// digits.
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_evaluation.h"
#include "optimiser/design/optimiser_tables.h"

namespace {

using gear::GearData;

const std::map<std::string, double GearData::*> kPowerFields = {
    {"bmax", &GearData::bmax},     {"d1max", &GearData::d1max},   {"Ptrans", &GearData::Ptrans},
    {"Csecu", &GearData::Csecu},   {"u", &GearData::u},           {"alpha", &GearData::alpha},
    {"beta", &GearData::beta},     {"N1", &GearData::N1},         {"H", &GearData::H},
    {"Rtm", &GearData::Rtm},       {"HBroue", &GearData::HBroue}, {"Fiab", &GearData::Fiab},
    {"visc50", &GearData::visc50}, {"visc40", &GearData::visc40}, {"Ka", &GearData::Ka}};

std::vector<double> Numbers(const std::string& list) {
  std::vector<double> numbers;
  std::istringstream in(list);
  for (std::string word; std::getline(in, word, ',');) numbers.push_back(std::stod(word));
  return numbers;
}

int Fail(const std::string& message) {
  std::cerr << "evaluate_design: " << message << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  GearData g;
  optimiser::ObjectiveSettings objective;
  std::map<std::string, std::string> given;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) return Fail("not name=value: " + argument);
    given[argument.substr(0, equals)] = argument.substr(equals + 1);
  }
  for (const auto& [name, field] : kPowerFields) {
    if (!given.count(name)) return Fail("missing " + name);
    g.*field = std::stod(given[name]);
  }
  for (const char* name :
       {"mode", "score", "w1", "w2", "w3", "Q", "typeacier", "typedenture", "modules", "materials"})
    if (!given.count(name)) return Fail(std::string("missing ") + name);
  g.designMode = static_cast<std::uint8_t>(std::stoi(given["mode"]));
  if (g.designMode != 1 && g.designMode != 2) return Fail("mode must be 1 or 2");
  g.Q = static_cast<std::uint8_t>(std::stoi(given["Q"]));
  g.typeacier = given["typeacier"].at(0);
  g.typedenture = given["typedenture"].at(0);
  objective.scoreKind = given["score"].at(0);
  objective.w1 = std::stod(given["w1"]);
  objective.w2 = std::stod(given["w2"]);
  objective.w3 = std::stod(given["w3"]);

  const std::vector<double> modules = Numbers(given["modules"]);
  const std::vector<double> materials = Numbers(given["materials"]);
  if (modules.size() != optimiser::kModuleCount) return Fail("modules: 16 numbers");
  if (materials.size() != 4 * optimiser::kOptMaterialRows) return Fail("materials: 32 numbers");
  optimiser::OptimiserTables& tables = optimiser::Tables();
  for (int i = 0; i < optimiser::kModuleCount; ++i) tables.modules[i] = modules[i];
  for (int row = 0; row < optimiser::kOptMaterialRows; ++row)
    for (int column = 0; column < 4; ++column)
      tables.materials[row][column] = materials[4 * row + column];

  for (std::string bits; std::getline(std::cin, bits);) {
    std::printf("%.17g\n", optimiser::evaluateDesign(g, bits, objective));
    std::fflush(stdout);
  }
  return 0;
}
