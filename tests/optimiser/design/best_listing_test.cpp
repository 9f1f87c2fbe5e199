// meilleur.ind: recorded lines, the numbered listing with its pauses and choice, the
// re-analysis loop and the printed listing.
#include "optimiser/kovaren/best_listing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "optimiser/design/best_file.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/optimiser_tables.h"
#include "platform/file_error.h"
#include "platform/printer.h"
#include "platform/text_file.h"
#include "support/screen_log.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"

namespace optimiser {
namespace {

// Binary mode keeps the carriage returns, so the expected texts can spell out each line end as
// \r\n.
std::string FileText(const char* name) {
  std::ifstream file(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// n lines of a mode-1 file: Z1 = 10 + i, x1 = 0.01 i, x2 = -0.02, mno 2, mat 150, K 7 + i.
std::string ModeOneFile(int n) {
  std::string text;
  gear::GearData g;
  g.designMode = 1;
  for (int i = 1; i <= n; ++i) {
    g.Z1 = 10 + i;
    g.x1 = 0.01 * i;
    g.x2 = -0.02;
    g.mno = 2;
    g.sigHlim2 = 150;
    g.K = 7 + i % 16;
    // bestLine picks its columns from designMode, so the mode has to be set before the loop.
    text += bestLine(g);
  }
  return text;
}

class BestListing : public ScriptedConsole {
 protected:
  // A row of the run window (columns 4 to 78), trailing blanks removed.
  static std::string WindowRow(int row) {
    // Dropping three characters starts the text at column 4, and 75 characters reach column 78. A
    // blank row gives an empty string, because npos + 1 wraps to 0. Rows are counted on the
    // screen, so the window's first row is 4.
    std::string text = Row(row).substr(3, 75);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  void SetUp() override {
    ScriptedConsole::SetUp();
    platform::SetWindow(4, 4, 78, 23);
  }
  TempDir dir_;
};

// Each number takes 17 characters, with the sign's column included, and a space separates it from
// the next. Mode 1 writes all six values, mode 2 leaves out x2 and mode 3 leaves out sigHlim2.
TEST(BestLine, ColumnsOfEachMode) {
  gear::GearData g;
  g.Z1 = 20;
  g.x1 = 0.25;
  g.x2 = -0.1;
  g.mno = 2.5;
  g.sigHlim2 = 150;
  g.K = 12;
  g.designMode = 1;
  EXPECT_EQ(bestLine(g),
            " 2.0000000000E+01  2.5000000000E-01 -1.0000000000E-01  2.5000000000E+00 "
            " 1.5000000000E+02  1.2000000000E+01\r\n");
  g.designMode = 2;
  EXPECT_EQ(bestLine(g),
            " 2.0000000000E+01  2.5000000000E-01  2.5000000000E+00  1.5000000000E+02 "
            " 1.2000000000E+01\r\n");
  g.designMode = 3;
  EXPECT_EQ(bestLine(g),
            " 2.0000000000E+01  2.5000000000E-01 -1.0000000000E-01  2.5000000000E+00 "
            " 1.2000000000E+01\r\n");
}

TEST_F(BestListing, RecordDecodesTheChromosomeFileAppendsAndGivesItsLines) {
  // Module index i holds i + 1, so index 5 of the chromosome below must come out as mno 6.
  for (int i = 0; i < kModuleCount; ++i) Tables().modules[i] = i + 1;
  Tables().materials[3] = {1, 2, 150, 4};
  gear::GearData g;
  g.designMode = 2;
  platform::WriteTextFile("meilleur.ind", "");  // as the run's set-up leaves it
  // K 10, Z1 30, x1 0.2, module index 5, material 3.
  writeChromosomeFile(2,
                      "0011010100010100010101"
                      "1");
  // The record carries only its mode; the design comes from the chromosome file of that mode. K is
  // 0011 = 3 plus 7, Z1 is 010100 = 20 plus 10, and x1 is 20 hundredths.
  EXPECT_EQ(recordBest(g),
            (std::vector<std::string>{"", "                Meilleur Individu           ",
                                      "Z1 30.00 x1 0.20 mno 6.00 mat 150.00 k 10.00"}));
  EXPECT_EQ(FileText("meilleur.ind"),
            " 3.0000000000E+01  2.0000000000E-01  6.0000000000E+00  1.5000000000E+02 "
            " 1.0000000000E+01\r\n");
}

// The window holds 20 rows: 18 lines, then the empty line and the prompt of the wait.
TEST_F(BestListing, SeventyLinesAreEachOnTheScreenAtSomeWait) {
  // At 18 lines a page, three full pages take 54 lines and end in a pause each; the last 16 lines
  // are followed by the question for a choice.
  platform::WriteTextFile("meilleur.ind", ModeOneFile(70));
  gear::GearData g;
  g.designMode = 1;
  // Enter at the three pauses, then refused answers (72, -1, a word), then 71 ends like 0.
  Keys("\r\r\r72\r-1\rabc\r71\r");
  EXPECT_EQ(chooseListed(g), 0);
  EXPECT_EQ(g.Z1, 0);  // nothing copied

  const std::vector<LoggedScreen> waits = LoggedScreens(Log());
  // Each refused answer brings the question back, so 72, -1 and abc add a wait each before 71 ends
  // the listing.
  ASSERT_EQ(waits.size(), 7u);  // three pauses, four answers
  std::set<int> seen;
  for (const LoggedScreen& screen : waits) {
    for (const std::string& row : screen) {
      int n = 0;
      char rest[4] = {};
      // A listing row is told from titles and prompts by a number followed by Z1. The size test
      // keeps the offset of 3 inside the string, and %2s with its terminator fits the four
      // characters of rest.
      if (row.size() > 8 && std::sscanf(row.c_str() + 3, "%3d  %2s", &n, rest) == 2 &&
          std::string(rest) == "Z1")
        seen.insert(n);
    }
  }
  for (int n = 1; n <= 70; ++n) EXPECT_TRUE(seen.count(n)) << "line " << n << " never shown";
  for (int pause = 0; pause < 3; ++pause) {
    // Index 22 counts from 0 and is screen row 23, the last row of the window.
    EXPECT_EQ(waits[pause].at(22), "                           retour chariot pour continuer");
  }
  EXPECT_EQ(waits[3].at(22), "                                 choix (0 pour terminer):");
}

TEST_F(BestListing, ChosenLineIsCopiedIntoTheRecord) {
  platform::WriteTextFile("meilleur.ind", ModeOneFile(3));
  gear::GearData g;
  g.designMode = 1;
  Keys("2\r");
  EXPECT_EQ(chooseListed(g), 2);
  EXPECT_EQ(g.Z1, 12);
  EXPECT_DOUBLE_EQ(g.x1, 0.02);
  EXPECT_DOUBLE_EQ(g.x2, -0.02);
  EXPECT_EQ(g.mno, 2);
  EXPECT_EQ(g.sigHlim2, 150);
  EXPECT_EQ(g.K, 9);
}

TEST_F(BestListing, ModeTwoLinesHaveNoSecondShift) {
  gear::GearData g;
  g.designMode = 2;
  g.Z1 = 25;
  g.x1 = 0.3;
  g.mno = 3;
  g.sigHlim2 = 120;
  g.K = 8;
  platform::WriteTextFile("meilleur.ind", bestLine(g));
  // Clearing the record makes sure that the values checked come from the file. The mode must be
  // set again, since it tells which columns a line has, and 0.7 is a marker that would show any
  // write to x2.
  g = gear::GearData{};
  g.designMode = 2;
  g.x2 = 0.7;
  Keys("1\r");
  EXPECT_EQ(chooseListed(g), 1);
  EXPECT_EQ(g.x2, 0.7);  // the geometry sets -x1 when the design is rated
  EXPECT_DOUBLE_EQ(g.x1, 0.3);
  EXPECT_EQ(WindowRow(4), "  1  Z1 25.00   x1 0.30   mno 3.00   mat 120.00   k 8.00");
}

TEST_F(BestListing, MissingFileIsAFileError) {
  gear::GearData g;
  g.designMode = 1;
  EXPECT_THROW(chooseListed(g), platform::FileError);
}

TEST_F(BestListing, PrintedListingTitlesByModeAndObjective) {
  // With the spooler off, the printed bytes can be read back from a file named LPT1, which is
  // compared with meilleu.ind below.
  platform::SetPrinterSpoolerForTests(false);
  platform::WriteTextFile("meilleur.ind", ModeOneFile(2));
  printListing(1, 'p');
  EXPECT_EQ(FileText("meilleu.ind"),
            "\r\nOPTIMISATION A ENTRAXE VARIABLE - FONCTION DE PENALISATION\r\n\r\n"
            "Z1 11.00   x1 0.01   x2 -0.02   mno 2.00   mat 150.00   k 8.00\r\n"
            "Z1 12.00   x1 0.02   x2 -0.02   mno 2.00   mat 150.00   k 9.00\r\n");
  EXPECT_EQ(FileText("LPT1"), FileText("meilleu.ind"));

  platform::WriteTextFile("meilleur.ind", "");
  // An empty record file still gives the title. The listing of the first call must be gone, so
  // meilleu.ind is rewritten and not appended to.
  printListing(3, 'O');
  EXPECT_EQ(FileText("meilleu.ind"),
            "\r\nOPTIMISATION CHOIX DU MATERIAU - FONCTION MULTIOBJECTIFS\r\n\r\n");
}

TEST_F(BestListing, PrintedListingBeforeAnyGearRunListsNothing) {
  platform::SetPrinterSpoolerForTests(false);
  platform::WriteTextFile("meilleur.ind", ModeOneFile(2));
  // Mode 0 decides the outcome alone: the two recorded lines are there but must not be listed.
  printListing(0, 'o');
  EXPECT_EQ(FileText("meilleu.ind"), "\r\nAUCUNE OPTIMISATION D'ENGRENAGE A LISTER\r\n\r\n");
}

}  // namespace
}  // namespace optimiser
