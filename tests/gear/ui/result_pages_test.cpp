// The result pages on screen and in files.
#include "gear/ui/result_pages.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gear/calc/gear_math.h"
#include "support/screen_log.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "tests/gear/result_pair.h"

namespace gear {
namespace {

using testing::Pair;
using testing::SpurPairGeometry;
using testing::SpurPairResults;

// A text attribute holds the background in its high digit and the foreground in its low one: 1 is
// blue, F white and C light red. The two values share the background, so a verdict or prompt
// differs from the text around it in its foreground alone.
constexpr std::uint8_t kWhiteOnBlue = 0x1F, kLightRedOnBlue = 0x1C;

// The page window of the display menu, white on blue.
class Pages : public ScriptedConsole {
 protected:
  // The base set-up has to run first, because the window and colour set here belong to the console
  // it prepares. Tests that loop over cases call this again by hand, so that each case starts with
  // its output at the top of the window.
  void SetUp() override {
    ScriptedConsole::SetUp();
    platform::SetWindow(3, 3, 78, 23);
    platform::SetAttr(kWhiteOnBlue);
  }

  // Page text of a screen row, trailing blanks removed.
  static std::string PageRow(int row) {
    // Columns 3 to 78 are the width of the page window, so the first character here stands in
    // screen column 3.
    std::string text = Cells(row, 3, 78);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and the row reads as "".
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  // Both ends are included and count screen rows, so row 3 is the first line of the window.
  static std::vector<std::string> PageRows(int from, int to) {
    std::vector<std::string> rows;
    for (int row = from; row <= to; ++row) rows.push_back(PageRow(row));
    return rows;
  }
  // Screen row holding text at the start of the page window, 0 when none does.
  static int RowStarting(const std::string& text) {
    // The search runs from the top and gives the first match. Since the window starts at row 3, 0
    // can't be mistaken for a real row.
    for (int row = 3; row <= 23; ++row)
      if (PageRow(row).starts_with(text)) return row;
    return 0;
  }

  // The pages written to a file, read back.
  template <typename WritePages>
  static std::string FileOf(WritePages write) {
    // Declared before the output so that it is destroyed after it; the directory also lasts until
    // the file has been read into the returned string.
    TempDir dir;
    ResultOutput out = ResultOutput::File("pages.txt");
    write(out);
    // Closing comes before the read, so that everything written has reached the file when its
    // bytes are compared.
    out.Close();
    return FileBytes("pages.txt");
  }
  static std::string Fixture(const char* name) {
    return FileBytes(std::string(FIXTURE_DIR) + "/" + name);
  }
};

// No keys are given: a page that waited would end the input and throw.
TEST_F(Pages, FilesOfBothSetsAreByteExactAndNeverWait) {
  GearData g = SpurPairResults();
  std::string geometry = FileOf([&](ResultOutput& out) {
    ShowInputData(out, OutputKind::File, g, toolkit::Program::Analyser);
    ShowWorkingGeometry(out, OutputKind::File, g, toolkit::Program::Analyser);
  });
  EXPECT_EQ(geometry, Fixture("spur_20_40.geo"));

  // The fuller set begins with the same two pages as the geometry set and adds three more, all
  // into one file and from the same data.
  std::string full = FileOf([&](ResultOutput& out) {
    ShowInputData(out, OutputKind::File, g, toolkit::Program::Analyser);
    ShowWorkingGeometry(out, OutputKind::File, g, toolkit::Program::Analyser);
    ShowPowerData(out, OutputKind::File, g);
    ShowFactors(out, OutputKind::File, g, toolkit::Program::Analyser);
    ShowAdmissible(out, OutputKind::File, g);
  });
  EXPECT_EQ(full, Fixture("spur_20_40.pui"));
  EXPECT_EQ(g.Vol1, 32000);  // (2 x 20)^2 x 20 mm
}

// A file's pages leave the screen alone but for the power page's own empty line: the
// pinion's volume is neither in the file nor drawn over the screen behind it.
TEST_F(Pages, FileOutputLeavesTheVolumeOffTheScreen) {
  GearData g = SpurPairResults();
  FileOf([&](ResultOutput& out) {
    // The letters mark where the cursor stands between pages. The geometry page moves nothing, so
    // x lands right after w on row 3; the power page ends that line, so y starts row 4.
    platform::Write("w");
    ShowWorkingGeometry(out, OutputKind::File, g, toolkit::Program::Analyser);
    platform::Write("x");
    ShowPowerData(out, OutputKind::File, g);
    platform::Write("y");
  });
  EXPECT_EQ(PageRows(3, 5), (std::vector<std::string>{"wx", "y", ""}));
  EXPECT_EQ(g.Vol1, 32000) << "the volume is still computed";
}

TEST_F(Pages, WorkingGeometryOnScreenEndsWithTheRedPrompt) {
  GearData g = SpurPairGeometry();
  // One Enter for the single prompt at the foot of the page; a second wait would run out of input.
  Keys("\r");
  ResultOutput out = ResultOutput::Console();
  ShowWorkingGeometry(out, OutputKind::Screen, g, toolkit::Program::Analyser);
  EXPECT_EQ(PageRows(3, 20), (std::vector<std::string>{
                                 "",
                                 "CARACTERISTIQUES DE FONCTIONNEMENT",
                                 "",
                                 "Angle de pression de fonctionnement : 20.00",
                                 "Module de fonctionnement : 2.000",
                                 "Entraxe de fonctionnement : 60.000",
                                 "Diamètres primitifs de fonctionnement : 40.000  80.000",
                                 "Angle d'inclinaison de fonctionnement : 0.00",
                                 "Rapport de conduite : 1.635",
                                 "Rapport de recouvrement : 0.000",
                                 "Rapport total de conduite : 1.635",
                                 "Non interférence théorique en approche",
                                 "Non interférence théorique en retrait",
                                 "Glissements absolus (en T1' et T2') 0.680  0.431",
                                 "Volume d'encombrement du pignon en mm3:    32000",
                                 "",
                                 "",
                                 "                      retour chariot pour continuer",
                             }));
  EXPECT_EQ(AttrAt(3, 6), kWhiteOnBlue);
  // The prompt is on screen row 20 behind 22 blanks, so its first letter stands in column 3 + 22 =
  // 25.
  EXPECT_EQ(AttrAt(25, 20), kLightRedOnBlue);
  EXPECT_EQ(platform::Attr(), kWhiteOnBlue);
  // The cursor row counts from the window's top: screen row 20 is window row 18, and Enter moves
  // on to 19.
  EXPECT_EQ(platform::Scr().WhereY(), 19);  // Enter ended the prompt's line
}

TEST_F(Pages, ContinuePromptWaitsForEnterOnScreenOnly) {
  ContinuePrompt(OutputKind::File);
  EXPECT_EQ(PageRow(3), "");
  // With no key queued the wait itself throws, which shows that the prompt is written before the
  // key is read.
  EXPECT_THROW(ContinuePrompt(OutputKind::Screen), platform::InputEnded);
  EXPECT_EQ(PageRow(3), "                      retour chariot pour continuer");
}

TEST_F(Pages, FactorsOnScreenPauseOnceAfterZwThenGoOnWithKa) {
  GearData g = SpurPairResults();
  // The first Enter passes the pause after Zw, the second the prompt that closes the page.
  Keys("\r\r");
  ResultOutput out = ResultOutput::Console();
  ShowFactors(out, OutputKind::Screen, g, toolkit::Program::Analyser);
  std::vector<LoggedScreen> screens = LoggedScreens(Log());
  // An assertion that stops the test, because the lines below index both screens.
  ASSERT_EQ(screens.size(), 2u);
  // Screen rows 17 to 19: the last factor, the page's blank line, the prompt at once.
  EXPECT_EQ(screens[0][17 - 1], "  Facteur d'écrouissage : Zw= 1.200");
  EXPECT_EQ(screens[0][18 - 1], "");
  EXPECT_EQ(screens[0][19 - 1], "                        retour chariot pour continuer");
  EXPECT_EQ(screens[1][3 - 1], "  Facteur d'application : Ka= 1.25");
  EXPECT_EQ(screens[1][19 - 1], "                        retour chariot pour continuer");
}

TEST_F(Pages, VerdictsInLightRedOnlyWhenThePowerAskedForExceedsTheAdmissible) {
  const double asked = 1.5 * 10;  // Csecu x Ptrans of the pair, exact in binary
  // The nearest double under 15, so the cases pin the comparison exactly: a power equal to the one
  // asked for passes, and the smallest possible shortfall brings the verdict.
  const double below = std::nextafter(asked, 0.0);
  const std::string pitting = "Votre puissance à la pression est insuffisante";
  const std::string bending = "Votre puissance à la flexion est insuffisante";
  struct Case {
    double PadmH, PadmF;
    bool pittingVerdict, bendingVerdict;
  };
  const Case cases[] = {
      {asked, asked, false, false},
      {below, asked, true, false},
      {asked, below, false, true},
      {below, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.PadmH << " / " << c.PadmF);
    SetUp();
    GearData g = SpurPairResults();
    g.PadmH = c.PadmH;
    g.PadmF = c.PadmF;
    Keys("\r");
    ResultOutput out = ResultOutput::Console();
    ShowAdmissible(out, OutputKind::Screen, g);
    const int pittingRow = RowStarting(pitting);
    const int bendingRow = RowStarting(bending);
    EXPECT_EQ(pittingRow != 0, c.pittingVerdict);
    EXPECT_EQ(bendingRow != 0, c.bendingVerdict);
    for (int row : {pittingRow, bendingRow}) {
      // Row 0 means that the verdict is absent, as some cases expect, and there is no cell to look
      // at.
      if (row) {
        EXPECT_EQ(AttrAt(3, row), kLightRedOnBlue) << row;
      }
    }
    const int valueRow = RowStarting("Puissance admissible à la rupture en KW (roue) : ");
    ASSERT_NE(valueRow, 0);
    // The figure keeps the page's colour even when the verdict on it is red.
    EXPECT_EQ(AttrAt(3, valueRow), kWhiteOnBlue);
  }
}

TEST_F(Pages, InterferenceVerdictsOfUnshiftedPairsAtTwentyDegrees) {
  struct Case {
    double Z1, Z2;
    const char* approach;
    const char* recess;
  };
  // In modules, the 50-tooth wheel's tip reaches sqrt(26² - 23.492²) = 11.14 along the line of
  // action. With 14 teeth the centre distance of 32 leaves 32 sin 20° = 10.94, too little; with 17
  // teeth 33.5 sin 20° = 11.46 is enough. Swapping the gears moves the interference from approach
  // to recess.
  const Case cases[] = {
      {14, 50, "Interférence théorique en approche", "Non interférence théorique en retrait"},
      {17, 50, "Non interférence théorique en approche", "Non interférence théorique en retrait"},
      {50, 14, "Non interférence théorique en approche", "Interférence théorique en retrait"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Z1 << "/" << c.Z2);
    SetUp();
    GearData g = Pair({.Z1 = c.Z1, .Z2 = c.Z2});
    // The pair holds only its inputs until this runs; the interference check needs the geometry
    // derived from them.
    GeometryCalculation(g, CalcVariant::Analyser);
    ResultOutput out = ResultOutput::Console();
    CheckInterference(out, g);
    EXPECT_EQ(PageRows(3, 4), (std::vector<std::string>{c.approach, c.recess}));
  }
}

TEST_F(Pages, OptimiserPagesDropTheWheelTeethTheVolumeAndTwoFactorSymbols) {
  GearData g = SpurPairResults();
  std::string text = FileOf([&](ResultOutput& out) {
    ShowInputData(out, OutputKind::File, g, toolkit::Program::Optimiser);
    ShowWorkingGeometry(out, OutputKind::File, g, toolkit::Program::Optimiser);
    ShowFactors(out, OutputKind::File, g, toolkit::Program::Optimiser);
  });
  // UTF-8, as the file is written.
  EXPECT_NE(text.find("Nombre de dents du pignon : Z1= 20.000\nRapport de réduction: u= 2.000\n"),
            std::string::npos);
  // Searched for in all three pages together, so no label of theirs may contain this text.
  EXPECT_EQ(text.find("Z2="), std::string::npos);
  EXPECT_NE(text.find("Facteur géométrique: Zh= 2.495\n"
                      "Facteur de conduite: 0.893\n"
                      "Facteur d'inclinaison: 1.000\n"
                      "Facteur de durée (pignon): Zn1= 1.100\n"),
            std::string::npos);
  // The geometry page computes the volume for the analyser alone; here the field keeps its 0,
  // where the analyser's page would have left 32000.
  EXPECT_EQ(g.Vol1, 0);
  EXPECT_EQ(PageRow(3), "");  // no volume line on the console either
}

TEST_F(Pages, ValuesThatAreNotNumbersKeepTheirFieldBlank) {
  GearData g = SpurPairResults();
  // The three values cover NaN and both infinities, spread over the two pages written below.
  g.aw = std::numeric_limits<double>::quiet_NaN();
  g.gT1 = -std::numeric_limits<double>::infinity();
  g.FadmH1 = std::numeric_limits<double>::infinity();
  std::string text = FileOf([&](ResultOutput& out) {
    ShowWorkingGeometry(out, OutputKind::File, g, toolkit::Program::Analyser);
    ShowAdmissible(out, OutputKind::File, g);
  });
  EXPECT_NE(text.find("Entraxe de fonctionnement :    \n"), std::string::npos);
  // Only the bad value is blanked: the second sliding on the same line still prints as 0.431.
  EXPECT_NE(text.find("Glissements absolus (en T1' et T2')     0.431\n"), std::string::npos);
  EXPECT_EQ(text.find("nan"), std::string::npos);
  // This matches anywhere in the text, so a new label with these letters in it, such as
  // "inférieur", would also fail here.
  EXPECT_EQ(text.find("inf"), std::string::npos);
  EXPECT_EQ(text.find("NAN"), std::string::npos);
  EXPECT_EQ(text.find("INF"), std::string::npos);
}

}  // namespace
}  // namespace gear
