// The objective dialogue of a gear run through the scripted console, and the ranges of the
// optimiser's data files.
#include "optimiser/kovaren/objective_dialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gear/calc/gear_tables.h"
#include "gear/calc/geo_file.h"
#include "gear/calc/pui_file.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/power_files.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "support/screen_log.h"
#include "tests/gear/entry_dialogue.h"
#include "toolkit/dialogue_exit.h"

namespace optimiser {
namespace {

using gear::testing::KeysOf;
using gear::testing::ReadBytes;
using gear::testing::WriteBytes;

const std::filesystem::path kData = std::filesystem::path(DATA_DIR);

// Answers of a multi-objective dialogue in design mode 1 with the delivered files (visc50 is
// 68, so visc40 is not asked).
enum Answer {
  kKind,
  kW1,
  kW2,
  kW3,
  kWeightsConfirm,
  kBmax,
  kD1max,
  kPtrans,
  kCsecu,
  kU,
  kAlpha,
  kBeta,
  kN1,
  kH,
  kRtm,
  kHBroue,
  kFiab,
  kQ,
  kVisc50,
  kSteel,
  kTooth,
  kMenante,
  kMenee,
  kConfirm,
  kAnswers
};

std::vector<std::string> DefaultAnswers() {
  std::vector<std::string> answers(kAnswers);
  answers[kKind] = "o";
  answers[kWeightsConfirm] = "o";
  answers[kSteel] = "2";
  answers[kTooth] = "1";
  answers[kMenante] = "2";
  answers[kMenee] = "3";
  answers[kConfirm] = "o";
  return answers;
}

class ObjectiveDialogue : public gear::testing::EntryDialogue {
 protected:
  void SetUp() override {
    EntryDialogue::SetUp();
    for (const char* name : {"choix.obj", "pui2.don", "pui3.don", "machine.ini", "materiau.don",
                             "mat_opt.don", "module.don", "geo.don", "pui.don"}) {
      std::filesystem::copy_file(kData / "kovaren" / name, name);
    }
    WriteBytes("machine.don", "Classes de machines\r\n");  // one page: no wait
    gear::LoadMaterialTable();
    gear::LoadMachineTable();
  }
  void Run(const std::vector<std::string>& answers) {
    Keys(KeysOf(answers));
    chooseObjective(g_, 1, objective_);
  }
  gear::GearData g_;
  ObjectiveSettings objective_;
};

// Unlike the power dialogue, the objective dialogue leaves no empty line after the steel
// type and the driving machine.
TEST_F(ObjectiveDialogue, ChoicesFollowEachOtherWithoutEmptyLines) {
  Run(DefaultAnswers());
  EXPECT_TRUE(Logged("                      choix: 2\nType de denture:"));
  EXPECT_TRUE(Logged("                      choix: 2\nCaractéristique de la machine menée"));
  EXPECT_EQ(g_.Ka, 1.85);
  EXPECT_EQ(objective_.w1, 100);
  EXPECT_EQ(ReadBytes("pui2.don"), ReadBytes(kData / "kovaren" / "pui2.don"));
}

TEST_F(ObjectiveDialogue, WeightsRefuseAWordANegativeValueAndNoticeAComma) {
  std::vector<std::string> answers = DefaultAnswers();
  answers[kW1] = "abc\r-1\r";
  answers[kW2] = "2,5";
  Run(answers);
  EXPECT_EQ(objective_.w1, 100);
  EXPECT_EQ(objective_.w2, 2);
  EXPECT_GT(LoggedRowsWith("Ce n'est pas un nombre"), 0);
  EXPECT_GT(LoggedRowsWith("Le coefficient de pondération doit être entre 0 et 1000000"), 0);
  EXPECT_GT(LoggedRowsWith("Nombre lu : 2 - le séparateur décimal est le point"), 0);
  EXPECT_EQ(ReadBytes("choix.obj").substr(19, 19), " 2.0000000000E+00\r\n");
}

// The edge of the weights' range: 0 typed is kept and written; read back from choix.obj it
// is the default that Enter keeps.
TEST_F(ObjectiveDialogue, WeightZeroIsTypedWrittenAndReadBack) {
  std::vector<std::string> answers = DefaultAnswers();
  answers[kW2] = "0";
  Run(answers);
  EXPECT_EQ(objective_.w2, 0);
  EXPECT_EQ(ReadBytes("choix.obj").substr(19, 19), " 0.0000000000E+00\r\n");
  const std::string written = ReadBytes("choix.obj");

  objective_ = ObjectiveSettings{};
  Run(DefaultAnswers());
  EXPECT_EQ(objective_.w2, 0);
  EXPECT_EQ(objective_.w1, 100);
  EXPECT_EQ(ReadBytes("choix.obj"), written);
  EXPECT_EQ(LoggedRowsWith("Le coefficient de pondération doit être entre"), 0);
}

// In the material-choice mode each gear's material is a row of materiau.don: 0, which the
// analyser reads as "limits typed by hand", and 33 are refused; 1 and 32 are taken.
TEST_F(ObjectiveDialogue, MaterialChoiceTakesOnlyRowsOfTheTable) {
  std::vector<std::string> answers = DefaultAnswers();
  answers.insert(answers.begin() + kBmax, {"0\r33\r1", "0\r32"});
  Keys(KeysOf(answers));
  chooseObjective(g_, 3, objective_);
  EXPECT_EQ(g_.indicechlim1, 1);
  EXPECT_EQ(g_.indicechlim2, 32);
  EXPECT_EQ(ReadBytes("pui3.don").substr(0, 38), " 1.0000000000E+00\r\n 3.2000000000E+01\r\n");
  EXPECT_EQ(MostRowsWith("Indice de matériau : une ligne de 1 à 32"), 3);
}

// Escape at any prompt leaves both files as they were and the settings and the record
// untouched, even after the weights were confirmed.
TEST_F(ObjectiveDialogue, EscapeAtAnyPromptKeepsTheFilesAndTheSettings) {
  const std::string weights = ReadBytes("choix.obj");
  const std::string power = ReadBytes("pui2.don");
  for (int at = kKind; at <= kConfirm; ++at) {
    std::vector<std::string> answers = DefaultAnswers();
    answers[kW1] = "5";
    answers[kBmax] = "70";
    answers.resize(static_cast<std::size_t>(at) + 1);
    answers.back() = "3\x1b";
    std::string keys = KeysOf(answers);
    keys.pop_back();
    Keys(keys);
    gear::GearData g;
    ObjectiveSettings objective;
    EXPECT_THROW(chooseObjective(g, 1, objective), toolkit::DialogueLeft) << at;
    EXPECT_EQ(ReadBytes("choix.obj"), weights) << at;
    EXPECT_EQ(ReadBytes("pui2.don"), power) << at;
    EXPECT_EQ(objective.w1, 0) << at;
    EXPECT_EQ(g.bmax, 0) << at;
  }
}

// Every value the optimiser's data files may hold is checked on reading: the error box
// names the file, the line and the value.
TEST_F(ObjectiveDialogue, DataFileValuesOutOfRangeAreRefusedWithTheirLine) {
  const auto replaced = [](const std::string& name, const std::string& from,
                           const std::string& to) {
    std::string text = ReadBytes(kData / "kovaren" / name);
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* file;
    std::string content;
    std::function<void()> load;
    std::string reason;
  } cases[] = {
      {"choix.obj", replaced("choix.obj", " 1.0000000000E+02", "-1.0000000000E+02"),
       [] {
         ObjectiveSettings o;
         LoadWeights(o);
       },
       "ligne 1, valeur -1.0000000000E+02 : Le coefficient de pondération doit être entre 0 "
       "et 1000000"},
      {"pui2.don", replaced("pui2.don", " 2.0000000000E+01", " 4.5000000000E+01"),
       [] {
         gear::GearData g;
         LoadPowerData(g, 1);
       },
       "ligne 6, valeur 4.5000000000E+01 : L'angle de pression doit être entre 10 et 30 degrés"},
      {"pui3.don", replaced("pui3.don", " 1.0000000000E-02", " 1.0000000000E+00"),
       [] {
         gear::GearData g;
         LoadPowerData(g, 3);
       },
       "ligne 14, valeur 1.0000000000E+00 : La fiabilité doit être 0.0001, 0.001, 0.01 ou 0.1"},
      {"module.don", replaced("module.don", " 3.2000000000E+01", " 1.0000000000E+300"),
       LoadOptimiserTables,
       "ligne 16, colonne 1, valeur 1.0000000000E+300 : Le module doit être positif et au plus "
       "100 mm"},
      {"mat_opt.don", replaced("mat_opt.don", " 1.0000000000E+00", " 0.0000000000E+00"),
       LoadOptimiserTables,
       "ligne 3, colonne 4, valeur 0.0000000000E+00 : Le facteur de matériau doit être positif "
       "et au plus 100"},
  };
  for (const auto& c : cases) {
    const std::string delivered = ReadBytes(kData / "kovaren" / c.file);
    WriteBytes(c.file, c.content);
    try {
      c.load();
      ADD_FAILURE() << c.file << " accepted";
    } catch (const platform::FileError& error) {
      EXPECT_EQ(error.file(), c.file);
      EXPECT_EQ(platform::Utf8FromCp437(error.reason()), c.reason);
    }
    WriteBytes(c.file, delivered);
  }
}

// The ranges hold every value of the files delivered beside both programs.
TEST_F(ObjectiveDialogue, DeliveredDataFilesAreWithinTheRanges) {
  gear::GearData g;
  ObjectiveSettings o;
  EXPECT_NO_THROW(LoadOptimiserTables());
  EXPECT_NO_THROW(LoadWeights(o));
  EXPECT_NO_THROW(LoadPowerData(g, 1));
  EXPECT_NO_THROW(LoadPowerData(g, 3));
  EXPECT_NO_THROW(gear::LoadGeoFile(g, gear::CalcVariant::Optimiser));
  EXPECT_NO_THROW(gear::LoadPuiFile(g, gear::CalcVariant::Optimiser));
  for (const char* name : {"geo.don", "pui.don", "materiau.don", "machine.ini"}) {
    std::filesystem::copy_file(kData / "telimor" / name, name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  EXPECT_NO_THROW(gear::LoadMaterialTable());
  EXPECT_NO_THROW(gear::LoadMachineTable());
  EXPECT_NO_THROW(gear::LoadGeoFile(g, gear::CalcVariant::Analyser));
  EXPECT_NO_THROW(gear::LoadPuiFile(g, gear::CalcVariant::Analyser));
}

}  // namespace
}  // namespace optimiser
