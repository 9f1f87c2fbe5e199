// The ratings, then the display menu of all results.
#include "gear/ui/rating_chain.h"

#include "gear/calc/iso6336_file.h"
#include "gear/calc/rating_methods.h"
#include "gear/ui/display_menu.h"
#include "gear/ui/program_variant.h"

namespace gear {

void RatingChain(GearData& g, toolkit::Program program) {
  RatingChain(g, program, iso6336::LoadInputFile());
}

void RatingChain(GearData& g, toolkit::Program program, const iso6336::Input& methodBInput) {
  const iso6336::Result methodB = RateBothMethods(g, VariantOf(program), methodBInput);
  DisplayMenu(g, 2, &methodB);
}

}  // namespace gear
