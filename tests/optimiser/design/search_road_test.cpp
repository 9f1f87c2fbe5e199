// The exact search as the user meets it, through the scripted console: Escape during the
// search, and the rank prompt's refusals.
#include "optimiser/kovaren/search_road.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/number_format.h"
#include "support/screen_log.h"
#include "tests/gear/entry_dialogue.h"
#include "toolkit/program_identity.h"

namespace optimiser {
namespace {

using gear::testing::ReadBytes;
using gear::testing::WriteBytes;

const std::filesystem::path kData = std::filesystem::path(DATA_DIR) / "kovaren";
const std::string kDown = "\x1b[B", kHome = "\x1b[H", kEscape = "\x1b";
// Design mode 2 at the mode choice and the ranked designs at what to search, then the
// objective dialogue with the delivered files: the weights kept, the power data kept but
// steel 2, tooth type 1 and the machines.
const std::string kModeTwo = kHome + kDown + "\r" + kHome + "\r";
const std::string kDialogue =
    "o\r"
    "\r\r\r"
    "o\r" +
    std::string(14, '\r') + "2\r1\r\r1\r2\r" + "o\r";
// One design per toothing, the answer Enter gives.
const std::string kOnePerToothing = "\r";

class SearchRoad : public gear::testing::EntryDialogue {
 protected:
  void SetUp() override {
    EntryDialogue::SetUp();
    toolkit::SetProgram(toolkit::Program::Optimiser);
    for (const auto& file : std::filesystem::directory_iterator(kData))
      std::filesystem::copy_file(file.path(), file.path().filename());
  }
  // Runs the road, counting the re-analyses it asks for.
  int Reanalyses() {
    int count = 0;
    exhaustiveSearch([&] { ++count; });
    return count;
  }
};

// Only the modules 3, 4 and 5 mm fit bmax = 60 with a K of at least 7 (8 mm gives 56 at
// K 7, but 100 mm none): the rest of the space is set aside by the face width, which keeps a
// whole search short. It lists 20 designs on two screens.
TEST_F(SearchRoad, RankOutsideTheListIsRefusedWithItsRange) {
  std::string modules;
  for (double m : {100, 100, 100, 100, 100, 3, 4, 5, 100, 100, 100, 100, 100, 100, 100, 100})
    modules += platform::FormatExponent(m) + "\r\n";
  WriteBytes("module.don", modules);
  // Enter for the second screen of ranks; 21, 0.5 and -1 refused; 20 re-analysed; the list
  // again, and 0 ends.
  Keys(kModeTwo + kDialogue + kOnePerToothing + "\r" + "21\r0.5\r-1\r20\r" + "\r" + "0\r");
  EXPECT_EQ(Reanalyses(), 1);
  EXPECT_EQ(MostRowsWith("Le rang doit être un entier de 1 à 20, ou 0 pour terminer"), 3);
}

// With no admissible design, only 0 is taken, and anything else says so.
TEST_F(SearchRoad, EmptyListTakesOnlyZero) {
  std::string modules;
  for (int i = 0; i < 16; ++i) modules += platform::FormatExponent(100) + "\r\n";
  WriteBytes("module.don", modules);
  Keys(kModeTwo + kDialogue + kOnePerToothing + "1\r" + "0\r");
  EXPECT_EQ(Reanalyses(), 0);
  EXPECT_EQ(MostRowsWith("Aucune conception à réanalyser : 0 pour revenir"), 1);
}

// The list's question: Enter and o keep one design per toothing, n every design; another
// answer is refused and asked again. optimum.txt says which list it holds.
struct ListAnswer {
  const char* keys;
  int refusals;
  const char* list;
};

class ListQuestion : public SearchRoad, public ::testing::WithParamInterface<ListAnswer> {};

TEST_P(ListQuestion, OneDesignPerToothingUnlessAnsweredNo) {
  const ListAnswer& c = GetParam();
  std::string modules;
  for (int i = 0; i < 16; ++i) modules += platform::FormatExponent(100) + "\r\n";
  WriteBytes("module.don", modules);
  Keys(kModeTwo + kDialogue + c.keys + "0\r");
  EXPECT_EQ(Reanalyses(), 0);
  EXPECT_EQ(MostRowsWith("Une seule conception par denture (Z1, Z2, mno, b, matériaux) ? (o/n)"),
            1 + c.refusals);
  EXPECT_EQ(MostRowsWith("o pour une conception par denture, n pour toutes"), c.refusals);
  EXPECT_NE(ReadBytes("optimum.txt").find(c.list), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ListQuestion,
    ::testing::Values(
        ListAnswer{"\r", 0, "Liste : une seule conception par denture (Z1, Z2, mno, b, matériaux)"},
        ListAnswer{"O\r", 0, "Liste : une seule conception par denture (Z1, Z2, mno, b, matériaux)"},
        ListAnswer{"x\r2\rn\r", 2, "Liste : toutes les conceptions"}));

// Escape stops the search, which is long with the delivered modules, without leaving the
// road: the designs found so far are listed, optimum.txt says where it stopped, and the keys
// typed after Escape answer the questions that follow (Enter for a second screen of designs
// or an empty answer asked again, then 0).
TEST_F(SearchRoad, EscapeStopsTheSearchAndKeepsTheKeysAfterIt) {
  Keys(kModeTwo + kDialogue + kOnePerToothing + kEscape + "\r0\r");
  EXPECT_EQ(Reanalyses(), 0);
  EXPECT_EQ(MostRowsWith("Recherche arrêtée par Echap : les meilleures trouvées jusque-là"), 1);
  EXPECT_NE(ReadBytes("optimum.txt").find("Statut : arrêtée par Echap à "), std::string::npos);
}

}  // namespace
}  // namespace optimiser
