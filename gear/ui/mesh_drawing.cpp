// Drawing the teeth in mesh from the tooth the generating rack cuts.
#include "gear/ui/mesh_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "gear/calc/gear_math.h"
#include "gear/calc/mesh_layout.h"
#include "gear/calc/tip_thickness.h"
#include "gear/calc/tooth_profile.h"
#include "gear/ui/result_pages.h"
#include "gear/ui/summary_page.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/png_writer.h"
#include "toolkit/frames.h"
#include "toolkit/palette.h"

namespace gear {
namespace {

using platform::literals::operator""_cp;
using platform::GraphicsScreen;

constexpr std::uint8_t kPinionColour = 10, kWheelColour = 11, kCircleColour = 8;
constexpr std::uint8_t kBaseColour = 9, kActionColour = 14, kMarkColour = 15, kFaultColour = 12;
// The saved image tells its circles apart by colour, as its legend names them.
constexpr std::uint8_t kPitchColour = 13, kTipColour = 7, kRootColour = 6;
// The drawing's area: the corner texts stand above it, the legend and the key below.
constexpr int kLeft = 16, kRight = 623, kTop = 48, kBottom = 436;
constexpr int kTeethEachSide = 3;

struct Stroke {
  PlanePoint a, b;
  std::uint8_t colour;
};

// One gear as drawn: its centre, the middle of its tooth at the pitch point, its tooth.
struct DrawnGear {
  PlanePoint centre;
  double firstTooth;
  double z;
  const ToothProfile& tooth;
  std::uint8_t colour;
  double thinnest;  // a tooth thinner than this (mm) near its tip is drawn as a fault
};

PlanePoint Polar(PlanePoint centre, double radius, double angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// Middles of the teeth drawn: three on either side of the line of centres, every tooth of a
// gear that has fewer.
std::vector<double> ToothMiddles(const DrawnGear& gear) {
  const int count = std::min(2 * kTeethEachSide, static_cast<int>(std::floor(gear.z)));
  const int first = -count / 2;
  std::vector<double> middles;
  for (int k = first; k < first + count; ++k)
    middles.push_back(gear.firstTooth + k * 2 * kPi / gear.z);
  return middles;
}

void Arc(std::vector<Stroke>& strokes, PlanePoint centre, double radius, double from, double to,
         std::uint8_t colour) {
  constexpr int kPieces = 12;
  for (int i = 0; i < kPieces; ++i)
    strokes.push_back({Polar(centre, radius, from + (to - from) * i / kPieces),
                       Polar(centre, radius, from + (to - from) * (i + 1) / kPieces), colour});
}

// Both flanks from the root up, the tip (or the point where the flanks meet), and the root
// land to the next tooth clockwise. The undercut foot and a tip too thin are faults.
void ToothStrokes(std::vector<Stroke>& strokes, const DrawnGear& gear, double middle, bool land) {
  const ToothProfile& t = gear.tooth;
  const std::size_t top = t.solidSamples - 1;
  auto colourOf = [&](std::size_t k) {
    const bool hollowed = t.radius[k + 1] > t.undercutBottom && t.radius[k] < t.undercutTop;
    const bool thin = 2 * t.halfAngle[k + 1] * t.radius[k + 1] < gear.thinnest;
    return hollowed || thin ? kFaultColour : gear.colour;
  };
  for (std::size_t k = 0; k < top; ++k) {
    for (double side : {1.0, -1.0}) {
      strokes.push_back({Polar(gear.centre, t.radius[k], middle + side * t.halfAngle[k]),
                         Polar(gear.centre, t.radius[k + 1], middle + side * t.halfAngle[k + 1]),
                         colourOf(k)});
    }
  }
  if (t.Pointed()) {
    const PlanePoint apex = Polar(gear.centre, t.radius[top + 1], middle);
    for (double side : {1.0, -1.0})
      strokes.push_back({Polar(gear.centre, t.radius[top], middle + side * t.halfAngle[top]), apex,
                         kFaultColour});
  } else {
    const bool thin = 2 * t.halfAngle[top] * t.radius[top] < gear.thinnest;
    Arc(strokes, gear.centre, t.radius[top], middle - t.halfAngle[top], middle + t.halfAngle[top],
        thin ? kFaultColour : gear.colour);
  }
  if (land) {
    Arc(strokes, gear.centre, t.radius[0], middle - t.halfAngle[0],
        middle - 2 * kPi / gear.z + t.halfAngle[0], gear.colour);
  }
}

std::vector<Stroke> GearStrokes(const DrawnGear& gear) {
  std::vector<Stroke> strokes;
  const std::vector<double> middles = ToothMiddles(gear);
  for (std::size_t i = 0; i < middles.size(); ++i) ToothStrokes(strokes, gear, middles[i], i > 0);
  return strokes;
}

// The scale and place that make the teeth fill the drawing's area.
std::optional<MeshPicture> Fit(const std::vector<Stroke>& strokes) {
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (const Stroke& s : strokes)
    for (const PlanePoint& p : {s.a, s.b}) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  MeshPicture picture;
  picture.scale = std::min((kRight - kLeft) / (maxX - minX), (kBottom - kTop) / (maxY - minY));
  picture.originX = (kLeft + kRight) / 2.0 - picture.scale * (minX + maxX) / 2;
  picture.originY = (kTop + kBottom) / 2.0 + picture.scale * (minY + maxY) / 2;
  if (!std::isfinite(picture.scale) || !std::isfinite(picture.originX) ||
      !std::isfinite(picture.originY) || !(picture.scale > 0))
    return std::nullopt;
  return picture;
}

// A line in pixels, cut to the screen first so that far ends cost nothing.
void ClippedLine(GraphicsScreen& screen, double x0, double y0, double x1, double y1) {
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
  double from = 0, to = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x0, GraphicsScreen::kWidth - 1 - x0, y0, GraphicsScreen::kHeight - 1 - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      from = std::max(from, t);
    else
      to = std::min(to, t);
  }
  if (from > to) return;
  screen.Line(
      static_cast<int>(std::lround(x0 + from * dx)), static_cast<int>(std::lround(y0 + from * dy)),
      static_cast<int>(std::lround(x0 + to * dx)), static_cast<int>(std::lround(y0 + to * dy)));
}

void DrawSegment(GraphicsScreen& screen, const MeshPicture& picture, PlanePoint a, PlanePoint b,
                 double dx = 0, double dy = 0) {
  ClippedLine(screen, picture.originX + picture.scale * a.x + dx,
              picture.originY - picture.scale * a.y + dy,
              picture.originX + picture.scale * b.x + dx,
              picture.originY - picture.scale * b.y + dy);
}

// Faults are drawn three pixels wide, to be seen at a glance.
void DrawStroke(GraphicsScreen& screen, const MeshPicture& picture, const Stroke& s) {
  screen.SetColour(s.colour);
  DrawSegment(screen, picture, s.a, s.b);
  if (s.colour != kFaultColour) return;
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    DrawSegment(screen, picture, s.a, s.b, dx, dy);
}

// How a circle is drawn: dashed (six chords of ten) or dotted (one chord of five, light
// enough that the teeth stand out from the tip and root circles on a terminal too).
enum class Dash { Dashed, Dotted };

// A circle as chords of 3 pixels.
void DrawCircle(GraphicsScreen& screen, const MeshPicture& picture, PlanePoint centre,
                double radius, Dash dash) {
  const double chord = 3 / picture.scale;  // mm
  const int pieces = static_cast<int>(std::clamp(2 * kPi * radius / chord, 24.0, 200000.0));
  for (int i = 0; i < pieces; ++i) {
    if ((dash == Dash::Dashed && i % 10 >= 6) || (dash == Dash::Dotted && i % 5 != 0)) continue;
    DrawSegment(screen, picture, Polar(centre, radius, 2 * kPi * i / pieces),
                Polar(centre, radius, 2 * kPi * (i + 1) / pieces));
  }
}

void DrawDashedLine(GraphicsScreen& screen, const MeshPicture& picture, PlanePoint a,
                    PlanePoint b) {
  const double length = std::hypot(b.x - a.x, b.y - a.y) * picture.scale;
  const int dashes = static_cast<int>(std::min(length / 20, 100000.0));
  if (dashes < 1) return DrawSegment(screen, picture, a, b);
  for (int i = 0; i < dashes; ++i) {
    const double t0 = static_cast<double>(i) / dashes, t1 = (i + 0.6) / dashes;
    DrawSegment(screen, picture, {a.x + t0 * (b.x - a.x), a.y + t0 * (b.y - a.y)},
                {a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y)});
  }
}

// A text's box on the picture, in pixels.
struct TextBox {
  int x, y, width;
  bool Overlaps(const TextBox& o) const {
    constexpr int kGlyph = 8, kGap = 2;
    return x < o.x + o.width + kGap && o.x < x + width + kGap && y < o.y + kGlyph + kGap &&
           o.y < y + kGlyph + kGap;
  }
};

int TextWidth(const std::string& cp437) { return 8 * static_cast<int>(cp437.size()); }

// The marks' labels: below right of their point where that is free, otherwise above right,
// below left or above left, so that no label covers another or the texts above and below the
// drawing.
class MarkLabels {
 public:
  void Mark(GraphicsScreen& screen, const MeshPicture& picture, PlanePoint p, const char* label,
            std::uint8_t colour) {
    const int x = picture.X(p.x), y = picture.Y(p.y), width = TextWidth(label);
    screen.SetColour(colour);
    screen.Circle(x, y, 3);
    const TextBox candidates[] = {{x + 6, y + 4, width},
                                  {x + 6, y - 12, width},
                                  {x - 6 - width, y + 4, width},
                                  {x - 6 - width, y - 12, width}};
    TextBox chosen = candidates[0];
    for (const TextBox& box : candidates)
      if (Free(box)) {
        chosen = box;
        break;
      }
    placed_.push_back(chosen);
    screen.Text(chosen.x, chosen.y, label);
  }

