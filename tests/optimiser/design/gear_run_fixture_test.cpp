// A whole gear run compared byte for byte with the files of a reference run computed apart
// from the program (tests/tools/ga_reference.py, which takes only the fitness of each design
// from the program's evaluation): the generator, the population, selection, crossover,
// mutation, the extra child of an odd population, the statistics, stock.sga, the 6-byte reals
// of stockage.SGA and the decoded best individuals of meilleur.ind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gear/calc/gear_data.h"
#include "optimiser/design/design_objective.h"
#include "optimiser/ga/optimiser_state.h"
#include "optimiser/kovaren/objective_dialogue.h"
#include "optimiser/kovaren/optimisation_run.h"
#include "support/scripted_console.h"
#include "support/temp_dir.h"
#include "toolkit/program_identity.h"

namespace {

const std::filesystem::path kFixture = std::filesystem::path(FIXTURE_DIR) / "gear_run_mode1";

// Night run (no end wait), population 5, 30 bits, 3 generations, default probabilities and
// seed; multi-objective score with the weights of choix.obj; the power data of pui2.don kept
// (14 values, the 40 degC viscosity not asked since visc50 is set); case-hardening steel,
// tooth type 1, uniform driving machine, driven machine with moderate shocks.
const std::string kAnswers =
    "O\r5\r30\r3\rO\r"
    "o\r\r\r\ro\r" +
    std::string(14, '\r') + "2\r1\r1\r2\ro\r";

class GearRunFixture : public ScriptedConsole {
 protected:
  void SetUp() override {
    ScriptedConsole::SetUp();
    toolkit::SetProgram(toolkit::Program::Optimiser);
    platform::SetWindow(4, 4, 78, 23);
    for (const auto& file : std::filesystem::directory_iterator(kFixture / "input"))
      std::filesystem::copy_file(file.path(), dir.path() / file.path().filename());
    gear::Gear() = gear::GearData{};
  }

  TempDir dir;
};

TEST_F(GearRunFixture, ModeOneRunWritesTheFilesOfTheReferenceRun) {
  optimiser::DesignObjective objective;
  optimiser::OptimiserState state;
  state.gearObjective = &objective;
  state.chooseObjective = [&](int mode) {
    optimiser::chooseObjective(gear::Gear(), mode, objective.settings());
  };
  state.designMode = 1;
  Keys(kAnswers);
  optimiser::runOptimisation(state, optimiser::RunRequest::GearRun);

  ASSERT_EQ(state.gen, 3) << "the run did not reach its end";
  for (const char* name : {"stock.sga", "stockage.SGA", "meilleur.ind"}) {
    SCOPED_TRACE(name);
    const std::string expected = FileBytes(kFixture / "expected" / name);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FileBytes(name), expected);
  }
}

}  // namespace
