// The lines of a run's reports.
#include "optimiser/ga/generation_report.h"

#include <charconv>

#include "platform/number_format.h"

namespace optimiser {
namespace {

// An integer right-aligned in two columns (wider when it needs more). Four of them on each
// line of a long report: to_chars, without printf's parsing of a format.
std::string Width2(int n) {
  // 16 characters hold any 32-bit int with its sign, so the conversion cannot run out of room. 7
  // becomes " 7", while 70 and 123 stay as they are.
  char digits[16];
  const std::string text(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  return text.size() < 2 ? " " + text : text;
}

std::string Exponent(double v) { return platform::FormatExponent(v, 17); }

void AddIndividualLines(std::vector<ReportLine>& lines, const OptimiserState& s, int i) {
  // The two members share a row only through their index: made is not the child of old. Its
  // parents are the members of currentPopulation numbered parent1 and parent2, and an xsite equal
  // to lchrom means that the pair was copied without a crossover.
  const Individual& old = s.currentPopulation[i];
  const Individual& made = s.nextPopulation[i];
  lines.push_back({Width2(i) + ") " + chromosomeText(old, s.lchrom) +
                       platform::FormatExponent(old.x, 10) + " " +
                       platform::FormatFixed(old.fitness, 6, 4) + "      /",
                   true});
  lines.push_back({"  " + Width2(i) + ") (" + Width2(made.parent1) + "," + Width2(made.parent2) +
                       ")  " + Width2(made.xsite) + "    " + chromosomeText(made, s.lchrom) + " " +
                       platform::FormatExponent(made.x, 10) + " " +
                       platform::FormatFixed(made.fitness, 6, 4),
                   true});
}

}  // namespace

// The max, moy, min and som shown are whatever computeStatistics left in the state, so it must
// have run on the initial population first. Every line here keeps populationTable at its default,
// false.
std::vector<ReportLine> initialReport(const OptimiserState& s) {
  return {{" Algorithme Génétique "},
          {" paramètres de l AG "},
          {" taille de la population(popsize) = " + std::to_string(s.popsize)},
          {" longueur des chromosomes(lchrom) = " + std::to_string(s.lchrom)},
          {" nbre maxi de générations(maxgen) = " + std::to_string(s.maxgen)},
          {" proba de croisement (pcross)     = " + Exponent(s.pcross)},
          {" proba de mutation (pmutation)    = " + Exponent(s.pmutation)},
          {" population initiale"},
          {" valeur maxi initiale de la fonction =" + Exponent(s.max)},
          {" valeur moyenne initiale de la fonction =" + Exponent(s.moy)},
          {" valeur mini initiale de la fonction =" + Exponent(s.min)},
          {" somme des valeurs pour la population init =" + Exponent(s.som)}};
}

std::string generationHeading(int gen) {
  // Generation 1 is headed by 0 and 1, where 0 is the initial population. The padding of Width2 is
  // the only space before a one-digit number.
  return "Génération " + Width2(gen - 1) + "Génération " + Width2(gen);
}

// Must be called while currentPopulation still holds the parents of nextPopulation; otherwise the
// left-hand members and the parent numbers would belong to different generations.
std::vector<ReportLine> generationReport(const OptimiserState& s, int gen) {
  std::vector<ReportLine> lines = {
      {"rapport sur la population"},
      {generationHeading(gen)},
      {"      string           x   fitness   parents xsite     string           x   "
       "fitness",
       true}};
  // Members are numbered from 1. With an odd popsize makeGeneration fills one child more, which is
  // not listed: for 5 it makes 6.
  for (int i = 1; i <= s.popsize; ++i) AddIndividualLines(lines, s, i);
  lines.push_back({"               Note: Génération" + Width2(gen) + " & statistiques cumulees:"});
  lines.push_back(
      {"       max=" + Exponent(s.max) + ",min=" + Exponent(s.min) + ",moy=" + Exponent(s.moy)});
  // nbremutation grows by one for each flipped bit, nbrecroise by one for each crossed pair, not
  // for each child.
  lines.push_back({"              som=" + Exponent(s.som) +
                   ", nbremutation=" + std::to_string(s.nbremutation) +
                   ", nbrecroise=" + std::to_string(s.nbrecroise)});
  lines.push_back({"              Meilleur individu  " + s.statistics.bestStrings[gen]});
  return lines;
}

}  // namespace optimiser
