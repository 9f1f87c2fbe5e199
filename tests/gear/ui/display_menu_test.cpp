// The display menu's three roads: screen, file save and printer.
#include "gear/ui/display_menu.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "support/screen_log.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "tests/gear/result_pair.h"

namespace gear {
namespace {

using testing::SpurPairResults;

// The bytes a terminal sends for the cursor-down key. In the key strings below each one moves the
// menu marker down one entry.
const std::string kDown = "\x1b[B";

// True when text stands on a logged screen at row and column (1-based, counted in
// characters, not bytes).
bool ShowsAt(const LoggedScreen& screen, int row, int col, const std::string& text) {
  if (row > static_cast<int>(screen.size())) return false;
  // In code page 437 each character is one byte, while a frame sign such as ═ takes three in
  // UTF-8. After the conversion, col - 1 is the byte offset of the column.
  std::string line = platform::Cp437FromUtf8(screen[row - 1]);
  // Padding to the full width lets an expected run of blanks match a short line, and keeps compare
  // from throwing std::out_of_range when the column lies past the end of the text.
  line.resize(80, ' ');
  return line.compare(col - 1, platform::Cp437FromUtf8(text).size(),
                      platform::Cp437FromUtf8(text)) == 0;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string Fixture(const char* name) { return FileBytes(std::string(FIXTURE_DIR) + "/" + name); }

// A saved or printed set: its pages, then the summary page.
std::string SavedSet(int resultSet) {
  // Set 1 is the geometry, with extension .geo; any other number is taken as the full set, .pui.
  return resultSet == 1 ? Fixture("spur_20_40.geo") + Fixture("spur_20_40_summary.geo")
                        : Fixture("spur_20_40.pui") + Fixture("spur_20_40_summary.pui");
}

// Each test scripts all its keys first, runs the menu to its end, then examines the screen log and
// the files left behind. The relative file names in the tests count on dir_ being the working
// directory.
class DisplayMenuRoads : public ScriptedConsole {
 protected:
  void TearDown() override {
    // The spooler switch outlives a test, so it is put back here, which also happens when a failed
    // ASSERT ends the test early.
    platform::SetPrinterSpoolerForTests(false);
    ScriptedConsole::TearDown();
  }
  // Runs the menu on the fixtures' pair with the given keys.
  void Run(int resultSet, const std::string& keys) {
    // The keys are queued before the menu starts, so they must cover every prompt and finish with
    // the 0 that quits.
    Keys(keys);
    DisplayMenu(pair_, resultSet);
  }
  TempDir dir_;
  GearData pair_ = SpurPairResults();
};

TEST_F(DisplayMenuRoads, MenuScreenOffersTheThreeWaysTheDrawingAndQuits) {
  Run(1, "0");
  LoggedScreen screen = LoggedScreens(Log()).at(0);
  EXPECT_TRUE(ShowsAt(screen, 8, 2, "╔  DIMENSIONNEMENT D'UN ENGRENAGE  ╗"));
  EXPECT_TRUE(ShowsAt(screen, 15, 11, "SORTIE RESULTATS"));
  EXPECT_TRUE(ShowsAt(screen, 9, 52, "MENU AFFICHAGE"));
  EXPECT_TRUE(ShowsAt(screen, 12, 44, "─► Affichage sur Ecran"));
  EXPECT_TRUE(ShowsAt(screen, 14, 47, "Sauvegarde sur un fichier"));
  EXPECT_TRUE(ShowsAt(screen, 16, 47, "Sortie imprimante"));
  EXPECT_TRUE(ShowsAt(screen, 18, 47, "Dessin de l'engrènement"));
  EXPECT_TRUE(ShowsAt(screen, 20, 47, "Quitter"));
  // Opening the menu and quitting writes no file.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(DisplayMenuRoads, GeometrySetOnScreenStandsInsideTheFrame) {
  // The first Enter takes the marked entry, the next three each leave a page, and 0 quits.
  Run(1, "\r\r\r\r0");
  std::vector<LoggedScreen> screens = LoggedScreens(Log());
  ASSERT_EQ(screens.size(), 5u);  // menu, two pages, the summary, menu again
  const std::string bottom = "╚" + Repeat("═", 78) + "╝";
  // Index 0, the menu, is only a filler, so that the page number serves directly as index.
  const int prompt_rows[] = {0, 18, 20, 19};
  for (int page : {1, 2, 3}) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(ShowsAt(screens[page], 1, 23, "═  Caractéristiques Géométriques  ═"));
    EXPECT_EQ(screens[page][25 - 1], bottom);
    EXPECT_TRUE(ShowsAt(screens[page], prompt_rows[page], 3,
                        "                      retour chariot pour continuer"));
  }
  EXPECT_TRUE(ShowsAt(screens[1], 4, 3, "DONNEES D'ENTREE"));
  EXPECT_TRUE(ShowsAt(screens[1], 6, 3, "Nombre de dents du pignon : Z1= 20.000"));
  EXPECT_TRUE(ShowsAt(screens[2], 3, 3, "                                                  "));
  EXPECT_TRUE(ShowsAt(screens[2], 4, 3, "CARACTERISTIQUES DE FONCTIONNEMENT"));
  EXPECT_TRUE(ShowsAt(screens[2], 17, 3, "Volume d'encombrement du pignon en mm3:    32000"));
  EXPECT_TRUE(ShowsAt(screens[3], 4, 3, "SYNTHESE DE L'ENGRENAGE"));
  EXPECT_TRUE(ShowsAt(screens[4], 12, 44, "─► Affichage sur Ecran"));
}

TEST_F(DisplayMenuRoads, FullSetOnScreenIsBrowsedPageByPage) {
  // In each group the first Enter opens the marked entry and the others turn its pages: 2, 1, 2, 1
  // and 2 pages, the eight listed below. The marker stays on the entry just viewed, so a single
  // Down reaches the next. The first 0 leaves the screen menu, the second the main menu.
  Run(2,
      "\r"
      "\r\r\r" +
          kDown + "\r\r" + kDown + "\r\r\r" + kDown + "\r\r" + kDown +
          "\r\r\r"
          "0"
          "0");
  LoggedScreen menu = ScreenShowing(Log(), "MENU AFFICHAGE DU RESULTAT");
  EXPECT_TRUE(ShowsAt(menu, 15, 11, "AFFICHAGE SUR ECRAN"));
  EXPECT_TRUE(ShowsAt(menu, 12, 44, "─► Données d'entrée"));
  EXPECT_TRUE(ShowsAt(menu, 14, 47, "Caractéristiques géométriques"));
  EXPECT_TRUE(ShowsAt(menu, 16, 47, "Facteurs dynamiques"));
  EXPECT_TRUE(ShowsAt(menu, 18, 47, "Puissances admissibles"));
  EXPECT_TRUE(ShowsAt(menu, 20, 47, "Synthèse"));
  EXPECT_TRUE(ShowsAt(menu, 22, 47, "Quitter"));
  struct Page {
    const char* line;   // a line of the page, at the head of the page window
    int row;            // its screen row
    const char* frame;  // the title of the frame it stands in
  };
  // The order is that of browsing. The last line shows the product of the pair's values, Csecu 1.5
  // x Ptrans 10 = 15.000.
  const Page pages[] = {
      {"DONNEES D'ENTREE", 4, "Données d'entrée"},
      {"DONNEES DE PUISSANCE", 4, "Données d'entrée"},
      {"CARACTERISTIQUES DE FONCTIONNEMENT", 4, "Caractéristiques Géométriques"},
      {"FACTEURS DE PUISSANCE", 4, "Facteurs dynamiques"},
      {"Facteur d'application : Ka= 1.25", 3, "Facteurs dynamiques"},
      {"RESULTATS DES PUISSANCES ADSMISSIBLES", 3, "Puissances admissibles"},
      {"SYNTHESE DE L'ENGRENAGE", 4, "Synthèse"},
      {"Puissance à garantir en KW : Csecu.Ptrans= 15.000", 4, "Synthèse"},
  };
  for (const Page& page : pages) {
    SCOPED_TRACE(page.line);
    LoggedScreen screen = ScreenShowing(Log(), page.line);
    // An empty screen has no first row for the title search below, so the test must stop here.
    ASSERT_FALSE(screen.empty());
    EXPECT_TRUE(ShowsAt(screen, page.row, 3, page.line));
    // The title is searched anywhere in the top row, as its column is not fixed here; the two
    // blanks on each side rule out a longer title that merely contains it.
    EXPECT_NE(screen[0].find(std::string("  ") + page.frame + "  "), std::string::npos);
  }
}

TEST_F(DisplayMenuRoads, FileSaveRefusesPathsAsksAgainThenShowsTheFileWritten) {
  // Work one level down, so a name that escaped would land in the test's own directory.
  std::filesystem::create_directory("courant");
  std::filesystem::current_path("courant");
  // Two names with separators are refused, then the third is accepted; the following Enter leaves
  // the confirmation and 0 quits.
  Run(1, kDown + "\r" + "../evil\r" + "sous\\essai\r" + " essai \r" + "\r" + "0");
  EXPECT_EQ(FileBytes("essai.geo"), SavedSet(1));
  std::vector<std::string> written;
  // The walk starts at the parent of the working directory, so a file written through ../ would be
  // listed too.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.path()))
    written.push_back(entry.path().lexically_relative(dir_.path()).string());
  EXPECT_EQ(written, (std::vector<std::string>{"courant", "courant/essai.geo"}));

  std::vector<LoggedScreen> dialogue;
  for (LoggedScreen& screen : LoggedScreens(Log()))
    if (ShowsAt(screen, 8, 26, "═  Sauvegarde sur un fichier  ═")) dialogue.push_back(screen);
  // The name asked, asked again after the refusals (the log shows a repeated screen once),
  // then the file written.
  ASSERT_EQ(dialogue.size(), 3u);
  // The field is blank both times: a refused name is not offered again.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ShowsAt(dialogue[i], 11, 5, "Nom du fichier :                 "));
  }
  EXPECT_TRUE(ShowsAt(dialogue[0], 13, 5, "          "));
  EXPECT_TRUE(ShowsAt(dialogue[1], 13, 5, "Nom refusé : ni / ni \\ dans le nom du fichier."));
  // The field keeps the blanks as typed, while the line below names the real file, without them.
  EXPECT_TRUE(ShowsAt(dialogue[2], 11, 5, "Nom du fichier :  essai "));
  EXPECT_TRUE(ShowsAt(dialogue[2], 13, 5, "Fichier écrit : essai.geo "));
  EXPECT_TRUE(ShowsAt(dialogue[2], 15, 5, "                      retour chariot pour continuer"));
}

TEST_F(DisplayMenuRoads, FileSaveIsLeftWithoutSavingByEscapeOrAnEmptyName) {
  // Escape before and after typing, then Enter on nothing and on blanks alone, which count as an
  // empty name.
  for (const char* typed : {"\x1b", "essai\x1b", "\r", "   \r"}) {
    SCOPED_TRACE(typed);
    Run(2, kDown + "\r" + typed + "0");
    std::vector<LoggedScreen> screens = LoggedScreens(Log());
    // The count stays 4 on each turn of the loop only if the log covers the latest run alone.
    ASSERT_EQ(screens.size(), 4u);  // menu, marker moved, dialogue, menu again
    EXPECT_TRUE(ShowsAt(screens[2], 11, 5, "Nom du fichier :"));
    EXPECT_TRUE(ShowsAt(screens[3], 14, 44, "─► Sauvegarde sur un fichier"));
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
  }
}

// A name near the length limit keeps the end of its line, where the extension stands.
TEST_F(DisplayMenuRoads, FileSaveShowsTheEndOfALongFileName) {
  const std::string name = Repeat("n", 100);
  Run(1, kDown + "\r" + name + "\r\r0");
  EXPECT_EQ(FileBytes(name + ".geo"), SavedSet(1));
  LoggedScreen done = ScreenShowing(Log(), "Fichier écrit : ...");
  // The text fills columns 5 to 79: 16 characters of label, 3 dots, 52 letters and 4 of extension
  // make 75, so the frame's ║ still stands in column 80. The file itself keeps all 100 letters.
  EXPECT_TRUE(ShowsAt(done, 13, 5, "Fichier écrit : ..." + Repeat("n", 52) + ".geo║"));
}

TEST_F(DisplayMenuRoads, FileSaveAddsTheSetsExtensionToTheTypedName) {
  struct Case {
    int resultSet;
    const char* typed;
    const char* file;
  };
  // The order matters: the last case needs the essai.pui that the second one wrote. An extension
  // typed by the user stays part of the name.
  const Case cases[] = {
      {1, "essai", "essai.geo"},
      {2, "essai", "essai.pui"},
      {1, "essai.txt", "essai.txt.geo"},
      {2, "ESSAI", "essai.pui"},  // the file of another letter case is replaced
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Run(c.resultSet, kDown + "\r" + c.typed + "\r\r0");
    EXPECT_EQ(FileBytes(c.file), SavedSet(c.resultSet));
  }
  EXPECT_FALSE(std::filesystem::exists("ESSAI.pui"));
}

TEST_F(DisplayMenuRoads, PrintingRewritesSortieImpAndAppendsItToLpt1) {
  platform::SetPrinterSpoolerForTests(false);
  // Two Downs reach the printer entry and Enter opens its menu; the next two Enters print twice,
  // and the zeros leave both menus.
  Run(2, kDown + kDown + "\r" + "\r\r" + "0" + "0");
  LoggedScreen menu = ScreenShowing(Log(), "Résultats de l'engrenage");
  EXPECT_TRUE(ShowsAt(menu, 9, 50, "SORTIE IMPRIMANTE"));
  EXPECT_TRUE(ShowsAt(menu, 15, 11, "SORTIE IMPRIMANTE"));
  EXPECT_TRUE(ShowsAt(menu, 12, 44, "─► Résultats de l'engrenage"));
  EXPECT_TRUE(ShowsAt(menu, 14, 47, "Quitter"));
  // These 34 columns are the field where the outcome of a print is centred: 22 characters start at
  // column 9, 26 at column 7.
  EXPECT_TRUE(ShowsAt(menu, 19, 3, std::string(34, ' '))) << "nothing printed yet";
  const std::string pages = SavedSet(2);
  EXPECT_EQ(FileBytes("sortie.imp"), pages);
  // Two prints leave two copies here, whereas sortie.imp holds only the last one.
  EXPECT_EQ(FileBytes("LPT1"), pages + pages);
  LoggedScreen printed = ScreenShowing(Log(), "Ajouté au fichier LPT1");
  EXPECT_TRUE(ShowsAt(printed, 19, 9, "Ajouté au fichier LPT1"));
  EXPECT_TRUE(ShowsAt(printed, 12, 44, "─► Résultats de l'engrenage"));
}

TEST_F(DisplayMenuRoads, PrintingThroughTheSpoolerSaysSoOnTheMenuScreen) {
  std::filesystem::create_directory("bin");
  std::ofstream("bin/lp") << "#!/bin/sh\ncat > job.txt\n";
  // A newly created file has no execute permission, without which the script could not be started
  // as a command.
  chmod("bin/lp", 0755);
  const char* old_path = std::getenv("PATH");
  // The value is copied because the pointer from getenv may no longer be valid after setenv.
  const std::string saved_path = old_path ? old_path : "";
  // The test's bin comes first so that its lp is found before an installed one; the system
  // directories remain for cat.
  setenv("PATH", ((dir_.path() / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
  platform::SetPrinterSpoolerForTests(true);
  Run(1, kDown + kDown + "\r" + "\r" + "0" + "0");
  // PATH belongs to the whole process, so it is restored before the checks.
  setenv("PATH", saved_path.c_str(), 1);
  EXPECT_EQ(FileBytes("job.txt"), SavedSet(1));
  LoggedScreen printed = ScreenShowing(Log(), "Envoyé à l'imprimante (lp)");
  EXPECT_TRUE(ShowsAt(printed, 19, 7, "Envoyé à l'imprimante (lp)"));
}

// A failed save or print ends on the error message; Enter brings the menu back.
TEST_F(DisplayMenuRoads, FailuresShowTheErrorAndTheMenuComesBack) {
  const char* old_path = std::getenv("PATH");
  const std::string saved_path = old_path ? old_path : "";
  // A directory already bearing the name of the file to save makes opening it for writing fail.
  std::filesystem::create_directory("dossier.geo");
  std::filesystem::create_directory("vide");
  setenv("PATH", (dir_.path() / "vide").c_str(), 1);  // the spooler's lp cannot be found
  platform::SetPrinterSpoolerForTests(true);
  // Save under the blocked name, Enter to close the error, Down from the save entry to the
  // printer, Enter to open its menu, Enter to print, Enter to close the second error, then 0
  // twice.
  Run(1, kDown + "\r" + "dossier\r" + "\r" + kDown + "\r" + "\r" + "\r" + "0" + "0");
  setenv("PATH", saved_path.c_str(), 1);

  std::vector<LoggedScreen> screens = LoggedScreens(Log());
  LoggedScreen save_error = ScreenShowing(Log(), "Fichier : dossier.geo");
  EXPECT_TRUE(ShowsAt(save_error, 11, 8, "Fichier : dossier.geo"));
  LoggedScreen print_error = ScreenShowing(Log(), "Fichier : LPT1");
  EXPECT_TRUE(ShowsAt(print_error, 12, 8, "Motif : commande d'impression lp introuvable"));
  // Behind the boxes, the screens as the pages found them: the pinion's volume, a line of
  // the on-screen page only, is written neither into the dialogue nor over the menu.
  EXPECT_TRUE(ShowsAt(save_error, 12, 1, " ║   ║"));
  for (int row : {12, 13}) EXPECT_TRUE(ShowsAt(print_error, row, 75, "║   ║")) << row;
  // Closing the print error returns to the print menu, and the first 0 from there to the main
  // menu.
  EXPECT_TRUE(ShowsAt(screens.at(screens.size() - 2), 9, 50, "SORTIE IMPRIMANTE"));
  EXPECT_TRUE(ShowsAt(screens.back(), 9, 52, "MENU AFFICHAGE"));
  // The pages reach sortie.imp in full even though handing them to lp failed.
  EXPECT_EQ(FileBytes("sortie.imp"), SavedSet(1));
}

}  // namespace
}  // namespace gear
