// The analysis roads of both programs.
#include "gear/ui/analysis_roads.h"

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/iso6336_file.h"
#include "gear/ui/geometry_entry.h"
#include "gear/ui/geometry_road.h"
#include "gear/ui/iso6336_entry.h"
#include "gear/ui/power_entry.h"
#include "gear/ui/rating_chain.h"
#include "toolkit/road_window.h"

namespace gear {

void GeometryRoadFromMenu(toolkit::Program program) {
  toolkit::OpenRoadWindow("GEOMETRIE");
  toolkit::EnterDialogueWindow();
  GeometryEntry(Gear(), program);
  GeometryRoad(Gear(), program);
}

void FullRoadFromMenu(toolkit::Program program) {
  toolkit::OpenRoadWindow("GEOMETRIE ET PUISSANCE");
  // The material table is read before the dialogue window opens, the machine table and the
  // inputs of method B after, all before anything is asked.
  LoadMaterialTable();
  toolkit::EnterDialogueWindow();
  LoadMachineTable();
  const iso6336::Input methodBInput = iso6336::LoadInputFile();
  PowerEntry(Gear(), program);
  RatingChain(Gear(), program, methodBInput);
}

void Iso6336RoadFromMenu() {
  toolkit::OpenRoadWindow("DONNEES ISO 6336");
  toolkit::EnterDialogueWindow();
  Iso6336Entry();
}

}  // namespace gear