 private:
  bool Free(const TextBox& box) const {
    if (box.x < 0 || box.x + box.width > GraphicsScreen::kWidth || box.y < kTop - 12 ||
        box.y + 8 > kBottom + 7)
      return false;
    return std::none_of(placed_.begin(), placed_.end(),
                        [&](const TextBox& other) { return box.Overlaps(other); });
  }
  std::vector<TextBox> placed_;
};

// A count without decimals when it is whole.
std::string Count(double z) { return Fixed(z, 1, z == std::floor(z) ? 0 : 3); }

// One line of the saved image's legend: a sample of the stroke, then its name.
struct LegendEntry {
  std::uint8_t colour;
  Dash dash;
  const char* name;  // UTF-8
};

void DrawSample(GraphicsScreen& screen, int x, int y, const LegendEntry& entry) {
  screen.SetColour(entry.colour);
  for (int i = 0; i < 24; i += 3) {
    const int piece = i / 3;
    const bool drawn = entry.dash == Dash::Dashed ? piece % 3 != 2 : piece % 2 == 0;
    if (drawn) screen.Line(x + i, y, x + i + 2, y);
  }
}

// Legend rows: the circles and the line of action as they are drawn, the gears by colour.
void DrawLegend(GraphicsScreen& screen, int y) {
  static constexpr LegendEntry kCircles[] = {
      {kPitchColour, Dash::Dashed, "primitifs (dw)"},
      {kBaseColour, Dash::Dashed, "de base"},
      {kTipColour, Dash::Dotted, "de tête"},
      {kRootColour, Dash::Dotted, "de pied"},
  };
  screen.SetColour(kMarkColour);
  screen.Text(8, y, "Cercles :");
  int x = 8 + TextWidth("Cercles :") + 8;
  for (const LegendEntry& entry : kCircles) {
    DrawSample(screen, x, y + 4, entry);
    const std::string name = platform::Cp437FromUtf8(entry.name);
    screen.SetColour(kMarkColour);
    screen.Text(x + 32, y, name);
    x += 32 + TextWidth(name) + 16;
  }
  y += 14;
  DrawSample(screen, 8, y + 4, {kActionColour, Dash::Dashed, ""});
  screen.SetColour(kMarkColour);
  const std::string action = "ligne d'action T1-T2, contact de T1' à T2'"_cp;
  screen.Text(40, y, action);
  x = 40 + TextWidth(action) + 24;
  screen.SetColour(kPinionColour);
  screen.Text(x, y, "pignon");
  screen.SetColour(kWheelColour);
  screen.Text(x + TextWidth("pignon  "), y, "roue");
}

void DrawTexts(GraphicsScreen& screen, const GearData& g, bool faults, MeshFace face) {
  screen.SetColour(kMarkColour);
  std::string first = "Z1=" + Count(g.Z1) + "  Z2=" + Count(g.Z2) + "  mno=" + Fixed(g.mno, 1, 3);
  // The file is read without the screens that gave the pair: a helical pair says that the
  // drawing is its transverse section, and at which helix angle.
  if (face == MeshFace::File && g.beta != 0)
    first += "  β="_cp + Fixed(g.beta, 1, 2) + "° (section apparente)"_cp;
  screen.Text(8, 4, first);
  screen.Text(
      8, 24, "x1=" + Fixed(g.x1, 1, 3) + "  x2=" + Fixed(g.x2, 1, 3) + "  aw=" + Fixed(g.aw, 1, 3));
  int y = 444;
  if (faults) {
    screen.SetColour(kFaultColour);
    screen.Text(8, y, "En rouge : pied creusé, tête trop mince, interférence"_cp);
    y += 14;
  }
  if (face == MeshFace::File) {
    DrawLegend(screen, y);
    return;
  }
  screen.SetColour(kMarkColour);
  screen.Text(8, 464, "Enregistré dans "_cp + kMeshImage + " - une touche pour continuer");
}

int OnPicture(double pixel) {
  constexpr double kFar = 10000;
  return static_cast<int>(
      std::lround(std::isfinite(pixel) ? std::clamp(pixel, -kFar, kFar) : kFar));
}

bool Drawable(const GearData& g, const ToothProfile& pinion, const ToothProfile& wheel) {
  return pinion.hasInvolute && wheel.hasInvolute && g.alphawt > 0 && g.alphawt < kHalfPi &&
         std::isfinite(g.aw) && std::isfinite(g.dw1) && std::isfinite(g.dw2);
}

}  // namespace

