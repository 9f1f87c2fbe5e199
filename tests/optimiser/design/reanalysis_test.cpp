// Re-analysis of a listed best individual: the design's own material on its pages, and the
// refusal of a line whose pages could not show every value.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "gear/calc/gear_tables.h"
#include "gear/ui/endurance_limits.h"
#include "gear/ui/rating_chain.h"
#include "optimiser/design/best_file.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_evaluation.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/kovaren/best_listing.h"
#include "platform/cp437.h"
#include "platform/text_file.h"
#include "support/screen_log.h"
#include "support/scripted_console.h"
#include "support/search_conditions.h"
#include "support/temp_dir.h"

namespace optimiser {
namespace {

constexpr toolkit::Program kOptimiser = toolkit::Program::Optimiser;
const std::string kDown = "\x1b[B";

// The display menu's file save under `name`, then Quitter.
std::string SavePages(const std::string& name) { return kDown + "\r" + name + "\r\r0"; }

// Mode-1 chromosome: K 10, Z1 28, x1 0.25, x2 -0.10, module index 5 (3 mm), material `row`.
std::string ModeOneBits(int row) {
  std::string material;
  for (int bit = 2; bit >= 0; --bit) material += (row >> bit & 1) ? '1' : '0';
  return "0011"
         "010010"
         "011001"
         "1001010"
         "0101" +
         material;
}

// The lines of a result file.
std::vector<std::string> FileLines(const std::string& file) {
  std::vector<std::string> lines;
  std::istringstream text(FileBytes(file));
  for (std::string line; std::getline(text, line, '\n');)
    lines.push_back(line.substr(0, line.find('\r')));
  return lines;
}

// The page lines of a result file, without the lines of materials: the data page's indices
// (the listing's a row of mat_opt.don, the typed one a row of materiau.don) and the summary's
// naming of the materials and its line of the analyser's powers, which only a re-analysis
// writes.
std::vector<std::string> PagesWithoutIndices(const std::string& file) {
  std::vector<std::string> lines;
  for (const std::string& line : FileLines(file))
    if (!line.starts_with("Matériau") && !line.starts_with("Selon TELIMOR")) lines.push_back(line);
  return lines;
}

// The number a page writes after label, as written.
std::string PageNumber(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines)
    if (line.starts_with(label)) return line.substr(line.find_first_not_of(' ', label.size()));
  ADD_FAILURE() << "no line " << label;
  return "";
}

// The delivered tables of kovaren, and the record as a mode-1 run's dialogue leaves it (the
// delivered pui2.don, case-hardening steel, tooth type 1, Ka 1.25).
class Reanalysis : public ScriptedConsole {
 protected:
  void SetUp() override {
    ScriptedConsole::SetUp();
    toolkit::SetProgram(kOptimiser);
    platform::SetWindow(4, 4, 78, 23);
    for (const auto& file : std::filesystem::directory_iterator(std::string(DATA_DIR) + "/kovaren"))
      std::filesystem::copy_file(file.path(), dir_.path() / file.path().filename());
    gear::LoadMaterialTable();
    LoadOptimiserTables();
    run_ = PowerData();
    run_.designMode = 1;
  }

  // The search tests' service conditions with case-hardened steel; the material comes from
  // the chromosome.
  static gear::GearData PowerData() {
    gear::GearData g = ServiceConditions(1);
    g.typeacier = '2';
    g.indicechlim1 = g.indicechlim2 = 0;
    return g;
  }

