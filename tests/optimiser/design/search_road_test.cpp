// The exact search as the user meets it, through the scripted console: Escape during the
// search, and the rank prompt's refusals.
#include "optimiser/kovaren/search_road.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "gear/calc/gear_data.h"
#include "platform/file_error.h"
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
// Design mode 2 at the mode choice, the ranked designs at what to search and the simplified
// rating as Enter keeps it, then the objective dialogue with the delivered files: the weights kept,
// the power data kept but steel 2, tooth type 1 and the machines.
const std::string kModeTwoRanked = kHome + kDown + "\r" + kHome + "\r";
const std::string kModeTwo = kModeTwoRanked + "\r";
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
        ListAnswer{"O\r", 0,
                   "Liste : une seule conception par denture (Z1, Z2, mno, b, matériaux)"},
        ListAnswer{"x\r2\rn\r", 2, "Liste : toutes les conceptions"}));

// The rating's question: Enter keeps the simplified one, 2 takes method B, anything else is
// refused with the choices and asked again. optimum.txt says when the search was rated by
// method B, and otherwise stays as it was.
struct RatingAnswer {
  const char* keys;
  int refusals;
  bool methodB;
};

class RatingQuestion : public SearchRoad, public ::testing::WithParamInterface<RatingAnswer> {};

TEST_P(RatingQuestion, SimplifiedUnlessAnsweredTwo) {
  const RatingAnswer& c = GetParam();
  std::string modules;
  for (int i = 0; i < 16; ++i) modules += platform::FormatExponent(100) + "\r\n";
  WriteBytes("module.don", modules);
  Keys(kModeTwoRanked + c.keys + kDialogue + kOnePerToothing + "0\r");
  EXPECT_EQ(Reanalyses(), 0);
  EXPECT_EQ(MostRowsWith("Calcul de la capacité : 1 simplifié, 2 ISO 6336 méthode B"),
            1 + c.refusals);
  EXPECT_EQ(MostRowsWith("Choix : 1 (simplifié) ou 2 (ISO 6336 méthode B)"), c.refusals);
  const std::string optimum = ReadBytes("optimum.txt");
  EXPECT_EQ(optimum.find("\r\nCapacité de charge : ISO 6336:2019 méthode B, ") != std::string::npos,
            c.methodB);
  EXPECT_EQ(MostRowsWith("Capacité par l'ISO 6336 méthode B : SH ≥ √Csecu et SF ≥ Csecu"),
            c.methodB ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, RatingQuestion,
                         ::testing::Values(RatingAnswer{"\r", 0, false},
                                           RatingAnswer{"1\r", 0, false},
                                           RatingAnswer{"2\r", 0, true},
                                           RatingAnswer{"3\r0\r2\r", 2, true}));

// Method B reads iso6336.don as soon as it is chosen: a value out of its range is named with
// the file before the power data are asked, and pui2.don is left as it was.
TEST_F(SearchRoad, MethodBFileRefusedBeforeThePowerData) {
  std::string file = ReadBytes("iso6336.don");
  file.replace(file.find("2019"), 4, "2010");
  WriteBytes("iso6336.don", file);
  const std::string power = ReadBytes("pui2.don");
  Keys(kModeTwoRanked + "2\r" + kDialogue);
  try {
    Reanalyses();
    ADD_FAILURE() << "iso6336.don is not refused";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.file(), "iso6336.don");
  }
  EXPECT_EQ(MostRowsWith("Ptrans"), 0);
  EXPECT_EQ(ReadBytes("pui2.don"), power);
}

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

// optimum.txt read-only: the designs are listed all the same, a rank re-analysed, and the file
// is named once the list is left; the old file stays.
TEST_F(SearchRoad, ResultsAreListedWhenOptimumTxtCannotBeWritten) {
  std::string modules;
  for (double m : {100, 100, 100, 100, 100, 3, 4, 5, 100, 100, 100, 100, 100, 100, 100, 100})
    modules += platform::FormatExponent(m) + "\r\n";
  WriteBytes("module.don", modules);
  WriteBytes("optimum.txt", "old\r\n");
  std::filesystem::permissions("optimum.txt", std::filesystem::perms::owner_read);
  Keys(kModeTwo + kDialogue + kOnePerToothing + "\r" + "1\r" + "\r" + "0\r");
  int count = 0;
  try {
    exhaustiveSearch([&] { ++count; });
    ADD_FAILURE() << "the file that could not be written is not named";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.file(), "optimum.txt");
  }
  EXPECT_EQ(count, 1);
  EXPECT_GE(MostRowsWith("rang à réanalyser"), 1);
  EXPECT_EQ(ReadBytes("optimum.txt"), "old\r\n");
}

