// The single gear record of the running program.
#include "gear/calc/gear_data.h"

namespace gear {

GearData& Gear() {
  static GearData record;
  return record;
}

}  // namespace gear
