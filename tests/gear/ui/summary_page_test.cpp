// The summary page on screen and in files, and its warnings on the teeth.
#include "gear/ui/summary_page.h"

#include <string>
#include <vector>

#include "gear/calc/geometry_calculation.h"
#include "platform/cp437.h"
#include "support/screen_log.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "tests/gear/result_pair.h"

namespace gear {
namespace {

using testing::Pair;
using testing::PairInput;
using testing::SpurPairResults;

constexpr std::uint8_t kWhiteOnBlue = 0x1F, kLightRedOnBlue = 0x1C;

class SummaryPage : public ScriptedConsole {
 protected:
  void SetUp() override {
    ScriptedConsole::SetUp();
    platform::SetWindow(3, 3, 78, 23);
    platform::SetAttr(kWhiteOnBlue);
  }
  static std::string FileOf(const GearData& g, int resultSet) {
    TempDir dir;
    ResultOutput out = ResultOutput::File("synthese.txt");
    ShowSummary(out, OutputKind::File, g, resultSet);
    out.Close();
    return FileBytes("synthese.txt");
  }
  static std::string Fixture(const char* name) {
    return FileBytes(std::string(FIXTURE_DIR) + "/" + name);
  }
  // Screen row of the page window holding text at its start, 0 when none does.
  static int RowStarting(const std::string& text) {
    for (int row = 3; row <= 23; ++row)
      if (Cells(row, 3, 78).starts_with(text)) return row;
    return 0;
  }
};

// The spur 20/40 pair of the fixtures, checked by hand: da = 40 + 4 and 80 + 4; df = 40 - 5
// and 80 - 5; tip thicknesses and undercut limits as in the tooth-checks test; SH1 =
// sqrt(38.785 / 10) = 1.969, SH2 = sqrt(37.7 / 10) = 1.942, SF1 = 31.03 / 10 = 3.103,
// SF2 = 9.5 / 10 = 0.950 below Csecu = 1.5; sqrt(1.5) = 1.225. No key is given: a file page
// that waited would end the input and throw.
TEST_F(SummaryPage, FilesOfBothSetsAreByteExact) {
  const GearData g = SpurPairResults();
  EXPECT_EQ(FileOf(g, 1), Fixture("spur_20_40_summary.geo"));
  EXPECT_EQ(FileOf(g, 2), Fixture("spur_20_40_summary.pui"));
}

TEST_F(SummaryPage, OnScreenTheSafetiesFollowAPauseAndAShortfallIsLightRed) {
  const GearData g = SpurPairResults();
  Keys("\r\r");
  ResultOutput out = ResultOutput::Console();
  ShowSummary(out, OutputKind::Screen, g, 2);
  std::vector<LoggedScreen> screens = LoggedScreens(Log());
  ASSERT_EQ(screens.size(), 2u);
  const LoggedScreen sizes(screens[0].begin() + 2, screens[0].begin() + 19);
  EXPECT_EQ(sizes, (LoggedScreen{
                       "",
                       "  SYNTHESE DE L'ENGRENAGE",
                       "",
                       "  Nombre de dents : Z1= 20.000  Z2= 40.000",
                       "  Rapport de réduction : u= 2.000  Module réel en mm : mno= 2.000",
                       "  Largeur de denture en mm : b= 20.000",
                       "  Diamètres primitifs en mm : d1= 40.000  d2= 80.000",
                       "  Diamètres de tête en mm : da1= 44.000  da2= 84.000",
                       "  Diamètres de pied en mm : df1= 35.000  df2= 75.000",
                       "  Entraxe de fonctionnement en mm : aw= 60.000",
                       "  Rapport de conduite : εα= 1.635  Rapport de recouvrement : εβ= 0.000",
                       "  Epaisseur en tête en mm : sa1= 1.390  sa2= 1.521  (minimum 0.400)",
                       "  Interférence de taillage si x < xmin : x1min= -0.170  x2min= -1.340",
                       "  Jeu en pied en mm : c= 0.500  (minimum 0.1·mno = 0.200)",
                       "",
                       "",
                       "                        retour chariot pour continuer",
                   }));
  const LoggedScreen safeties(screens[1].begin() + 2, screens[1].begin() + 13);
  EXPECT_EQ(safeties, (LoggedScreen{
                          "  Puissance transmise en KW : Ptrans= 10.000",
                          "  Puissance à garantir en KW : Csecu.Ptrans= 15.000",
                          "  Sécurités demandées : SHmin= √Csecu= 1.225  SFmin= Csecu= 1.500",
                          "",
                          "  Sécurité à la pression (pignon) : SH1= 1.969  suffisante",
                          "  Sécurité à la pression (roue) : SH2= 1.942  suffisante",
                          "  Sécurité à la rupture (pignon) : SF1= 3.103  suffisante",
                          "  Sécurité à la rupture (roue) : SF2= 0.950  insuffisante",
                          "",
                          "",
                          "                        retour chariot pour continuer",
                      }));
  EXPECT_EQ(AttrAt(3, 9), kWhiteOnBlue);
  EXPECT_EQ(AttrAt(3, 10), kLightRedOnBlue);
  EXPECT_EQ(platform::Attr(), kWhiteOnBlue);
}

// The optimiser's re-analysis names the materials: mode 3 two rows of materiau.don, modes 1
// and 2 one row of mat_opt.don (numbered from 0) for both gears; no other run does.
TEST_F(SummaryPage, ReanalysisNamesTheMaterialsOfItsTables) {
  GearData g = SpurPairResults();
  g.RunMode = '0';
  g.designMode = 3;
  g.indicechlim1 = 27;
  g.indicechlim2 = 12;
  const std::string file = FileOf(g, 2);
  EXPECT_NE(file.find("Sécurités demandées : SHmin= √Csecu= 1.225  SFmin= Csecu= 1.500\n"
                      "Matériau du pignon : ligne 27 des matériaux de TELIMOR (materiau.don)\n"
                      "Matériau de la roue : ligne 12 des matériaux de TELIMOR (materiau.don)\n"
                      "\n"),
            std::string::npos)
      << file;

  g.designMode = 2;
  g.indicechlim2 = 0;
  EXPECT_EQ(MaterialLines(g),
            (std::vector<std::string>{
                platform::Cp437FromUtf8(
                    "Matériau du pignon : ligne 0 des matériaux d'optimisation (mat_opt.don)"),
                platform::Cp437FromUtf8(
                    "Matériau de la roue : ligne 0 des matériaux d'optimisation (mat_opt.don)")}));
  for (char runMode : {'1', '2'}) {
    g.RunMode = runMode;
    EXPECT_TRUE(MaterialLines(g).empty()) << runMode;
  }
}

// The warnings, in light red under their lines: 10 teeth without shift are undercut (limit
// 0.415); 12 teeth of module 3 shifted by 0.8 keep 0.059 mm of tip (pointed from 1.0); a
// case-hardened tip must keep a quarter of the module once the power road has asked for the
// steel: 20 teeth of module 6 shifted by 0.9 keep 1.395 mm (ra = 71.4, rb = 56.382,
// st = 6 (pi / 2 + 1.8 tan 20°) = 13.356; 142.8 (13.356 / 120 + 0.014904 - 0.116434)),
// above 1.2 but below 1.5.
TEST_F(SummaryPage, ToothWarningsStandInLightRedUnderTheirLine) {
  struct Case {
    PairInput pair;
    char steel;
    int resultSet;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {{.Z1 = 20, .Z2 = 40}, '2', 2, {}},
      {{.Z1 = 10, .Z2 = 40},
       '1',
       2,
       {"Interférence de taillage du pignon : x1 < x1min, pied de dent creusé"}},
      {{.Z1 = 12, .Z2 = 40, .x1 = 0.8, .mno = 3},
       '1',
       1,
       {"Dent du pignon trop mince en tête : sa1 < 0.600 mm"}},
      {{.Z1 = 12, .Z2 = 40, .x1 = 1.0, .mno = 3},
       '1',
       1,
       {"Dent du pignon pointue : ses flancs se coupent sous le cercle de tête"}},
      {{.Z1 = 20, .Z2 = 40, .x1 = 0.9, .mno = 6},
       '2',
       2,
       {"Dent du pignon trop mince en tête : sa1 < 1.500 mm"}},
      {{.Z1 = 20, .Z2 = 40, .x1 = 0.9, .mno = 6}, '2', 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.pair.Z1 << " teeth, x1 " << c.pair.x1 << ", set " << c.resultSet);
    SetUp();
    GearData g = Pair(c.pair);
    g.typeacier = c.steel;
    GeometryCalculation(g, CalcVariant::Analyser);
    std::vector<std::string> shown;
    for (const std::string& w : ToothWarnings(g, c.resultSet))
      shown.push_back(platform::Utf8FromCp437(w));
    EXPECT_EQ(shown, c.warnings);
    ResultOutput out = ResultOutput::Console();
    ShowSummary(out, OutputKind::File, g, 1);
    for (const std::string& warning : c.warnings) {
      if (c.resultSet != 1) continue;
      const int row = RowStarting(warning);
      ASSERT_NE(row, 0);
      EXPECT_EQ(AttrAt(3, row), kLightRedOnBlue);
      EXPECT_EQ(AttrAt(3, row - 1), kWhiteOnBlue);
    }
  }
}

// 20/50 teeth of module 3 shifted by 1 and 1 keep c = aw - ra1 - rf2 = 110.170 - 36 - 74.25 =
// -0.080 mm (as worked out in the tooth-checks test), below 0.1·mno = 0.300: the line is light
// red, with the other warnings; the unshifted pair's 0.25 mno stays white.
TEST_F(SummaryPage, TipClearanceBelowATenthOfTheModuleIsLightRed) {
  const struct {
    PairInput pair;
    std::string line;
    std::uint8_t attr;
  } cases[] = {
      {{.Z1 = 20, .Z2 = 50, .x1 = 1, .x2 = 1, .mno = 3},
       "Jeu en pied en mm : c= -0.080  (minimum 0.1·mno = 0.300)",
       kLightRedOnBlue},
      {{.Z1 = 20, .Z2 = 40},
       "Jeu en pied en mm : c= 0.500  (minimum 0.1·mno = 0.200)",
       kWhiteOnBlue},
  };
  for (const auto& c : cases) {
    SetUp();
    GearData g = Pair(c.pair);
    GeometryCalculation(g, CalcVariant::Analyser);
    ResultOutput out = ResultOutput::Console();
    ShowSummary(out, OutputKind::File, g, 1);
    const int row = RowStarting(c.line);
    ASSERT_NE(row, 0) << c.line;
    EXPECT_EQ(AttrAt(3, row), c.attr) << c.line;
    EXPECT_EQ(platform::Attr(), kWhiteOnBlue);
  }
}

}  // namespace
}  // namespace gear
