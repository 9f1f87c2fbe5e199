// kovaren's commands: the ranked exact search and a genetic-algorithm run of a design mode,
// from the working folder's files, without a screen.
#pragma once

#include "toolkit/command_line.h"

namespace optimiser {

// --recherche MODE [--objectif o|p] [--poids a,b,c] [--rangs N] [--format texte|csv|json]
// --ag MODE --objectif o|p [--population N] [--generations N] [--croisement p]
//      [--mutation p] [--graine s]
// and, for both, [--donnee NOM=VALEUR]... [--fils N] [--silencieux].
toolkit::CommandFace OptimiserCommands();

}  // namespace optimiser
