// Chromosomes written as text.
#include "optimiser/ga/population.h"

namespace optimiser {

std::string chromosomeText(const Individual& individual, int lchrom) {
  std::string text;
  // Counting down puts the most significant bit first: bits 1..3 equal to 1, 0, 0 give "001".
  for (int j = lchrom; j >= 1; --j) text += individual.chromosome[j] ? '1' : '0';
  return text;
}

std::string chromosomeFileText(const Individual& individual, int lchrom) {
  std::string text;
  // The same three bits give "100" here.
  for (int j = 1; j <= lchrom; ++j) text += individual.chromosome[j] ? '1' : '0';
  return text;
}

}  // namespace optimiser
