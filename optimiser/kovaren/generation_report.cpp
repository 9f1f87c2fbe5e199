// Screen reports of a run and the per-generation statistics.
#include "optimiser/kovaren/generation_report.h"

#include <charconv>

#include "optimiser/ga/gear_objective.h"
#include "optimiser/ga/run_statistics.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "toolkit/palette.h"

namespace optimiser {
namespace {

using platform::literals::operator""_cp;

// An integer right-aligned in two columns (wider when it needs more). Four of them on each
// line of a long report: to_chars, without printf's parsing of a format.
std::string Width2(int n) {
  // Sixteen characters hold the sign and ten digits of a 32-bit int, so to_chars has room for any
  // n. It writes no terminator: the string ends at the returned ptr. 7 gives " 7", 12 gives "12"
  // and 123 stays "123", which pushes the rest of its row one column right.
  char digits[16];
  const std::string text(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  return text.size() < 2 ? " " + text : text;
}

std::string Exponent(double v) { return platform::FormatExponent(v, 17); }

// Slot i of both populations shares a row because the index is the same, not because one descends
// from the other: the parents are the two numbers in parentheses.
void WriteIndividualLines(const OptimiserState& s, int i) {
  const Individual& old = s.currentPopulation[i];
  const Individual& made = s.nextPopulation[i];
  platform::WriteLine(Width2(i) + ") " + chromosomeText(old, s.lchrom) +
                      platform::FormatExponent(old.x, 10) + " " +
                      platform::FormatFixed(old.fitness, 6, 4) + "      /");
  platform::WriteLine("  " + Width2(i) + ") (" + Width2(made.parent1) + "," + Width2(made.parent2) +
                      ")  " + Width2(made.xsite) + "    " + chromosomeText(made, s.lchrom) + " " +
                      platform::FormatExponent(made.x, 10) + " " +
                      platform::FormatFixed(made.fitness, 6, 4));
}

}  // namespace

// Only reads s, so max, moy, min and som must already hold the figures of the initial population.
void writeInitialReport(const OptimiserState& s) {
  platform::WriteLine(" Algorithme Génétique "_cp);
  platform::WriteLine(" paramètres de l AG "_cp);
  platform::WriteLine(" taille de la population(popsize) = " + std::to_string(s.popsize));
  platform::WriteLine(" longueur des chromosomes(lchrom) = " + std::to_string(s.lchrom));
  platform::WriteLine(" nbre maxi de générations(maxgen) = "_cp + std::to_string(s.maxgen));
  platform::WriteLine(" proba de croisement (pcross)     = " + Exponent(s.pcross));
  platform::WriteLine(" proba de mutation (pmutation)    = " + Exponent(s.pmutation));
  platform::WriteLine(" population initiale");
  platform::WriteLine(" valeur maxi initiale de la fonction =" + Exponent(s.max));
  platform::WriteLine(" valeur moyenne initiale de la fonction =" + Exponent(s.moy));
  platform::WriteLine(" valeur mini initiale de la fonction =" + Exponent(s.min));
  platform::WriteLine(" somme des valeurs pour la population init =" + Exponent(s.som));
}

// Names the two populations side by side, the older first: gen 1 gives "Génération  0Génération
// 1".
std::string generationHeading(int gen) {
  return "Génération "_cp + Width2(gen - 1) + "Génération "_cp + Width2(gen);
}

// Besides printing, this stores the generation's statistics, so leaving out the call would leave
// holes in the convergence curves. Both populations must still be in place, and gen must be a
// valid index of the tables, whose last is kMaxGenerations.
void writeReport(OptimiserState& s, int gen) {
  platform::WriteLine("rapport sur la population");
  platform::WriteLine(generationHeading(gen));
  platform::TextColor(toolkit::kGreen);
  platform::WriteLine(
      "      string           x   fitness   parents xsite     string           x   "
      "fitness");
  // Individuals are numbered from 1 to popsize; slot 0 is not printed.
  for (int i = 1; i <= s.popsize; ++i) WriteIndividualLines(s, i);
  platform::TextColor(toolkit::kWhite);
  platform::WriteLine("               Note: Génération"_cp + Width2(gen) +
                      " & statistiques cumulees:");
  platform::WriteLine("       max=" + Exponent(s.max) + ",min=" + Exponent(s.min) +
                      ",moy=" + Exponent(s.moy));
  platform::WriteLine("              som=" + Exponent(s.som) +
                      ", nbremutation=" + std::to_string(s.nbremutation) +
                      ", nbrecroise=" + std::to_string(s.nbrecroise));

  s.statistics.maxTable[gen] = s.max;
  s.statistics.moyTable[gen] = s.moy;
  // bestIndex must refer to nextPopulation, the generation just made, and not to the one before
  // it.
  const Individual& best = s.nextPopulation[s.bestIndex];
  if (s.objectiveKind == kGearObjective)
    s.gearObjective->writeChromosomeFile(s.designMode, best, s.lchrom);
  // The convergence listing appends this string after the max and moy of the same generation.
  s.statistics.bestStrings[gen] = "b:=" + chromosomeText(best, s.lchrom);
  platform::WriteLine("              Meilleur individu  " + s.statistics.bestStrings[gen]);
  if (s.objectiveKind == kGearObjective)
    for (const std::string& line : s.gearObjective->recordBest(s.designMode))
      platform::WriteLine(line);

  // Comes last so that the saved tables already include the entries stored above for gen.
  if (gen == intermediateSaveGeneration(s.maxgen)) writeStatisticsFiles(s.statistics, s.maxgen);
}

}  // namespace optimiser
