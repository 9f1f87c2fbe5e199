/*
 * Plays whole optimisation runs from queued keystrokes and checks what they leave on the screen,
 * on disk and in the state. A test queues the answers with Keys first, then calls runOptimisation
 * or enterParameters, which consume them at their prompts in a fixed order: night run, population
 * size, chromosome length, generations, default values, and, when defaults are refused, two
 * probabilities and a seed. An attended run takes one more return at its end wait. Gear runs also
 * need an objective hooked into the state, here a fake that notes its calls.
 */
#include "optimiser/kovaren/optimisation_run.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "optimiser/ga/gear_objective.h"
#include "optimiser/ga/generation_report.h"
#include "optimiser/ga/run_statistics.h"
#include "optimiser/kovaren/parameter_dialogue.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/number_format.h"
#include "platform/text_file.h"
#include "support/screen_log.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "toolkit/dialogue_exit.h"

namespace {

using optimiser::OptimiserState;
using optimiser::RunRequest;

// Scores every evaluation one more than the one before, so the last child made is always
// the fittest, and notes what the algorithm asked for.
class FakeGearObjective : public optimiser::GearObjective {
 public:
  void loadTables() override { events.push_back("tables"); }
  // The objective dialogue as the shell hooks it to the run.
  void hookTo(OptimiserState& s) {
    // The state keeps a plain pointer and a lambda that captures this, so the fake has to outlive
    // the run. Tests that loop hook a new fake before each run.
    s.gearObjective = this;
    s.chooseObjective = [this](int designMode) {
      events.push_back("objective " + std::to_string(designMode));
    };
  }
  void writeChromosomeFile(int designMode, const optimiser::Individual& individual,
                           int lchrom) override {
    // Keeps the text in memory instead of writing a file; recordBest later copies whatever was
    // written last.
    lastFile = optimiser::chromosomeFileText(individual, lchrom);
    fileMode = designMode;
    fileWritten = true;
  }
  double score(int) override {
    // Each score uses up the flag set by writeChromosomeFile, so two scores after a single write
    // are caught as well as a score with no write at all. Once set, unscoredFile stays set.
    unscoredFile = unscoredFile || !fileWritten;
    fileWritten = false;
    return ++scores;
  }
  // Called for the best individual of each generation, so entry g - 1 of recorded and savedBefore
  // belongs to generation g. The empty result gives the run nothing to add to meilleur.ind.
  std::vector<std::string> recordBest(int) override {
    recorded.push_back(lastFile);
    const bool saved = std::filesystem::exists(optimiser::kStatisticsText);
    savedBefore.push_back(saved);
    // Only the first sighting is kept, because the save at the end of the run replaces the file
    // that was written on the way.
    if (keepFirstSave && saved && firstSave.empty())
      firstSave = FileBytes(optimiser::kStatisticsText);
    return {};
  }

  std::vector<std::string> events;
  std::string lastFile;
  int fileMode = -1;
  bool fileWritten = false;
  bool unscoredFile = false;  // a score asked without a chromosome file written before it
  int scores = 0;
  std::vector<std::string> recorded;
  std::vector<bool> savedBefore;  // stock.sga on disk when each best individual was recorded
  bool keepFirstSave = false;
  std::string firstSave;  // stock.sga as first found by a best individual, when kept
};

// Fixture for runs inside the menus' window. Google Test builds a new one for each test, so the
// state starts afresh there; only loops within a test carry it from run to run.
class OptimisationRun : public ScriptedConsole {
 protected:
  void SetUp() override {
    ScriptedConsole::SetUp();
    // The run window the menus open.
    platform::SetWindow(4, 4, 78, 23);
    // White on blue. The window covers columns 4 to 78 and rows 4 to 23, so a full row is 75
    // cells, the width the blank-row checks use.
    platform::SetAttr(0x1F);
  }