// Points far off the picture are brought in to where nothing of theirs is drawn any more.
int MeshPicture::X(double x) const { return OnPicture(originX + scale * x); }
int MeshPicture::Y(double y) const { return OnPicture(originY - scale * y); }

std::optional<MeshPicture> DrawMesh(GraphicsScreen& screen, const GearData& g, int resultSet,
                                    MeshFace face) {
  const ToothProfile pinion = PinionTooth(g), wheel = WheelTooth(g);
  if (!Drawable(g, pinion, wheel)) return std::nullopt;
  const MeshLayout mesh = LayOutMesh(g, pinion, wheel);
  const double thinnest = SmallestTipThickness(g.mno, resultSet == 2 ? g.typeacier : 0);
  const DrawnGear drawnPinion{mesh.pinionCentre, mesh.pinionTooth, g.Z1, pinion,
                              kPinionColour,     thinnest};
  const DrawnGear drawnWheel{mesh.wheelCentre, mesh.wheelTooth, g.Z2, wheel,
                             kWheelColour,     thinnest};
  std::vector<Stroke> strokes = GearStrokes(drawnPinion);
  const std::vector<Stroke> wheelStrokes = GearStrokes(drawnWheel);
  strokes.insert(strokes.end(), wheelStrokes.begin(), wheelStrokes.end());
  const std::optional<MeshPicture> fitted = Fit(strokes);
  if (!fitted) return std::nullopt;
  const MeshPicture& picture = *fitted;

  screen.Clear();
  const bool file = face == MeshFace::File;
  for (const DrawnGear* gear : {&drawnPinion, &drawnWheel}) {
    screen.SetColour(file ? kTipColour : kCircleColour);
    DrawCircle(screen, picture, gear->centre, gear->tooth.tipRadius, Dash::Dotted);
    screen.SetColour(file ? kRootColour : kCircleColour);
    DrawCircle(screen, picture, gear->centre, gear->tooth.rootRadius, Dash::Dotted);
  }
  if (file) {
    screen.SetColour(kPitchColour);
    DrawCircle(screen, picture, mesh.pinionCentre, g.dw1 / 2, Dash::Dashed);
    DrawCircle(screen, picture, mesh.wheelCentre, g.dw2 / 2, Dash::Dashed);
  }
  screen.SetColour(kBaseColour);
  for (const DrawnGear* gear : {&drawnPinion, &drawnWheel})
    DrawCircle(screen, picture, gear->centre, gear->tooth.baseRadius, Dash::Dashed);
  screen.SetColour(kActionColour);
  DrawDashedLine(screen, picture, mesh.T1, mesh.T2);
  // A path of contact past a tangency point runs into the other gear's foot: that stretch
  // is drawn as a fault.
  if (mesh.startPastT1) DrawStroke(screen, picture, {mesh.start, mesh.T1, kFaultColour});
  if (mesh.endPastT2) DrawStroke(screen, picture, {mesh.T2, mesh.end, kFaultColour});
  for (const Stroke& s : strokes) DrawStroke(screen, picture, s);
  MarkLabels labels;
  labels.Mark(screen, picture, mesh.T1, "T1", kMarkColour);
  labels.Mark(screen, picture, mesh.T2, "T2", kMarkColour);
  labels.Mark(screen, picture, mesh.start, "T1'", mesh.startPastT1 ? kFaultColour : kMarkColour);
  labels.Mark(screen, picture, mesh.end, "T2'", mesh.endPastT2 ? kFaultColour : kMarkColour);
  const bool faults = std::any_of(strokes.begin(), strokes.end(),
                                  [](const Stroke& s) { return s.colour == kFaultColour; }) ||
                      mesh.startPastT1 || mesh.endPastT2;
  DrawTexts(screen, g, faults, face);
  return picture;
}

void ShowMeshDrawing(const GearData& g, int resultSet) {
  GraphicsScreen saved;
  if (DrawMesh(saved, g, resultSet, MeshFace::File)) {
    platform::WritePng(kMeshImage, saved);
    GraphicsScreen screen;
    DrawMesh(screen, g, resultSet, MeshFace::Screen);
    platform::ShowGraphics(screen);
    return;
  }
  platform::SetWindow(1, 1, 80, 25);
  toolkit::OpenTitledScreen(true, "Dessin de l'engrènement"_cp);
  platform::SetWindow(3, 3, 78, 23);
  ResultOutput out = ResultOutput::Console();
  out.WriteLine();
  platform::TextColor(toolkit::kLightRed);
  for (const std::string& warning : ToothWarnings(g, resultSet)) out.WriteLine(warning);
  platform::TextColor(toolkit::kWhite);
  out.WriteLine("Dessin impossible : pas de développante entre le pied et la tête d'une dent"_cp);
  EndPage(out, OutputKind::Screen);
}

}  // namespace gear
