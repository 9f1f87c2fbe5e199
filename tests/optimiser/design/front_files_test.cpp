// The front's files: front.csv read back as CSV, front.txt, and the chart's scales and its
// page (title, numbered axes, the Ptrans line and the circled design) in PNG and SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "optimiser/design/design_front.h"
#include "optimiser/design/front_chart.h"
#include "optimiser/design/front_listing.h"
#include "platform/braille_render.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/number_format.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace optimiser {
namespace {

FrontDesign Point(double capacity, double volume, double K) {
  FrontDesign d;
  d.capacity = capacity;
  d.volume = volume;
  d.K = K;
  d.Z1 = 17;
  d.Z2 = 43;
  d.x1 = 0.3;
  d.x2 = -0.1;
  d.mno = 2.5;
  d.b = K * 2.5;
  d.aw = 76.123456789012;
  d.dw1 = 43.0000000001;
  d.PadmH = capacity * 1.5;
  d.PadmF = capacity * 1.5 + 1.0 / 3;
  d.genes.material = 5;
  d.indicechlim1 = 23;
  d.indicechlim2 = 16;
  return d;
}

// Three points from 3.3 to 70 kW and 12.5 to 900 cm³; Ptrans 10 kW falls between the second
// and the third, which is the smallest that carries it.
struct Fixture {
  FrontResult front;
  SearchInput input;
  Fixture() {
    front.points = {Point(3.3, 12500, 5), Point(9.999, 80000, 8), Point(70, 900000, 20)};
    front.examined = 8388608;
    front.feasible = 1234;
    front.seconds = 0.8;
    input.start.designMode = 2;
    input.start.Ptrans = 10;
    input.start.Csecu = 1.5;
    input.start.u = 2.5;
    input.start.alpha = 20;
    input.start.beta = 15;
    input.start.N1 = 1500;
    input.start.bmax = 60;
    input.start.d1max = 120;
    input.start.typeacier = '2';
    input.space = fullSearchSpace(2);
  }
};

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

// Every value to ten significant digits: what a spreadsheet shows, without binary noise.
bool TenDigits(const std::string& cell, double value) {
  return std::fabs(std::stod(cell) - value) <= 5e-10 * std::fabs(value);
}

TEST(FrontFiles, CsvGivesEveryValueToTenDigits) {
  const Fixture f;
  std::ostringstream out;
  writeFrontCsv(out, f.front, f.input);
  const std::vector<std::string> lines = Split(out.str(), '\n');
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "rang,P (kW),Vol1 (mm3),aw (mm),Z1,Z2,x1,x2,mno (mm),mat,K,b (mm),dw1 (mm),"
            "PadmH (kW),PadmF (kW)\r");
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    std::string line = lines[i];
    ASSERT_EQ(line.back(), '\r');
    line.pop_back();
    const std::vector<std::string> cells = Split(line, ',');
    ASSERT_EQ(cells.size(), 15u);
    const FrontDesign& d = f.front.points[i - 1];
    EXPECT_EQ(cells[0], std::to_string(i));
    const double expected[] = {d.capacity, d.volume, d.aw, d.Z1, d.Z2, d.x1, d.x2, d.mno};
    for (int c = 0; c < 8; ++c) EXPECT_TRUE(TenDigits(cells[c + 1], expected[c])) << c;
    EXPECT_EQ(cells[9], "5");
    EXPECT_TRUE(TenDigits(cells[10], d.K));
    EXPECT_TRUE(TenDigits(cells[11], d.b));
    EXPECT_TRUE(TenDigits(cells[12], d.dw1));
    EXPECT_TRUE(TenDigits(cells[13], d.PadmH));
    EXPECT_TRUE(TenDigits(cells[14], d.PadmF));
  }
  const std::vector<std::string> first = Split(lines[1], ',');
  EXPECT_EQ(first[6], "0.3");          // point as separator
  EXPECT_EQ(first[3], "76.12345679");  // aw to ten digits
  EXPECT_EQ(first[12], "43");          // dw1 43.0000000001: whole at ten digits

  // Mode 2 gives the wheel -x1: an unshifted pair has x2 = -0, which reads as 0.
  FrontResult unshifted;
  unshifted.points = {f.front.points[0]};
  unshifted.points[0].x2 = -0.0;
  std::ostringstream zero;
  writeFrontCsv(zero, unshifted, f.input);
  EXPECT_EQ(Split(Split(zero.str(), '\n')[1], ',')[7], "0");

  FrontResult none;
  SearchInput mode3 = f.input;
  mode3.start.designMode = 3;
  none.points = {f.front.points[0]};
  std::ostringstream three;
  writeFrontCsv(three, none, mode3);
  EXPECT_EQ(Split(Split(three.str(), '\n')[1], ',')[9], "23/16");
}

