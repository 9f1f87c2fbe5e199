// The drawing of the teeth in mesh: its pixels, the saved image and the pair it cannot draw.
#include "gear/ui/mesh_drawing.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gear/calc/geometry_calculation.h"
#include "gear/calc/mesh_layout.h"
#include "gear/calc/tooth_profile.h"
#include "support/screen_log.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "tests/gear/gear_pair.h"

namespace gear {
namespace {

using testing::Pair;
using testing::PairInput;

constexpr std::uint8_t kPinionColour = 10, kWheelColour = 11, kFaultColour = 12;

GearData Calculated(const PairInput& input) {
  GearData g = Pair(input);
  GeometryCalculation(g, CalcVariant::Analyser);
  return g;
}

// The colour drawn at a pixel or one of its eight neighbours, 0 when none is.
bool Near(const platform::GraphicsScreen& screen, int x, int y, std::uint8_t colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (screen.At(x + dx, y + dy) == colour) return true;
  return false;
}

int Count(const platform::GraphicsScreen& screen, std::uint8_t colour) {
  int n = 0;
  for (std::uint8_t c : screen.Pixels()) n += c == colour;
  return n;
}

// A point at radius R of the flank, towards the pitch point, of the pinion's tooth standing
// left of the pitch point (the other flank when away).
PlanePoint PinionFlank(const GearData& g, double R, bool away = false) {
  const ToothProfile tooth = PinionTooth(g);
  const MeshLayout mesh = LayOutMesh(g, tooth, WheelTooth(g));
  const double angle = mesh.pinionTooth + (away ? 1 : -1) * tooth.HalfAngleAt(R);
  return {mesh.pinionCentre.x + R * std::cos(angle), mesh.pinionCentre.y + R * std::sin(angle)};
}

TEST(MeshDrawing, CleanPairTouchesAtThePitchPointWithNothingInRed) {
  const GearData g = Calculated({.Z1 = 20, .Z2 = 40});
  platform::GraphicsScreen screen;
  const std::optional<MeshPicture> picture = DrawMesh(screen, g, 1);
  ASSERT_TRUE(picture);
  EXPECT_EQ(Count(screen, kFaultColour), 0);
  // The flanks touch at the pitch point, the wheel's drawn over the pinion's.
  EXPECT_TRUE(Near(screen, picture->X(0), picture->Y(0), kWheelColour));
  EXPECT_GT(Count(screen, kPinionColour), 1000);
  EXPECT_GT(Count(screen, kWheelColour), 1000);
  // The tooth reaches its tip circle, 22 mm from its centre.
  const PlanePoint tip = PinionFlank(g, 22, true);
  EXPECT_TRUE(Near(screen, picture->X(tip.x), picture->Y(tip.y), kPinionColour));
  EXPECT_EQ(screen.At(picture->X(0), picture->Y(-1)), 0) << "inside the tooth: nothing drawn";
}

// 10 teeth without shift: the hollowed foot is red, and so is the start of the path of
// contact, which the wheel's tip moves past T1 into it.
TEST(MeshDrawing, UndercutTenToothPinionShowsItsFootInRed) {
  const GearData g = Calculated({.Z1 = 10, .Z2 = 40});
  platform::GraphicsScreen screen;
  const std::optional<MeshPicture> picture = DrawMesh(screen, g, 1);
  ASSERT_TRUE(picture);
  const ToothProfile tooth = PinionTooth(g);
  const PlanePoint foot = PinionFlank(g, (tooth.undercutBottom + tooth.undercutTop) / 2);
  EXPECT_TRUE(Near(screen, picture->X(foot.x), picture->Y(foot.y), kFaultColour));
  const PlanePoint involute = PinionFlank(g, (tooth.formRadius + tooth.tipRadius) / 2);
  EXPECT_TRUE(Near(screen, picture->X(involute.x), picture->Y(involute.y), kPinionColour));
  EXPECT_FALSE(Near(screen, picture->X(involute.x), picture->Y(involute.y), kFaultColour));
  const MeshLayout mesh = LayOutMesh(g, tooth, WheelTooth(g));
  ASSERT_TRUE(mesh.startPastT1);
  const PlanePoint between{(mesh.start.x + mesh.T1.x) / 2, (mesh.start.y + mesh.T1.y) / 2};
  EXPECT_TRUE(Near(screen, picture->X(between.x), picture->Y(between.y), kFaultColour));
}

TEST(MeshDrawing, PointedTipsAreRed) {
  const GearData g = Calculated({.Z1 = 12, .Z2 = 30, .x1 = 1.0, .mno = 3});
  platform::GraphicsScreen screen;
  const std::optional<MeshPicture> picture = DrawMesh(screen, g, 1);
  ASSERT_TRUE(picture);
  const ToothProfile tooth = PinionTooth(g);
  const MeshLayout mesh = LayOutMesh(g, tooth, WheelTooth(g));
  const double apex = tooth.radius[tooth.solidSamples];
  EXPECT_TRUE(Near(screen, picture->X(mesh.pinionCentre.x + apex * std::cos(mesh.pinionTooth)),
                   picture->Y(mesh.pinionCentre.y + apex * std::sin(mesh.pinionTooth)),
                   kFaultColour));
}

// The pinion's flanks drawn where the involutes through the pitch point lie, worked out by
// hand: inv αwt = inv α + 2 (x1 + x2) tan α / (z1 + z2), rw1 = rb1 / cos αwt, the tooth
// thickness on the working pitch circle sw1 = dw1 (s1 / d1 + inv α - inv αwt) with
// s1 = m (π/2 + 2 x1 tan α). About the pinion's centre, the flank that touches at the pitch
// point stands at π/2 + inv αR - inv αwt at radius R (αR = acos(rb1 / R)); the tooth's
// other flank at π/2 + sw1 / rw1 + inv αwt - inv αR. In the mesh the wheel's flanks lie
// within a pixel of these and are drawn over them, so they are checked on the outermost
// teeth drawn, three pitches clockwise and two anticlockwise, far from the wheel.
TEST(MeshDrawing, PinionFlanksAreTheInvolutesThroughThePitchPoint) {
  struct Case {
    PairInput pair;
    double alphawt, rw1, rb1, sw1, form, tip;  // degrees, mm
  };
  const Case cases[] = {
      {{.Z1 = 20, .Z2 = 40}, 20, 20, 18.793852416, 3.141592654, 18.82, 22},
      {{.Z1 = 20, .Z2 = 40, .x1 = 0.5},
       22.316706904,
       20.315503249,
       18.793852416,
       3.684101020,
       19.20,
       23},
  };
  auto inv = [](double a) { return std::tan(a) - a; };
  for (const Case& c : cases) {
    const GearData g = Calculated(c.pair);
    ASSERT_NEAR(g.dw1 / 2, c.rw1, 1e-6) << "x1 = " << c.pair.x1;
    platform::GraphicsScreen screen;
    const std::optional<MeshPicture> picture = DrawMesh(screen, g, 1);
    ASSERT_TRUE(picture);
    const double alphawt = c.alphawt * M_PI / 180;
    for (double R = c.form + 0.1; R < c.tip; R += (c.tip - c.form) / 8) {
      const double alphaR = std::acos(c.rb1 / R);
      const double touching = M_PI / 2 + inv(alphaR) - inv(alphawt);
      const double other = M_PI / 2 + c.sw1 / c.rw1 + inv(alphawt) - inv(alphaR);
      for (int pitches : {-3, 2})
        for (double flank : {touching, other}) {
          const double angle = flank + pitches * 2 * M_PI / 20;
          const double x = R * std::cos(angle), y = -c.rw1 + R * std::sin(angle);
          EXPECT_TRUE(Near(screen, picture->X(x), picture->Y(y), kPinionColour))
              << "x1 = " << c.pair.x1 << ", R = " << R << ", angle = " << angle;
        }
    }
  }
}

// The texts of a drawing as UTF-8.
std::vector<std::string> TextsOf(const platform::GraphicsScreen& screen) {
  std::vector<std::string> texts;
  for (const platform::GraphicText& text : screen.Texts())
    texts.push_back(platform::Utf8FromCp437(text.cp437));
  return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// The saved image is read without the screen: no key to press, a legend of its circles and
// lines, the helix angle of a helical pair; on both faces no text covers another, even where
// the path of contact starts next to T1 (10 teeth) or T2 lies at the picture's edge.
TEST(MeshDrawing, SavedImageReadsAloneAndNoTextCoversAnother) {
  struct Case {
    PairInput pair;
    const char* helix;  // the helix angle's text, empty for a spur pair
  };
  const Case cases[] = {
      {{.Z1 = 20, .Z2 = 40}, ""},
      {{.Z1 = 17, .Z2 = 51, .x1 = 0.493, .x2 = -0.184, .beta = 15}, "β=15.00° (section apparente)"},
      {{.Z1 = 10, .Z2 = 40}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair.Z1);
    const GearData g = Calculated(c.pair);
    for (MeshFace face : {MeshFace::File, MeshFace::Screen}) {
      platform::GraphicsScreen screen;
      ASSERT_TRUE(DrawMesh(screen, g, 1, face));
      const std::vector<std::string> texts = TextsOf(screen);
      const bool file = face == MeshFace::File;
      EXPECT_EQ(Holds(texts, "une touche pour continuer"), !file);
      for (const char* legend : {"Cercles :", "primitifs (dw)", "de base", "de tête", "de pied",
                                 "ligne d'action T1-T2", "pignon", "roue"})
        EXPECT_EQ(Holds(texts, legend), file) << legend;
      if (*c.helix) {
        EXPECT_EQ(Holds(texts, c.helix), file);
      }
      EXPECT_FALSE(Holds(texts, "ß"));
      const std::vector<platform::GraphicText>& all = screen.Texts();
      for (std::size_t i = 0; i < all.size(); ++i) {
        const int width_i = 8 * static_cast<int>(all[i].cp437.size());
        EXPECT_GE(all[i].x, 0) << texts[i];
        EXPECT_LE(all[i].x + width_i, 640) << texts[i];
        for (std::size_t j = i + 1; j < all.size(); ++j) {
          const int width_j = 8 * static_cast<int>(all[j].cp437.size());
          const bool apart = all[i].x + width_i <= all[j].x || all[j].x + width_j <= all[i].x ||
                             all[i].y + 8 <= all[j].y || all[j].y + 8 <= all[i].y;
          EXPECT_TRUE(apart) << texts[i] << " / " << texts[j];
        }
      }
    }
  }
}

// The image's working pitch circles: every pixel of their colour lies on the pinion's circle
// of radius 20 mm about (0, -20) or the wheel's of 40 mm about (0, 40) (above the legend's
// sample of them, from row 440); the screen draws none.
TEST(MeshDrawing, SavedImageDrawsThePitchCircles) {
  const GearData g = Calculated({.Z1 = 20, .Z2 = 40});
  constexpr std::uint8_t kPitch = 13;
  platform::GraphicsScreen saved, shown;
  const std::optional<MeshPicture> picture = DrawMesh(saved, g, 1, MeshFace::File);
  ASSERT_TRUE(picture);
  DrawMesh(shown, g, 1, MeshFace::Screen);
  EXPECT_EQ(Count(shown, kPitch), 0);
  int onPinion = 0, onWheel = 0;
  const double pixel = 1.5 / picture->scale;  // mm
  for (int y = 0; y < 440; ++y)
    for (int x = 0; x < 640; ++x) {
      if (saved.At(x, y) != kPitch) continue;
      const double X = (x - picture->originX) / picture->scale;
      const double Y = (picture->originY - y) / picture->scale;
      const bool pinion = std::abs(std::hypot(X, Y + 20) - 20) < pixel;
      const bool wheel = std::abs(std::hypot(X, Y - 40) - 40) < pixel;
      EXPECT_TRUE(pinion || wheel) << x << "," << y;
      onPinion += pinion;
      onWheel += wheel;
    }
  EXPECT_GT(onPinion, 100);
  EXPECT_GT(onWheel, 100);
}

class MeshDrawingRoad : public ScriptedConsole {
 protected:
  TempDir dir_;
};

TEST_F(MeshDrawingRoad, DrawingIsSavedAsAPngAndShownUntilAKey) {
  Keys(" ");
  ShowMeshDrawing(Calculated({.Z1 = 20, .Z2 = 40}), 1);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, kMeshImage));
  EXPECT_EQ(image.width, 640u);
  EXPECT_EQ(image.height, 480u);
  png_image_free(&image);
  // The braille picture over the whole terminal, its corner texts as text.
  const std::vector<LoggedScreen> screens = LoggedScreens(Log());
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(screens[0][0], " Z1=20  Z2=40  mno=2.000");
  EXPECT_NE(screens[0][1].find("x1=0.000  x2=0.000  aw=60.000"), std::string::npos);
}

// A 3-tooth pinion shifted down is cut through at its neck: its warning and one line.
TEST_F(MeshDrawingRoad, PairWithoutInvoluteGetsTheWarningsAndALine) {
  Keys("\r");
  ShowMeshDrawing(Calculated({.Z1 = 3, .Z2 = 40, .x1 = -0.5}), 1);
  const std::vector<LoggedScreen> screens = LoggedScreens(Log());
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_TRUE(Row(1).find("Dessin de l'engrènement") != std::string::npos);
  EXPECT_EQ(Cells(3, 3, 78), std::string(76, ' '));
  EXPECT_TRUE(Cells(4, 3, 78).starts_with(
      "Interférence de taillage du pignon : x1 < x1min, pied de dent creusé  "));
  EXPECT_EQ(AttrAt(3, 4), 0x1C);
  EXPECT_TRUE(Cells(5, 3, 78).starts_with(
      "Dessin impossible : pas de développante entre le pied et la tête d'une dent"));
  EXPECT_EQ(AttrAt(3, 5), 0x1F);
  EXPECT_FALSE(std::filesystem::exists(kMeshImage));
}

}  // namespace
}  // namespace gear