// The first rank listed on a screen of the front's list, 0 when it shows none.
int FirstListedRank(const LoggedScreen& screen) {
  for (std::size_t i = 0; i + 1 < screen.size(); ++i)
    if (screen[i].starts_with("rang  P kW")) {
      std::string first = screen[i + 1];
      if (first.starts_with("►")) first = first.substr(std::string("►").size());
      return std::atoi(first.c_str());
    }
  return 0;
}

// The front's list, opened at the page of the design marked for Ptrans: End, Page Up, Home,
// Page Up on the first page (nothing), Page Down, a rank re-analysed and the list back at its
// page, Enter for the next page, 0 to leave. The front of the modules 3, 4 and 5 mm holds more
// than two pages, and the smallest design for 100 kW is not on the first. (Escape cannot be
// typed ahead here: the search's progress line takes an Escape waiting anywhere in the keys as
// the order to stop.)
TEST_F(SearchRoad, FrontListKeys) {
  std::string modules;
  for (double m : {100, 100, 100, 100, 100, 3, 4, 5, 100, 100, 100, 100, 100, 100, 100, 100})
    modules += platform::FormatExponent(m) + "\r\n";
  WriteBytes("module.don", modules);
  const std::string kPageUp = "\x1b[5~", kPageDown = "\x1b[6~", kEnd = "\x1b[F";
  // Ptrans 100 kW, which puts the marked design past the first page.
  const std::string power = "\r\r100\r" + std::string(11, '\r') + "2\r1\r\r1\r2\r" + "o\r";
  // The mode, the front, the simplified rating, the power data, a key on the chart; then the list's
  // keys, and Enter after the re-analysis.
  Keys(kHome + kDown + "\r" + kHome + kDown + "\r" + "\r" + power + "\r" + kEnd + kPageUp + kHome +
       kPageUp + kPageDown + "3\r" + "\r" + "\r" + "0\r");
  std::vector<std::string> reanalysed;
  exhaustiveSearch([&] {
    reanalysed.push_back(platform::FormatFixed(gear::Gear().Z1, 1, 0));
    platform::ClearWindow();
    platform::Write("analyse");
    platform::ReadKey();
  });

  // The front's size and its marked rank, as its files give them.
  const std::string csv = ReadBytes("front.csv");
  const int n = static_cast<int>(std::count(csv.begin(), csv.end(), '\n')) - 1;
  const std::string text = ReadBytes("front.txt");
  std::smatch found;
  ASSERT_TRUE(std::regex_search(text, found, std::regex("rang (\\d+), P = "))) << text;
  const int marked = std::stoi(found[1]);
  ASSERT_GT(n, 30);
  ASSERT_GE(marked, 1);
  const int last = (n - 1) / 15, markedPage = (marked - 1) / 15;
  ASSERT_GT(markedPage, 0);

  // The pages shown, in order: one entry for each time the list was drawn anew.
  std::vector<int> shown;
  bool apart = true;
  for (const LoggedScreen& screen : LoggedScreens(Log())) {
    const int first = FirstListedRank(screen);
    if (first == 0) {
      apart = true;
      continue;
    }
    if (apart || shown.back() != first) shown.push_back(first);
    apart = false;
  }
  const std::vector<int> expected = {
      markedPage * 15 + 1, last * 15 + 1, (last - 1) * 15 + 1, 1, 16, 16, 31};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(reanalysed.size(), 1u);
  const std::vector<LoggedScreen> screens = LoggedScreens(Log());
  const auto opened = std::find_if(screens.begin(), screens.end(),
                                   [](const LoggedScreen& s) { return FirstListedRank(s) > 0; });
  ASSERT_NE(opened, screens.end());
  EXPECT_TRUE(std::any_of(opened->begin(), opened->end(), [&](const std::string& row) {
    return row.starts_with("►") && std::atoi(row.c_str() + std::string("►").size()) == marked;
  }));
}

}  // namespace
}  // namespace optimiser