TEST(FrontFiles, TextNamesTheInputsCountsAndStatus) {
  Fixture f;
  std::ostringstream complete;
  writeFrontText(complete, f.front, f.input);
  const std::string text = complete.str();
  for (const char* expected :
       {"Mode 2 : Entraxe imposé X1+X2=0", "u = 2.5", "α = 20°", "β = 15°", "N1 = 1500",
        "Csecu = 1.5", "b ≤ 60 mm", "dw1 ≤ 120 mm", "Ptrans = 10 kW", "8 388 608", "1 234",
        "Points du front : 3", "0.8 s", "complète", "rang 3", "900.00 cm³"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;

  f.front.stopped = true;
  f.front.examined = 4194304;
  f.input.start.Ptrans = 100;
  std::ostringstream stopped;
  writeFrontText(stopped, f.front, f.input);
  EXPECT_NE(stopped.str().find("arrêtée par Echap à 50.0 %"), std::string::npos);
  EXPECT_NE(stopped.str().find("Aucune conception du front ne porte Ptrans = 100 kW"),
            std::string::npos);
}

// A front rated by method B names it in front.txt (with every value of iso6336.don), on the
// first line of the summary and in the chart's title, each within the 80 columns of the page
// at its widest (mode 3, two-digit materials, a four-decimal Csecu); a simplified front does
// not.
TEST(FrontFiles, MethodBNamedInTheTextTheSummaryAndTheTitle) {
  Fixture f;
  f.input.start.designMode = 3;
  f.input.start.indicechlim1 = 23;
  f.input.start.indicechlim2 = 16;
  f.input.start.Csecu = 1.2345;
  f.input.rating = gear::RatingMethod::Iso6336B;
  f.input.iso6336.Ca = 12.5;
  std::ostringstream file;
  writeFrontText(file, f.front, f.input);
  const std::string text = file.str();
  for (const char* expected :
       {"\r\nCapacité de charge : ISO 6336:2019 méthode B, admissible si SH1, SH2 ≥ √Csecu et "
        "SF1, SF2 ≥ Csecu ; PadmH et PadmF = Csecu × la puissance portée, cherchée sur P à "
        "1e-6 près\r\n",
        "\r\nDonnées ISO 6336 (iso6336.don) : edition = 2019, haP = 1, hfP = 1.25, rhofP = 0.38, "
        "kmn = 0 mm, Ca = 12.5 µm, KHb = 0, E = 206000 MPa, nu = 0.3, di1 = 0 mm, di2 = 0 mm, "})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  const std::string first = frontSummary(f.front, f.input)[0];
  EXPECT_EQ(first, "Conceptions examinées : 8 388 608 en 0.8 s ; capacité ISO 6336 méthode B");
  const std::vector<std::string> title = frontChartTitle(f.input);
  ASSERT_EQ(title.size(), 4u);
  EXPECT_EQ(title[1],
            "matériaux 23 (pignon) et 16 (roue), Csecu = 1.2345, ISO 6336:2019 méthode B");
  for (const std::string& line : title) EXPECT_LE(platform::Cp437FromUtf8(line).size(), 80u);
  f.input.iso6336.edition = 2006;
  EXPECT_NE(frontChartTitle(f.input)[1].find("ISO 6336:2006 méthode B"), std::string::npos);

  f.input.rating = gear::RatingMethod::Simplified;
  std::ostringstream simplified;
  writeFrontText(simplified, f.front, f.input);
  EXPECT_EQ(simplified.str().find("ISO 6336"), std::string::npos);
  EXPECT_EQ(frontChartTitle(f.input)[1], "matériaux 23 (pignon) et 16 (roue), Csecu = 1.2345");
  EXPECT_EQ(frontSummary(f.front, f.input)[0], "Conceptions examinées : 8 388 608 en 0.8 s");
}

// Every line as wide as the column names, within the 80 columns of the screen, in both forms
// of the material; the marked one keeps its rank.
TEST(FrontFiles, ListLinesFitUnderTheirColumns) {
  const Fixture f;
  const std::string header = frontHeader();
  EXPECT_EQ(header.size(), 80u);
  for (int mode : {2, 3}) {
    for (std::size_t i = 0; i < f.front.points.size(); ++i) {
      SCOPED_TRACE(mode * 10 + i);
      const std::string line =
          platform::Cp437FromUtf8(frontLine(120 + i, f.front.points[i], mode, i == 1));
      EXPECT_EQ(line.size(), header.size()) << line;
      EXPECT_EQ(line.substr(0, 4), std::string(i == 1 ? "\x10" : " ") + std::to_string(120 + i));
      // The last column, PadmF, ends under its name.
      EXPECT_EQ(line.substr(74), platform::FormatFixed(f.front.points[i].PadmF, 6, 1));
      EXPECT_EQ(line.substr(47, 6), mode == 3 ? " 23/16" : "     5");
    }
  }
}

// A power keeps one decimal while it rounds below 1000, then none: the last two columns stay
// six wide.
TEST(FrontFiles, PowersLoseTheirDecimalAt1000) {
  const Fixture f;
  FrontDesign d = f.front.points[0];
  const struct {
    double kW;
    const char* shown;
  } cases[] = {{999.94, " 999.9"}, {999.96, "  1000"}, {12345.4, " 12345"}, {0.04, "   0.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kW);
    d.PadmH = c.kW;
    d.PadmF = c.kW;
    const std::string line = frontLine(1, d, 2, false);
    EXPECT_EQ(line.substr(68), std::string(c.shown) + c.shown);
  }
}

// Capacities 3.3 to 70 kW: the axis from 2 to 100; volumes 12.5 to 900 cm³: from 10 to 1000.
TEST(FrontChart, LogarithmicScales) {
  const Fixture f;
  const FrontLayout l = layOutFront(f.front, 10);
  EXPECT_EQ(l.pMin, 2);
  EXPECT_EQ(l.pMax, 100);
  EXPECT_EQ(l.vMin, 10);
  EXPECT_EQ(l.vMax, 1000);
  std::vector<std::string> labels;
  for (const FrontTick& t : l.capacityTicks) labels.push_back(t.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"2", "5", "10", "20", "50", "100"}));
  labels.clear();
  for (const FrontTick& t : l.volumeTicks) labels.push_back(t.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"10", "20", "50", "100", "200", "500", "1000"}));
  EXPECT_DOUBLE_EQ(l.x(2), FrontLayout::kLeft);
  EXPECT_DOUBLE_EQ(l.x(100), FrontLayout::kRight);
  // 10 kW is log(5) / log(50) of the way along.
  EXPECT_NEAR(l.x(10), 96 + 520 * 0.41140, 0.01);
  EXPECT_DOUBLE_EQ(l.y(1e6), FrontLayout::kTop);
  // 100 cm³ halfway up the two decades.
  EXPECT_NEAR(l.y(1e5), 400 - 300 / 2.0, 1e-9);
  // A Ptrans beyond the front stretches the capacity axis to show it.
  EXPECT_EQ(layOutFront(f.front, 300).pMax, 500);
  EXPECT_EQ(layOutFront(f.front, 0.7).pMin, 0.5);
}