  TempDir dir_;
  gear::GearData run_;
};

// Row 7 of mat_opt.don (18CrNiMo7-6, kHlim 6.8799, σHlim 160) is row 27 of materiau.don.
TEST_F(Reanalysis, PagesAreThoseOfTheSameDesignTypedByHand) {
  const ObjectiveSettings objective{'o', 100, 100, 100};
  platform::WriteTextFile("meilleur.ind", "");
  evaluateDesign(run_, ModeOneBits(7), objective);
  writeChromosomeFile(1, ModeOneBits(7));
  recordBest(run_);
  evaluateDesign(run_, ModeOneBits(5), objective);  // the last one evaluated: row 5
  ASSERT_NE(run_.kHlim1, Tables().materials[7][0]);

  Keys("1\r" + SavePages("liste") + "0\r");
  reanalyseBest(run_, [&] { gear::RatingChain(run_, kOptimiser); });

  gear::GearData typed = PowerData();
  typed.RunMode = '1';
  typed.Z1 = 28;
  typed.x1 = 0.25;
  typed.x2 = -0.1;
  typed.mno = 3;
  typed.K = 10;
  typed.indicechlim1 = typed.indicechlim2 = 27;
  gear::EnduranceLimits(typed);
  Keys(SavePages("main"));
  gear::RatingChain(typed, kOptimiser);

  const std::vector<std::string> listed = PagesWithoutIndices("liste.pui");
  ASSERT_GT(listed.size(), 60u);
  EXPECT_EQ(listed, PagesWithoutIndices("main.pui"));

  // The re-analysis's summary names the row of mat_opt.don for both gears under the required
  // safeties; the analyser's page does not.
  const std::vector<std::string> pages = FileLines("liste.pui");
  // Method B stands beside the simplified rating, as in the analyser: the summary's column,
  // then its two pages.
  EXPECT_EQ(std::count(pages.begin(), pages.end(), std::string(60, ' ') + "ISO 6336 B"), 1);
  EXPECT_EQ(std::count(pages.begin(), pages.end(), "CAPACITE DE CHARGE ISO 6336:2019 - METHODE B"),
            2);
  const auto safeties = std::find_if(pages.begin(), pages.end(), [](const std::string& line) {
    return line.starts_with("Sécurités demandées");
  });
  ASSERT_LE(safeties + 3, pages.end());
  EXPECT_EQ(std::vector<std::string>(safeties + 1, safeties + 3),
            (std::vector<std::string>{
                "Matériau du pignon : ligne 7 des matériaux d'optimisation (mat_opt.don)",
                "Matériau de la roue : ligne 7 des matériaux d'optimisation (mat_opt.don)"}));
  const std::vector<std::string> typedPages = FileLines("main.pui");
  EXPECT_EQ(std::count_if(typedPages.begin(), typedPages.end(),
                          [](const std::string& line) {
                            return line.find("des matériaux") != std::string::npos;
                          }),
            0);
  // The data page gives that same row for both gears where it shows the indices.
  EXPECT_NE(std::find(pages.begin(), pages.end(), "Matériau du pignon (Indice)   7"), pages.end());
  EXPECT_NE(std::find(pages.begin(), pages.end(), "Matériau de la roue (Indice)   7"), pages.end());

  // Under its own safeties, the powers of the same pair typed into the analyser's road, whose
  // form and stress-correction factors come from its charts, and which takes u = Z2/Z1.
  gear::GearData analysed = PowerData();
  analysed.RunMode = '1';
  analysed.Z1 = 28;
  analysed.Z2 = 70;
  analysed.x1 = 0.25;
  analysed.x2 = -0.1;
  analysed.mno = 3;
  analysed.K = 10;
  analysed.indicechlim1 = analysed.indicechlim2 = 27;
  gear::EnduranceLimits(analysed);
  toolkit::SetProgram(toolkit::Program::Analyser);
  Keys(SavePages("telimor"));
  gear::RatingChain(analysed, toolkit::Program::Analyser);
  const std::vector<std::string> telimor = FileLines("telimor.pui");
  const auto smaller = [&](const char* pinion, const char* wheel) {
    const std::string a = PageNumber(telimor, pinion), b = PageNumber(telimor, wheel);
    return std::stod(a) <= std::stod(b) ? a : b;
  };
  const std::string PadmH = smaller("Puissance admissible à la pression en KW (pignon) : ",
                                    "Puissance admissible à la pression en KW (roue) : ");
  const std::string PadmF = smaller("Puissance admissible à la rupture en KW (pignon) : ",
                                    "Puissance admissible à la rupture en KW (roue) : ");
  EXPECT_NE(PageNumber(telimor, "Facteur de forme : Yfa1= "),
            PageNumber(typedPages, "Facteur de forme : Yfa1= "))
      << "the analyser's chart and the optimiser's formula agree: the line tells nothing";
  ASSERT_LE(safeties + 9, pages.end());
  EXPECT_EQ(safeties[8],
            "Selon TELIMOR (courbes, u = Z2/Z1) : PadmH= " + PadmH + " PadmF= " + PadmF + " kW");
}

// Each chosen line runs with RunMode '0' and the whole material of its mat, taken from the
// first row that holds it.
TEST_F(Reanalysis, EachChosenDesignRunsWithItsOwnMaterial) {
  Tables().materials[3][2] = 160;  // as row 7's limit: row 3 is the one taken
  std::string lines;
  for (const auto& [Z1, mat] : {std::pair{20.0, 150.0}, {25.0, 160.0}, {30.0, 120.0}}) {
    gear::GearData listed = run_;
    listed.Z1 = Z1;
    listed.x1 = 0.2;
    listed.mno = 2;
    listed.sigHlim2 = mat;
    listed.K = 10;
    lines += bestLine(listed);
  }
  platform::WriteTextFile("meilleur.ind", lines);
  struct Analysed {
    char RunMode;
    double Z1, kHlim1, kHlim2, sigFE1, sigFE2, sigHlim1, sigHlim2, cmat1;
    bool operator==(const Analysed&) const = default;
  };
  std::vector<Analysed> analysed;
  run_.RunMode = '2';
  Keys("3\r2\r1\r0\r");
  reanalyseBest(run_, [&] {
    const gear::GearData& g = run_;
    analysed.push_back(
        {g.RunMode, g.Z1, g.kHlim1, g.kHlim2, g.sigFE1, g.sigFE2, g.sigHlim1, g.sigHlim2, g.cmat1});
  });
  const auto& rows = Tables().materials;
  auto expected = [&](double Z1, int row) {
    const auto& r = rows[row];
    return Analysed{'0', Z1, r[0], r[0], r[1], r[1], r[2], r[2], r[3]};
  };
  EXPECT_EQ(analysed, (std::vector<Analysed>{expected(30, 5), expected(25, 3), expected(20, 6)}));
}

// Lines as meilleur.ind could hold them after a hand edit or a run on an odd module.don; each
// is refused before the pages and the list comes back, where 0 ends.
TEST_F(Reanalysis, LineThatLeavesAPageValueUndefinedIsRefused) {
  struct Case {
    const char* what;
    ListedDesign line;
    const char* message;
  };
  const Case cases[] = {
      {"a line of zeros", {}, "Le nombre de dents du pignon doit être positif"},
      {"a module of 1e300",
       {28, 0.25, -0.1, 1e300, 160, 10},
       "εα n'est pas défini pour ces données"},
      {"a material of no row",
       {28, 0.25, -0.1, 3, 123, 10},
       "Aucun matériau de mat_opt.don n'a la limite mat de cette ligne"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gear::GearData listed = run_;
    listed.Z1 = c.line.Z1;
    listed.x1 = c.line.x1;
    listed.x2 = c.line.x2;
    listed.mno = c.line.mno;
    listed.sigHlim2 = c.line.mat;
    listed.K = c.line.K;
    platform::WriteTextFile("meilleur.ind", bestLine(listed));
    Keys("1\r\r0\r");
    int pages = 0;
    gear::GearData g = run_;
    reanalyseBest(g, [&] { ++pages; });
    EXPECT_EQ(pages, 0);
    const std::vector<LoggedScreen> waits = LoggedScreens(Log());
    ASSERT_EQ(waits.size(), 3u);
    // The refusal under the answer, then the wait for Enter.
    const LoggedScreen& refusal = waits[1];
    const auto message = std::find(refusal.begin(), refusal.end(), "   " + std::string(c.message));
    ASSERT_NE(message, refusal.end());
    ASSERT_NE(message + 1, refusal.end());
    EXPECT_EQ(message[1], "                         retour chariot pour continuer");
    EXPECT_EQ(waits[2].at(3).substr(0, 10), "     1  Z1");
  }
}

}  // namespace
}  // namespace optimiser
