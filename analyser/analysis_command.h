// telimor's command: the analysis of the pair of the working folder's data files, printed as
// the saved result file or as JSON.
#pragma once

#include "toolkit/command_line.h"

namespace analyser {

// --calcul [--geometrie] [--format texte|json] [--donnee NOM=VALEUR]...
toolkit::CommandFace AnalysisCommand();

}  // namespace analyser