TEST(FrontChart, PageReadsAlone) {
  const Fixture f;
  platform::GraphicsScreen screen;
  drawFrontChart(screen, f.front, f.input);
  std::string texts;
  for (const platform::GraphicText& t : screen.Texts()) texts += t.cp437 + "\n";
  for (const char* expected : {"Compromis volume - puissance : mode 2", "Entraxe imposé", "u = 2.5",
                               "beta = 15°", "Csecu = 1.5", "b ≤ 60 mm", "Vol1 (cm3)",
                               "Puissance transmissible", "Ptrans = 10 kW", "100\n", "1000\n"})
    EXPECT_NE(texts.find(platform::Cp437FromUtf8(expected)), std::string::npos) << expected;
  for (const platform::GraphicText& t : screen.Texts()) {
    EXPECT_GE(t.x, 0) << t.cp437;
    EXPECT_LE(t.x + 8 * static_cast<int>(t.cp437.size()), platform::GraphicsScreen::kWidth)
        << t.cp437;
  }
  // The Ptrans line in red from the top of the plot to its bottom; the circle around the
  // third point, 7 pixels from its centre.
  const FrontLayout l = layOutFront(f.front, 10);
  const int x = static_cast<int>(std::lround(l.x(10)));
  for (int y = FrontLayout::kTop + 1; y < FrontLayout::kBottom; y += 17)
    EXPECT_EQ(screen.ShapeAt(x, y), 4) << y;
  const int cx = static_cast<int>(std::lround(l.x(70)));
  const int cy = static_cast<int>(std::lround(l.y(900000)));
  EXPECT_EQ(screen.ShapeAt(cx, cy - 7), 4);
  EXPECT_EQ(screen.ShapeAt(cx + 7, cy), 4);
  EXPECT_EQ(screen.ShapeAt(cx, cy), 1);  // the point itself, blue

  TempDir dir;
  writeFrontFiles(f.front, f.input);
  const std::string png = FileBytes(kFrontImage);
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // The header's width and height, big-endian.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8));
  const std::string svg = FileBytes(kFrontDrawing);
  for (const char* expected :
       {"<svg", "Compromis volume - puissance : mode 2", "Vol1 (cm³)", "Puissance transmissible",
        "Ptrans = 10 kW", "stroke=\"#aa0000\"", "<circle", "</svg>"})
    EXPECT_NE(svg.find(expected), std::string::npos) << expected;
}

