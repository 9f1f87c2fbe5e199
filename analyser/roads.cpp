// The analyser's roads: dialogue, calculation and result pages.
#include "analyser/roads.h"

#include "gear/gear_data.h"
#include "gear/gear_tables.h"
#include "gear/geometry_entry.h"
#include "gear/geometry_road.h"
#include "gear/power_entry.h"
#include "gear/rating_chain.h"

namespace analyser {

// Runs each road on the one record of gear::Gear(): the entry call fills it first, then the
// calculation call works on it, both as Variant::Analyser.
void GeometryRoadFromMenu() {
  gear::GeometryEntry(gear::Gear(), gear::Variant::Analyser);
  gear::GeometryRoad(gear::Gear(), gear::Variant::Analyser);
}

void LoadMaterials() { gear::LoadMaterialTable(); }

// Does not load the material table itself; LoadMaterials does that separately.
void FullRoadFromMenu() {
  gear::LoadMachineTable();
  gear::PowerEntry(gear::Gear(), gear::Variant::Analyser);
  gear::RatingChain(gear::Gear(), gear::Variant::Analyser);
}

}  // namespace analyser
