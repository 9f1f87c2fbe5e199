// Which program runs, and its own texts.
#include "toolkit/program_identity.h"

namespace toolkit {
namespace {

// Values are matched to the fields of ProgramTexts by position alone; all are const char*, so two
// swapped lines would still compile and show the wrong text. The name is passed to WriteCentred
// without conversion and must stay ASCII, while the banner texts go through Cp437FromUtf8.
constexpr ProgramTexts kAnalyserTexts{"TELIMOR",
                                      "telimor",
                                      "CONCEPTION OPTIMALE D ENGRENAGES",
                                      "ANALYSE",
                                      "ANALYSE D UN ENGRENAGE",
                                      "ANALYSE D'UN ENGRENAGE",
                                      "DIMENSIONNEMENT D'UN ENGRENAGE",
                                      "Analyse d'un engrenage cylindrique : géométrie de "
                                      "fonctionnement et capacité de charge."};
constexpr ProgramTexts kOptimiserTexts{"KOVAREN",
                                       "kovaren",
                                       "Conception optimale d engrenages",
                                       "OPTIMISATION",
                                       "PROGRAMME KOVAREN",
                                       "OPTIMISATION D'UN ENGRENAGE",
                                       "OPTIMISATION D'UN ENGRENAGE",
                                       "Recherche d'un bon engrenage cylindrique par un "
                                       "algorithme génétique."};

// Until SetProgram is called, Texts and CurrentProgram answer for the analyser, so RunProgram sets
// the program before it asks for any text.
Program current = Program::Analyser;

}  // namespace

void SetProgram(Program program) { current = program; }
Program CurrentProgram() { return current; }
const ProgramTexts& Texts() {
  return current == Program::Analyser ? kAnalyserTexts : kOptimiserTexts;
}

}  // namespace toolkit