// The rows of a braille picture (UTF-8), trailing blanks dropped.
std::vector<std::string> BrailleRows(const platform::BrailleImage& image) {
  return Split(platform::BrailleText(image), '\n');
}

// A text (UTF-8) centred on the page, as it stands in a row of 80 braille cells.
std::string Centred(const std::string& utf8) {
  const std::size_t n = platform::Cp437FromUtf8(utf8).size();
  return std::string((81 - n) / 2, ' ') + utf8;
}

// A terminal without sixel shows the chart in braille on its black screen: the plot area
// holds the staircase's dots and the frame, most cells blank (a white page would set every
// dot of every cell), and every text stands in a light colour, the same words as on paper.
TEST(FrontChart, OnTheScreenTheBrailleShowsTheStaircaseAndLightTexts) {
  const Fixture f;
  platform::GraphicsScreen paper, screen;
  drawFrontChart(paper, f.front, f.input);
  drawFrontChart(screen, f.front, f.input, FrontPage::Screen);
  const platform::BrailleImage image = platform::RenderBraille(screen, 80, 25);
  // The plot area, 96..616 by 100..400 pixels: columns 12 to 77, rows 5 to 20.
  int blank = 0, full = 0;
  for (int row = 6; row <= 19; ++row)
    for (int col = 13; col <= 76; ++col) {
      const char32_t glyph = image.At(col, row).glyph;
      blank += glyph == U' ';
      full += glyph == U'\u28FF';
    }
  EXPECT_GT(blank, 14 * 64 * 3 / 4);
  EXPECT_LT(full, 14 * 2);  // at most the Ptrans line's two pixels on both dots of a cell
  // Dots at each point of the front, and the staircase between them in light cyan (the
  // second point lies by the Ptrans line, drawn over it in light red).
  const FrontLayout l = layOutFront(f.front, 10);
  for (const FrontDesign& d : f.front.points) {
    const int col = static_cast<int>(l.x(d.capacity)) * 80 / 640;
    const int row = static_cast<int>(l.y(d.volume)) * 25 / 480;
    const char32_t glyph = image.At(col, row).glyph;
    EXPECT_TRUE(glyph > U'\u2800' && glyph <= U'\u28FF') << d.capacity;
  }
  EXPECT_GT(std::count_if(image.cells.begin(), image.cells.end(),
                          [](const platform::BrailleCell& c) { return c.colour == 11; }),
            40);
  ASSERT_EQ(screen.Texts().size(), paper.Texts().size());
  for (std::size_t i = 0; i < screen.Texts().size(); ++i) {
    EXPECT_EQ(screen.Texts()[i].cp437, paper.Texts()[i].cp437);
    EXPECT_EQ(paper.Texts()[i].colour, 0);
    EXPECT_EQ(screen.Texts()[i].colour, 15) << screen.Texts()[i].cp437;
  }
  EXPECT_EQ(BrailleRows(image)[0], Centred(frontChartTitle(f.input)[0]));
}