  // Whether any row of the screen holds the text.
  static bool OnScreen(const std::string& text) {
    // Looks at all 25 rows, so text outside the run window counts too.
    for (int row = 1; row <= 25; ++row)
      if (Row(row).find(text) != std::string::npos) return true;
    return false;
  }

  TempDir dir;
  OptimiserState state;
};

TEST_F(OptimisationRun, TestRunFromTitleToTheEndWait) {
  // Attended run, population 4, length 6, 3 generations, defaults accepted; the last return
  // answers the end wait.
  Keys("N\r4\r6\r3\rO\r\r");
  optimiser::runOptimisation(state, RunRequest::TestRun);

  const LoggedScreen first = LoggedScreens(Log()).front();
  EXPECT_EQ(first[5].substr(28), " Algorithme Génétique                       VEV8");
  EXPECT_EQ(first[8].substr(17), "**** Entrée des données et initialisation ****");
  EXPECT_EQ(first[9].substr(3), "Ce programme doit-il tourner pendant la nuit(O/N) ?:");

  // The end of the last report, above the line of the end wait.
  const optimiser::Individual& fourth = state.nextPopulation[4];
  char line[128];
  std::snprintf(line, sizeof line, "   4) (%2d,%2d)  %2d    %s %s %s", fourth.parent1,
                fourth.parent2, fourth.xsite, optimiser::chromosomeText(fourth, 6).c_str(),
                platform::FormatExponent(fourth.x, 10).c_str(),
                platform::FormatFixed(fourth.fitness, 6, 4).c_str());
  // The window starts at column 4, so a text of n characters ends at column 3 + n.
  EXPECT_EQ(Cells(17, 4, 3 + static_cast<int>(std::string(line).size())), line);
  // AttrAt takes the column first and the row second, the reverse of Cells, which takes the row
  // and then its column range.
  EXPECT_EQ(AttrAt(4, 17), 0x12) << "individuals in green";
  EXPECT_EQ(Cells(18, 4, 61), "               Note: Génération 3 & statistiques cumulees:");
  EXPECT_EQ(AttrAt(4, 18), 0x1F);
  EXPECT_EQ(Cells(19, 4, 75), "       max=" + platform::FormatExponent(state.max) +
                                  ",min=" + platform::FormatExponent(state.min) +
                                  ",moy=" + platform::FormatExponent(state.moy));
  EXPECT_EQ(Cells(21, 4, 45),
            "              Meilleur individu  b:=" +
                optimiser::chromosomeText(state.nextPopulation[state.bestIndex], 6));
  // The stored string starts with the three characters "b:=", which substr(3) drops to leave the
  // bits alone.
  EXPECT_EQ(state.statistics.bestStrings[3].substr(3),
            optimiser::chromosomeText(state.nextPopulation[state.bestIndex], 6));

  EXPECT_EQ(FileBytes(optimiser::kMaxgenFile), "3");
  // Four records of 12 bytes: the empty record 0, then one for each of the 3 generations.
  EXPECT_EQ(FileBytes(optimiser::kStatisticsRecords).size(), 48u);
  const std::string text = FileBytes(optimiser::kStatisticsText);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
  // The best string is the last field of a line, so what follows the final tilde is that of
  // generation 3 with its line end.
  EXPECT_EQ(text.substr(text.rfind("~") + 1), state.statistics.bestStrings[3] + "\r\n");
  EXPECT_TRUE(std::filesystem::exists("meilleur.ind"));
  // A test run creates the file for best individuals but puts nothing into it.
  EXPECT_EQ(FileBytes("meilleur.ind"), "");
}

TEST_F(OptimisationRun, AttendedRunSavesItsStatisticsThenWaitsWithThePrompt) {
  Keys("N\r4\r6\r3\rO\r");  // the user leaves at the end wait
  // The script has no return for the end wait, so the wait throws. Whatever is on disk afterwards
  // was therefore saved before the wait began.
  EXPECT_THROW(optimiser::runOptimisation(state, RunRequest::TestRun), platform::InputEnded);

  std::string expected;
  for (int g = 1; g <= 3; ++g) expected += optimiser::statisticsLine(state.statistics, g);
  EXPECT_EQ(FileBytes(optimiser::kStatisticsText), expected);
  EXPECT_EQ(FileBytes(optimiser::kStatisticsRecords).size(), 48u);
  EXPECT_EQ(Cells(22, 4, 45),
            "              Meilleur individu  " + state.statistics.bestStrings[3]);
  EXPECT_EQ(Cells(23, 4, 54), "                      retour chariot pour continuer");
  EXPECT_EQ(AttrAt(26, 23), 0x1C) << "light red on blue";
}

// Both runs are night runs of a gear objective with 2 members, of 20 and then 10 generations. A
// run of 10 saves on the way after generation 2, and the best individual of generation 3 is the
// first to find that file.
TEST_F(OptimisationRun, SaveOnTheWayHoldsThisRunsGenerationsAndZeros) {
  // A longer run first fills every table entry; the next run's save after its second
  // generation must show none of them.
  for (int run = 0; run < 2; ++run) {
    FakeGearObjective gear;
    gear.hookTo(state);
    state.designMode = 1;
    gear.keepFirstSave = run == 1;
    // Without this, the second run would find the file of the first and keep it as its own first
    // save.
    std::filesystem::remove(optimiser::kStatisticsText);
    Keys("O\r2\r30\r" + std::string(run == 0 ? "20" : "10") + "\rO\r");
    optimiser::runOptimisation(state, RunRequest::GearRun);
    if (run == 0) continue;
    std::string expected;
    for (int g = 1; g <= 2; ++g) expected += optimiser::statisticsLine(state.statistics, g);
    // The first run filled entries 3 to 10 as well, so zeros and an empty best string here show
    // that the tables are cleared when a run starts.
    for (int g = 3; g <= 10; ++g)
      expected += "g" + std::to_string(g) + "~max 0.0000000000E+00~moy 0.0000000000E+00~\r\n";
    EXPECT_EQ(gear.firstSave, expected);
  }
}

// With the defaults accepted the seed is fixed too, so two runs with equal answers must agree in
// each member and in both counters. One state serves both runs, and anything carried over into
// these values would show as a difference.
TEST_F(OptimisationRun, DefaultAnswersReplayTheSameRun) {
  std::vector<std::string> runs;
  for (int run = 0; run < 2; ++run) {
    Keys("N\r7\r12\r4\rO\r\r");
    optimiser::runOptimisation(state, RunRequest::TestRun);
    // Everything compared is joined into one string per run, so a single comparison covers the
    // statistics, chromosomes, parents and counters.
    std::string members = FileBytes(optimiser::kStatisticsText);
    for (int i = 1; i <= 7; ++i)
      members += optimiser::chromosomeText(state.currentPopulation[i], 12) + " " +
                 std::to_string(state.currentPopulation[i].parent1) + "\n";
    runs.push_back(members + std::to_string(state.nbremutation) + " " +
                   std::to_string(state.nbrecroise));
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(state.pcross, 0.6);
  EXPECT_EQ(state.pmutation, 0.0333);
}

// The O at the first question makes this a night run. A wait at the end would run out of keys and
// throw, as in the attended test, so returning normally is itself part of the check.
TEST_F(OptimisationRun, NightRunEndsWithoutWaitingOnAClearedWindow) {
  Keys("O\r4\r6\r2\rO\r");  // no key left for an end wait
  optimiser::runOptimisation(state, RunRequest::TestRun);
  for (int row = 4; row <= 23; ++row) EXPECT_EQ(Cells(row, 4, 78), std::string(75, ' ')) << row;
  EXPECT_EQ(FileBytes(optimiser::kStatisticsRecords).size(), 36u);
}

// A population of 3 still has its children made in pairs, so each generation makes and scores four
// of them, and the fourth must not reach the statistics, the best index or the screen.
TEST_F(OptimisationRun, GearRunAsksTheObjectiveAndSkipsTheExtraChildOfAnOddPopulation) {
  FakeGearObjective gear;
  gear.hookTo(state);
  state.designMode = 1;
  Keys("N\r3\r30\r3\rO\r\r");
  optimiser::runOptimisation(state, RunRequest::GearRun);

  ASSERT_GE(gear.events.size(), 2u);
  EXPECT_EQ(gear.events[0], "tables");
  EXPECT_EQ(gear.events[1], "objective 1");
  EXPECT_EQ(gear.fileMode, 1);
  EXPECT_FALSE(gear.unscoredFile);
  EXPECT_EQ(gear.scores, 3 + 3 * 4) << "the initial three, then four children a generation";
  // The extra child scored highest but is neither the best nor in the statistics.
  EXPECT_GT(state.nextPopulation[4].fitness, state.nextPopulation[3].fitness);
  // Scores rise by one per call: 1 to 3 for the initial members, then 4 to 7, 8 to 11 and 12 to
  // 15. In the last generation child 3 gets 14 and the extra child 15, yet 3 is the best.
  EXPECT_EQ(state.bestIndex, 3);
  EXPECT_EQ(state.max, state.nextPopulation[3].fitness);
  EXPECT_TRUE(OnScreen("   3) ("));
  EXPECT_FALSE(OnScreen("   4) ("));
  // The file of each best individual holds bit 1 first; its text shows bit 30 first.
  ASSERT_EQ(gear.recorded.size(), 3u);
  for (int g = 1; g <= 3; ++g) {
    std::string bits = state.statistics.bestStrings[g].substr(3);
    std::reverse(bits.begin(), bits.end());
    // The extra child is scored after child 3, so these match only if the file of the best
    // individual is written again before recordBest is called.
    EXPECT_EQ(gear.recorded[g - 1], bits) << g;
  }
}

// A save made after generation g is first seen by the best individual of g + 1, since a generation
// records its best before it saves. For 10 generations the save follows generation 2 and is seen
// in 3; for 1 or 2 there is only the save at the end.
TEST_F(OptimisationRun, StatisticsAreSavedOnceAfterAFifthOfTheGenerations) {
  const struct {
    int maxgen;
    int firstSeen;  // first generation whose best individual finds stock.sga; 0: never
  } cases[] = {{1, 0}, {2, 0}, {3, 2}, {10, 3}};
  for (const auto& c : cases) {
    // Clears the file of the previous case, which would otherwise be seen from generation 1.
    std::filesystem::remove(optimiser::kStatisticsText);
    FakeGearObjective gear;
    gear.hookTo(state);
    state.designMode = 3;
    Keys("O\r2\r27\r" + std::to_string(c.maxgen) + "\rO\r");
    optimiser::runOptimisation(state, RunRequest::GearRun);
    const auto seen = std::find(gear.savedBefore.begin(), gear.savedBefore.end(), true);
    // Index 0 stands for generation 1, hence the + 1; 0 is left to mean that no best individual
    // found the file.
    const int firstSeen =
        seen == gear.savedBefore.end() ? 0 : static_cast<int>(seen - gear.savedBefore.begin()) + 1;
    EXPECT_EQ(firstSeen, c.firstSeen) << c.maxgen;
    EXPECT_TRUE(std::filesystem::exists(optimiser::kStatisticsText)) << "saved at the end";
  }
}

// Each file is given its own text beforehand, so a run that rewrites, empties or removes one of
// them is noticed. No keys are queued, so this path must not wait for input either.
TEST_F(OptimisationRun, PlotOnlyHandsOverToThePlotAndWritesNoRunFile) {
  const char* files[] = {"meilleur.ind", optimiser::kStatisticsText, optimiser::kStatisticsRecords,
                         optimiser::kMaxgenFile};
  for (const char* name : files)
    platform::WriteTextFile(name, std::string("left by the run ") + name);
  state.statistics.bestStrings[1] = "b:=101";
  int plots = 0;
  state.plotConvergence = [&](OptimiserState& s) {
    // Adds 1 only when the hook receives this very state object, so a total of 1 means a single
    // call with it.
    plots += &s == &state;
    EXPECT_EQ(s.statistics.bestStrings[1], "b:=101") << "the last run's tables kept for the plot";
  };
  optimiser::runOptimisation(state, RunRequest::PlotOnly);
  EXPECT_EQ(plots, 1);
  for (const char* name : files) EXPECT_EQ(FileBytes(name), std::string("left by the run ") + name);
}

// With plotConvergence left unset the run shows a message instead, and the one queued return
// answers its wait.
TEST_F(OptimisationRun, PlotOnlyWithoutAPlotSaysSoAndWaits) {
  Keys("\r");
  optimiser::runOptimisation(state, RunRequest::PlotOnly);
  EXPECT_TRUE(OnScreen("Le tracé de convergence n'est pas encore disponible."));
  EXPECT_TRUE(OnScreen("retour chariot pour continuer"));
}

class ParameterDialogue : public OptimisationRun {};

TEST_F(ParameterDialogue, RefusesWhatTheRunCannotHoldAndAsksAgain) {
  // Refused and accepted answers in prompt order: x then N; 0, 81, abc and 2.5 then 5 for the
  // size; 31 then 10 for the length; 71 then 2 for the generations; Y then N for the defaults; 1.5
  // then 0.6; -0.1 then 0.05; and the seed 0.3. If one bad answer were taken, the later ones would
  // land at the wrong prompts.
  Keys("x\rN\r0\r81\rabc\r2.5\r5\r31\r10\r71\r2\rY\rN\r1.5\r0.6\r-0.1\r0.05\r0.3\r");
  optimiser::enterParameters(state);
  EXPECT_FALSE(state.nightRun);
  EXPECT_EQ(state.popsize, 5);
  EXPECT_EQ(state.lchrom, 10);
  EXPECT_EQ(state.maxgen, 2);
  EXPECT_FALSE(state.useDefaults);
  EXPECT_EQ(state.pcross, 0.6);
  EXPECT_EQ(state.pmutation, 0.05);
  // Seeding a second generator with 0.3 gives the table to expect, which shows that the typed seed
  // reached the state's generator.
  optimiser::RandomGenerator seeded;
  seeded.seedRandom(0.3);
  EXPECT_EQ(state.random.randomTable, seeded.randomTable);
  EXPECT_FALSE(std::filesystem::exists(optimiser::kMaxgenFile))
      << "written once the run's dialogues are done";
  for (const char* message : {"La taille doit être un entier de 1 à 80", "Ce n'est pas un nombre",
                              "La longueur doit être un entier de 1 à 30",
                              "Le nombre de générations doit être un entier de 1 à 70",
                              "La probabilité doit être entre 0 et 1"})
    EXPECT_FALSE(ScreenShowing(Log(), message).empty()) << message;
}

// Escape at any prompt of the parameter dialogue ends the run before it starts: maxgen.sga
// still matches the statistics of the last run, and meilleur.ind still holds its best
// individuals.
TEST_F(ParameterDialogue, EscapeAtAnyPromptKeepsTheFilesOfTheLastRun) {
  const std::string best = "left by the last run\r\n";
  // One answer for each of the eight prompts. The second N refuses the defaults, so that the
  // probabilities and the seed are asked for as well.
  const std::vector<std::string> answers = {"N", "4", "10", "2", "N", "0.6", "0.05", "0.3"};
  for (std::size_t at = 0; at < answers.size(); ++at) {
    platform::WriteTextFile(optimiser::kMaxgenFile, "7");
    platform::WriteTextFile("meilleur.ind", best);
    std::string keys;
    for (std::size_t i = 0; i < at; ++i) keys += answers[i] + "\r";
    // Answers the first prompts in full, then types one character and Escape, so the line is given
    // up half typed. For at = 2 the keys are N, 4, then 1 and Escape at the length.
    Keys(keys + "1\x1b");
    EXPECT_THROW(optimiser::runOptimisation(state, RunRequest::TestRun), toolkit::DialogueLeft)
        << at;
    EXPECT_EQ(FileBytes(optimiser::kMaxgenFile), "7") << at;
    EXPECT_EQ(FileBytes("meilleur.ind"), best) << at;
  }
}

// A gear run's objective dialogue comes after the parameters: Escape there keeps the last
// run's best individuals too, and a run that gets past it starts them anew.
TEST_F(ParameterDialogue, EscapeAtTheObjectiveKeepsTheBestIndividuals) {
  FakeGearObjective left;
  const std::string best = "left by the last run\r\n";
  platform::WriteTextFile("meilleur.ind", best);
  state.gearObjective = &left;
  // Stands for Escape in the objective dialogue. The hooks are set by hand here because hookTo
  // would install a dialogue that returns normally.
  state.chooseObjective = [](int) { throw toolkit::DialogueLeft(); };
  state.designMode = 1;
  Keys("N\r4\r30\r2\rO\r");
  EXPECT_THROW(optimiser::runOptimisation(state, RunRequest::GearRun), toolkit::DialogueLeft);
  EXPECT_EQ(FileBytes("meilleur.ind"), best);

  FakeGearObjective kept;
  kept.hookTo(state);
  Keys("N\r4\r30\r2\rO\r\r");
  optimiser::runOptimisation(state, RunRequest::GearRun);
  EXPECT_EQ(FileBytes("meilleur.ind"), "") << "the fake records nothing into it";
}

// A comma at a probability is read as the number before it, with the same notice as at any
// numeric prompt.
TEST_F(ParameterDialogue, DecimalCommaGivesTheNoticeAtTheProbabilities) {
  Keys("N\r4\r10\r2\rN\r0,6\r0.05\r0.3\r");
  optimiser::enterParameters(state);
  // 0 lies within the accepted range of 0 to 1, so the question is not repeated and 0.05 goes to
  // the next prompt.
  EXPECT_EQ(state.pcross, 0);
  EXPECT_FALSE(ScreenShowing(Log(), "Nombre lu : 0 - le séparateur décimal est le point").empty());
}

TEST_F(ParameterDialogue, GearModeTakesOnlyTheLengthItsPromptShows) {
  state.designMode = 2;
  // 30 is within the general limit for lengths but design mode 2 refuses it and asks again; 23 is
  // then taken.
  Keys("N\r4\r30\r23\r5\rO\r");
  optimiser::enterParameters(state);
  EXPECT_EQ(state.lchrom, 23);
  EXPECT_EQ(state.pcross, 0.6);
  EXPECT_EQ(Cells(7, 4, 44), "entrer la longueur des chromosomes:23 >30");
  EXPECT_EQ(Cells(8, 4, 37), "Ce mode demande une longueur de 23");
  EXPECT_EQ(AttrAt(4, 8), 0x1C) << "light red on blue";
  EXPECT_EQ(AttrAt(4, 9), 0x1F) << "the question again in white";
  // With the defaults accepted, the two probabilities and the seed are shown with their values and
  // no key is read for them.
  EXPECT_EQ(Cells(12, 4, 43), "Proba de croisement   > 6.0000000000E-01");
  EXPECT_EQ(Cells(13, 4, 43), "Proba de mutation     > 3.3300000000E-02");
  EXPECT_EQ(Cells(14, 4, 51), "Nombre aléatoire entre 0 et 1 > 5.0000000000E-01");
}

TEST(GenerationReport, HeadingShowsTheGenerationSelectedFromThenTheNewOne) {
  // Generation numbers are padded to two places, so the heading keeps its width from 9 to 10.
  EXPECT_EQ(optimiser::generationHeading(1), "Génération  0Génération  1");
  EXPECT_EQ(optimiser::generationHeading(10), "Génération  9Génération 10");
}

class GenerationReportLines : public OptimisationRun {};

TEST_F(GenerationReportLines, EachMemberSelectedFromBeforeTheChildMadeInItsPlace) {
  // 12345 is an exact half for the three digits of x:10, which round it up.
  optimiser::Individual old;
  // Bit n is worth 2^(n - 1): 1 + 8 + 16 + 32 + 4096 + 8192 = 12345. The report prints bit 14
  // first, which gives 11000000111001.
  for (int bit : {1, 4, 5, 6, 13, 14}) old.chromosome[bit] = true;
  old.x = 12345;
  old.fitness = 0.123456;
  optimiser::Individual child;
  child.chromosome[2] = true;
  child.x = 2;
  child.fitness = 0.5;
  child.parent1 = 2;
  child.parent2 = 1;
  child.xsite = 9;
  state.popsize = 2;
  state.lchrom = 14;
  state.maxgen = 1;
  // Both places hold the same pair, so the first two member rows show one old individual and the
  // child that takes its place.
  state.currentPopulation[1] = state.currentPopulation[2] = old;
  state.nextPopulation[1] = state.nextPopulation[2] = child;
  state.bestIndex = 1;
  platform::ClearWindow();
  optimiser::ScreenReporter().generation(state, optimiser::generationReport(state, 1));

  // Below the title, the heading and the column header, which wraps at the window's edge.
  EXPECT_EQ(Cells(8, 4, 78), " 1) 11000000111001 1.235E+04 0.1235      /" + std::string(33, ' '));
  EXPECT_EQ(AttrAt(4, 8), 0x12) << "in green";
  EXPECT_EQ(Cells(9, 4, 56), "   1) ( 2, 1)   9    00000000000010  2.000E+00 0.5000");
}

class InitialReport : public OptimisationRun {};

TEST_F(InitialReport, ParametersThenTheInitialStatistics) {
  state.popsize = 20;
  state.lchrom = 30;
  state.maxgen = 70;
  state.pcross = 0.6;
  state.pmutation = 0.0333;
  state.max = 0.5;
  state.moy = 0.125;
  // Negative zero must be printed as plain zero, without a minus sign.
  state.min = -0.0;
  state.som = 2.5;
  optimiser::ScreenReporter().generation(state, optimiser::initialReport(state));
  const char* expected[] = {
      " Algorithme Génétique ",
      " paramètres de l AG ",
      " taille de la population(popsize) = 20",
      " longueur des chromosomes(lchrom) = 30",
      " nbre maxi de générations(maxgen) = 70",
      " proba de croisement (pcross)     =  6.0000000000E-01",
      " proba de mutation (pmutation)    =  3.3300000000E-02",
      " population initiale",
      " valeur maxi initiale de la fonction = 5.0000000000E-01",
      " valeur moyenne initiale de la fonction = 1.2500000000E-01",
      " valeur mini initiale de la fonction = 0.0000000000E+00",
      " somme des valeurs pour la population init = 2.5000000000E+00",
  };
  for (int i = 0; i < 12; ++i) {
    // Counts screen cells, not bytes: an accented letter takes two bytes in UTF-8 but one cell.
    // The second line is 21 bytes long and fills 20 cells.
    const int width = static_cast<int>(platform::Cp437FromUtf8(expected[i]).size());
    EXPECT_EQ(Cells(4 + i, 4, 3 + width), expected[i]);
    EXPECT_EQ(Cells(4 + i, 4 + width, 78), std::string(75 - width, ' '));
  }
}

}  // namespace
