// The drawing of the teeth in mesh: pinion and wheel at their working centre distance, three
// teeth of each on either side of the line of centres, touching at the pitch point.
#pragma once

#include <optional>

#include "gear/calc/gear_data.h"
#include "platform/graphics_screen.h"

namespace gear {

inline constexpr const char* kMeshImage = "engrenement.png";

// Where the drawing put the pair: a point (x, y) in mm from the pitch point, y towards the
// wheel, stands at pixel (originX + scale x, originY - scale y).
struct MeshPicture {
  double scale = 0, originX = 0, originY = 0;
  int X(double x) const;
  int Y(double y) const;
};

// Who looks at the drawing: the screen, which says where the image went and waits for a key,
// or the saved image, read alone, which has its pitch circles, a legend of its lines and, for
// a helical pair, the helix angle.
enum class MeshFace { Screen, File };

// Draws the pair of the record, whose geometry is calculated. Nothing is drawn, and nothing
// is returned, when a tooth of either gear has no involute between its foot and its tip.
std::optional<MeshPicture> DrawMesh(platform::GraphicsScreen& screen, const GearData& g,
                                    int resultSet, MeshFace face = MeshFace::Screen);

// The menu's road: the drawing saved as engrenement.png and shown until a key is pressed;
// for a pair that cannot be drawn, the summary page's warnings on the teeth and a line
// saying why, until Enter. Throws platform::FileError when the image cannot be written.
void ShowMeshDrawing(const GearData& g, int resultSet);

}  // namespace gear
