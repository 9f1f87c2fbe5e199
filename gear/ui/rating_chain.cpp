// The rating, then the display menu of all results.
#include "gear/ui/rating_chain.h"

#include "gear/calc/rate_design.h"
#include "gear/ui/display_menu.h"
#include "gear/ui/program_variant.h"

namespace gear {

void RatingChain(GearData& g, toolkit::Program program) {
  RateDesign(g, VariantOf(program));
  DisplayMenu(g, 2);
}

}  // namespace gear
