// The rating of a search as the screens ask it, after the design mode and before the
// objective or the power data: the simplified one (the default) or ISO 6336 method B, whose
// inputs come from iso6336.don.
#pragma once

#include "gear/calc/iso6336_input.h"
#include "gear/calc/rating_methods.h"
#include "optimiser/design/design_search.h"

namespace optimiser {

struct SearchRating {
  gear::RatingMethod method = gear::RatingMethod::Simplified;
  gear::iso6336::Input iso6336;  // read for method B only

  void applyTo(SearchInput& input) const {
    input.rating = method;
    input.iso6336 = iso6336;
  }
};

// Asks "Calcul de la capacité : 1 simplifié, 2 ISO 6336 méthode B" (1 with Enter); for
// method B reads iso6336.don. Escape throws toolkit::DialogueLeft; a file that cannot be read
// throws platform::FileError before any other question.
SearchRating askSearchRating();

}  // namespace optimiser