// A stopped search's front says so on a line of its own under the legend, whole within the
// page and the terminal's 80 columns.
TEST(FrontChart, PartialFrontSaysSoOnALineOfItsOwn) {
  Fixture f;
  f.front.stopped = true;
  f.front.examined = 4194304;
  const std::string partial = "Recherche arrêtée par Echap à 50.0 % : front partiel";
  EXPECT_EQ(frontChartPartial(f.front, f.input), partial);
  EXPECT_EQ(frontChartLegend(f.front, 10).find("partiel"), std::string::npos);
  platform::GraphicsScreen screen;
  drawFrontChart(screen, f.front, f.input, FrontPage::Screen);
  const std::vector<std::string> rows = BrailleRows(platform::RenderBraille(screen, 80, 25));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[23], Centred(frontChartLegend(f.front, 10)));
  EXPECT_EQ(rows[24], Centred(partial));

  std::ostringstream svg;
  writeFrontSvg(svg, f.front, f.input);
  EXPECT_NE(svg.str().find(">" + partial + "</text>"), std::string::npos);
  f.front.stopped = false;
  EXPECT_EQ(frontChartPartial(f.front, f.input), std::nullopt);
}

// A failure on the third file (front.png, read-only) leaves the four old files as they were,
// the first two as well, and no temporary file behind.
TEST(FrontFiles, WrittenAllOrNothing) {
  const Fixture f;
  TempDir dir;
  for (const char* name : {kFrontCsv, kFrontText, kFrontImage, kFrontDrawing})
    platform::WriteTextFile(name, std::string("old ") + name);
  std::filesystem::permissions(kFrontImage, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::group_read |
                                                std::filesystem::perms::others_read);
  try {
    writeFrontFiles(f.front, f.input);
    ADD_FAILURE() << "a read-only front.png was replaced";
  } catch (const platform::FileError& e) {
    EXPECT_EQ(e.file(), kFrontImage);
  }
  for (const char* name : {kFrontCsv, kFrontText, kFrontImage, kFrontDrawing})
    EXPECT_EQ(FileBytes(name), std::string("old ") + name);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names.size(), 4u) << "a temporary file stayed";

  std::filesystem::permissions(kFrontImage, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  writeFrontFiles(f.front, f.input);
  EXPECT_EQ(FileBytes(kFrontCsv).rfind("rang,P (kW)", 0), 0u);
  EXPECT_EQ(FileBytes(kFrontImage).substr(1, 3), "PNG");
}

}  // namespace
}  // namespace optimiser
