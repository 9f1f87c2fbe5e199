// The rating, then the display menu of all results.
#include "gear/rating_chain.h"

#include "gear/display_menu.h"
#include "gear/rate_design.h"

namespace gear {

void RatingChain(GearData& g, toolkit::Program program) {
  RateDesign(g, program);
  DisplayMenu(g, 2);
}

}  // namespace gear
