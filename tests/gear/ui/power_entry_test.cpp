// The power dialogue of both programs through the scripted console.
#include "gear/ui/power_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gear/calc/gear_tables.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "tests/gear/entry_dialogue.h"
#include "toolkit/dialogue_exit.h"

namespace gear {
namespace {

using testing::Fixture;
using testing::KeysOf;
using testing::ReadBytes;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// Answers of one analyser pass, in the order asked. visc50 is 68 in the file, so visc40 is
// not asked.
enum Answer {
  // The enumerators are indices into a pass, so their order must be the order of the prompts. The
  // Escape test also walks them from first to last, so a new question needs its entry at its own
  // place.
  kMat1,
  kMat2,
  kPtrans,
  kCsecu,
  kZ1,
  kZ2,
  kU,
  kMno,
  kAlpha,
  kBeta,
  kEntraxe,
  // Takes no value: it stands for the Enter between the proposed shifts and the question for x1.
  kWait,
  kX1,
  kX2,
  kK,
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
  // Not a question but the number of answers, 27, which sizes a pass.
  kAnswers
};

std::vector<std::string> DefaultPass() {
  // An answer left empty is a bare Enter and keeps the value offered in parentheses. The ones
  // filled in below are for prompts that offer none: the centre distance, the four choices and the
  // confirmation.
  std::vector<std::string> pass(kAnswers);
  pass[kEntraxe] = "106";
  pass[kSteel] = "2";
  pass[kTooth] = "1";
  pass[kMenante] = "2";
  pass[kMenee] = "3";
  pass[kConfirm] = "o";
  return pass;
}

class PowerEntryTest : public testing::EntryDialogue {
 protected:
  void SetUp() override {
    EntryDialogue::SetUp();
    WriteBytes("materiau.ini", "Liste des matériaux\r\n");
    WriteBytes("machine.don", "Classes de machines\r\n");
    // Row r of the material table holds r1 r2 r3 r4.
    std::string materials;
    // The digits of each number tell where it came from: row 16 holds 161 162 163 164, so a value
    // read from a wrong row or column is recognised at once.
    for (int row = 1; row <= kMaterialRows; ++row) {
      for (int col = 1; col <= 4; ++col) materials += std::to_string(row * 10 + col) + " ";
    }
    WriteBytes("materiau.don", materials);
    // Three numbers for each driving class, one per driven class. Driving 2 with driven 3 is
    // number (2 - 1) * 3 + 3 = 6, that is 1.85.
    WriteBytes("machine.ini", "1 1.25 1.75 1.1 1.5 1.85 1.25 1.6 2");
    WriteBytes("pui.don", Fixture("pui_analyser.don"));
    // The tables are read from the files just written, so these two calls have to come after them.
    LoadMaterialTable();
    LoadMachineTable();
  }
  void Run(const std::vector<std::string>& pass,
           toolkit::Program program = toolkit::Program::Analyser) {
    // The keys are queued before the dialogue starts, since it reads them as it runs. KeysOf ends
    // each answer with Enter.
    Keys(KeysOf(pass));
    PowerEntry(g_, program);
  }
  GearData g_;
};

TEST_F(PowerEntryTest, DefaultPassFillsTheRecordAndRewritesTheFile) {
  Run(DefaultPass());
  // The pinion keeps the offered material 16 and the wheel 15, hence 161, 162 and 163 here and 153
  // for the wheel.
  EXPECT_EQ(g_.kHlim1, 161);
  EXPECT_EQ(g_.sigFE1, 162);
  EXPECT_EQ(g_.sigHlim1, 163);
  EXPECT_EQ(g_.sigHlim2, 153);
  EXPECT_EQ(g_.Ka, 1.85) << "sixth number of machine.ini";
  EXPECT_EQ(g_.typeacier, '2');
  EXPECT_EQ(g_.typedenture, '1');
  // Not typed: Enter at the x1 prompt accepts the proposed shift.
  EXPECT_EQ(g_.x1, 0.438);
  EXPECT_EQ(g_.u, 2.5);
  // Accepting the offered values must write the same bytes back, so this also covers the number
  // format and the line ends.
  EXPECT_EQ(ReadBytes("pui.don"), Fixture("pui_analyser.don"));

  // The texts that differ from the geometry dialogue.
  EXPECT_TRUE(
      Logged("Nombre de dents de la roue : Z2= ( 50):\n\n"
             "Rapport de réduction : u= (2.50000):"));
  // The lower bound is 3 * (20 + 50) / 2 = 105, and 106 lies just above it, so the shifts have a
  // positive sum.
  EXPECT_TRUE(
      Logged("Entraxe à atteindre en mm (> mno*(z1+z2)/2 = 105.000): 106\n"
             "Somme des déports x1+x2=0.345\n"
             "TELIMOR propose x1=0.438\n"
             "                x2=-0.094\n"));
  EXPECT_FALSE(Logged("Viscosité à 40°C"));

  // The last screen: machine descriptions, the two machine questions, the confirmation.
  const int top = RowStarting("Classes de machines");
  ASSERT_NE(top, 0);
  EXPECT_EQ(Rows(top + 1, top + 15),
            (Lines{"", "", "Caractéristique de la machine menante", "     1: uniforme",
                   "     2: chocs legers", "     3: chocs moyens", "                      choix: 2",
                   "", "Caractéristique de la machine menée", "     1: uniforme",
                   "     2: chocs moderés", "     3: chocs importants",
                   "                      choix: 3", "", "Confirmation (Oui,Non): o"}));
}

TEST_F(PowerEntryTest, OptimiserFormAsksTheShiftsAfterTheRatio) {
  // The answers are listed by position because this program asks in another order, and the indices
  // of Answer do not apply.
  std::vector<std::string> pass = {"", "", "", "", "", "", "", "",  "",  "",  "",  "", "",
                                   "", "", "", "", "", "", "", "2", "1", "2", "3", "o"};
  Run(pass, toolkit::Program::Optimiser);
  // The ratio offered is 50, the same number that the analyser's pass offers as Z2: the file in
  // place is the analyser's.
  EXPECT_TRUE(
      Logged("Nombre de dents du pignon : Z1= ( 20):\n"
             "Rapport de réduction : u= (50.00000):\n"
             "Déports en mm : x1= (0.4380):\n"
             "                x2= (-0.0940):\n"
             "Module réel en mm :  (3.0000):\n"
             "Angle de pression réel en degré : (20.0000):\n"
             "Angle d'inclinaison en degré : (0.0000):\n"
             "Coefficient de largeur : K= (10):\n"
             "Vitesse de rotation du pignon en tr/mn : N1= (1500.0000):\n"
             "La durée de vie en heure : H= ( 20000):"));
  EXPECT_FALSE(Logged("Entraxe"));
  EXPECT_FALSE(Logged("propose"));
  EXPECT_EQ(g_.Ka, 1.85);
}

TEST_F(PowerEntryTest, IndexZeroAsksTheLimitsAfterBothIndices) {
  std::vector<std::string> pass = DefaultPass();
  pass[kMat1] = "0";
  // One entry holds five answers, separated by Enter. The limits are asked only once both indices
  // are known, so the pinion's two come after the wheel's index as well.
  pass[kMat2] = "0\r130\r26\r140\r30";
  Run(pass);
  EXPECT_TRUE(
      Logged("Matériau de la roue (0 sinon) (15): 0\n"
             "Limite d'endurance à la pression (daN/mm2) (pignon): 130\n"
             "Limite d'endurance à la rupture (pignon): 26\n"
             "Limite d'endurance à la pression (daN/mm2) (roue): 140\n"
             "Limite d'endurance à la rupture (roue): 30\n"
             "Puissance transmise en KW : Ptrans= (10.0000):"));
  // A typed bending limit is stored multiplied by 2.1: 26 gives 54.6 and 30 gives 63.
  EXPECT_DOUBLE_EQ(g_.sigFE1, 54.6);
  EXPECT_DOUBLE_EQ(g_.sigFE2, 63);
  // Each number takes 17 characters plus CR LF, so 38 characters are the first two lines, the two
  // zero indices.
  EXPECT_EQ(ReadBytes("pui.don").substr(0, 38), " 0.0000000000E+00\r\n 0.0000000000E+00\r\n");
}

TEST_F(PowerEntryTest, PinionBelowTheFormFactorChartRunsThePassAgain) {
  std::vector<std::string> below_chart = DefaultPass();
  below_chart[kZ1] = "8";
  // With 8 teeth the bound falls to 3 * (8 + 50) / 2 = 87, so 90 is accepted and the pass gets as
  // far as the check on the teeth. Without helix angle the virtual number of teeth is 8 itself,
  // below 10.
  below_chart[kEntraxe] = "90";
  below_chart[kConfirm] = "";  // Enter after the message, no confirmation asked
  std::vector<std::string> keys = below_chart;
  std::vector<std::string> second = DefaultPass();
  // Typed again because the second pass would offer the 8 of the first.
  second[kZ1] = "20";
  keys.insert(keys.end(), second.begin(), second.end());
  Run(keys);
  EXPECT_GT(LoggedRowsWith("Le nombre de dents virtuel du pignon doit être d'au moins 10"), 0);
  EXPECT_EQ(g_.Z1, 20);
  EXPECT_EQ(ReadBytes("pui.don"), Fixture("pui_analyser.don"));

  // Stopped at the pause: the message and the Enter prompt stand in light red.
  below_chart.pop_back();
  Keys(KeysOf(below_chart));
  EXPECT_THROW(PowerEntry(g_, toolkit::Program::Analyser), platform::InputEnded);
  const int prompt = RowStarting("                      retour chariot pour continuer");
  ASSERT_NE(prompt, 0);
  EXPECT_EQ(Trimmed(prompt - 1), "Le nombre de dents virtuel du pignon doit être d'au moins 10");
  EXPECT_EQ(Colour(1, prompt - 1), 12);
  // Column 23 is the first letter of the prompt, after its 22 blanks.
  EXPECT_EQ(Colour(23, prompt), 12);
  EXPECT_EQ(platform::Attr(), 0x1F) << "white again for the pass that follows";
}

// A shift of -0.5 on a pinion of 15 teeth reads a zero form factor from the chart: the pass
// is refused once typed, before the confirmation, and the next pass starts from the typed
// values.
TEST_F(PowerEntryTest, PassWithoutFormFactorIsRefusedAndKeepsTheTypedValues) {
  std::vector<std::string> refused = DefaultPass();
  refused[kZ1] = "15";
  // Just above the bound for 15 teeth, 3 * (15 + 50) / 2 = 97.5.
  refused[kEntraxe] = "98";
  refused[kX1] = "-0.5";
  refused[kConfirm] = "";  // Enter after the message
  std::vector<std::string> keys = refused;
  std::vector<std::string> second = DefaultPass();
  // The centre distance has no offered value and is typed again. Z1 is left to Enter, so the 15
  // checked below can come only from the refused pass.
  second[kEntraxe] = "98";
  second[kX1] = "0.25";
  keys.insert(keys.end(), second.begin(), second.end());
  Run(keys);
  EXPECT_TRUE(
      Logged("Facteur de forme du pignon nul : augmenter x1\n"
             "                      retour chariot pour continuer"));
  EXPECT_EQ(LoggedRowsWith("Confirmation (Oui,Non):"), 1) << "asked once, for the second pass";
  EXPECT_TRUE(Logged("Nombre de dents du pignon : Z1= ( 15):"));
  EXPECT_TRUE(Logged("Déports en mm : x1= (-0.500): 0.25"));
  EXPECT_EQ(g_.x1, 0.25);
  // The number of teeth typed in the refused pass reaches the file through the second one.
  const std::string saved = ReadBytes("pui.don");
  EXPECT_NE(saved.find(" 1.5000000000E+00 1.5000000000E+01\r\n"), std::string::npos)
      << "Csecu, then Z1 15";
}

// The descriptive texts are help: one that cannot be read costs a line, not the pass.
TEST_F(PowerEntryTest, UnreadableDescriptionsAreReportedAndTheDialogueGoesOn) {
  // Only the descriptions go. The factors were loaded from machine.ini during set-up, so Ka must
  // still come out as 1.85.
  std::filesystem::remove("materiau.ini");
  std::filesystem::remove("machine.don");
  std::filesystem::create_directory("machine.don");  // a folder cannot be shown either
  Run(DefaultPass());
  EXPECT_EQ(g_.Ka, 1.85);
  EXPECT_NE(ReadBytes("pui.don"), "");
  EXPECT_TRUE(
      Logged("\nmateriau.ini ne peut pas être lu : liste des matériaux non affichée\n\n"
             "Matériau du pignon (0 sinon) (16):"));
  const std::string machines =
      "machine.don ne peut pas être lu : description des machines non affichée";
  const int row = RowStarting(machines);
  ASSERT_NE(row, 0);
  EXPECT_EQ(Colour(1, row), 12);
  // A blank row separates the message from the question, which is white again: the light red must
  // not spread to the dialogue.
  EXPECT_EQ(Trimmed(row + 2), "Caractéristique de la machine menante");
  EXPECT_EQ(Colour(1, row + 2), 15);
}

TEST_F(PowerEntryTest, QualityIsRoundedToAWholeGrade) {
  const struct {
    const char* typed;
    // The whole grade expected. The limits 5 to 8 apply after rounding, so 4.5 passes as 5 and
    // 8.49 as 8, while the refusal test has 4.4 and 8.5 turned down.
    int Q;
  } cases[] = {{"7.6", 8}, {"7.4", 7}, {"4.5", 5}, {"8.49", 8}};
  for (const auto& c : cases) {
    // The previous round saved its own grade, so each one starts from the fixture again.
    WriteBytes("pui.don", Fixture("pui_analyser.don"));
    std::vector<std::string> pass = DefaultPass();
    pass[kQ] = c.typed;
    Run(pass);
    EXPECT_EQ(g_.Q, c.Q) << c.typed;
    // The grade is saved as a plain integer alone on its line, unlike the numbers in exponent
    // form.
    EXPECT_NE(ReadBytes("pui.don").find("\r\n" + std::to_string(c.Q) + "\r\n"), std::string::npos);
  }
}

// A value out of range in pui.don stops the road before the first question: the error box
// names the line and the value, and the file stays as it is for the user to mend.
TEST_F(PowerEntryTest, FileValueOutOfRangeIsRefusedBeforeAnyQuestion) {
  std::string pui = Fixture("pui_analyser.don");
  // The replacement is also 17 characters long, so only the hardness changes and the line number
  // in the message stays 14.
  pui.replace(pui.find(" 2.7000000000E+02"), 17, " 5.0000000000E+00");
  WriteBytes("pui.don", pui);
  Keys(KeysOf(DefaultPass()));
  try {
    PowerEntry(g_, toolkit::Program::Analyser);
    // Reached only if nothing was thrown; without it an accepted value would let the test go on.
    ADD_FAILURE() << "a hardness of 5 HB accepted";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(platform::Utf8FromCp437(error.reason()),
              "ligne 14, valeur 5.0000000000E+00 : La dureté Brinell doit être entre 130 et 650");
  }
  // Together with the untouched file this shows that the values are checked on loading, before the
  // first screen.
  EXPECT_EQ(Trimmed(2), "") << "nothing asked";
  EXPECT_EQ(ReadBytes("pui.don"), pui);
}

TEST_F(PowerEntryTest, Visc40IsAskedOnlyWhenVisc50IsZero) {
  std::vector<std::string> pass = DefaultPass();
  // The zero brings up the second question, which the 100 answers.
  pass[kVisc50] = "0\r100";
  Run(pass);
  EXPECT_TRUE(
      Logged("Viscosité à 50°C en cSt (sinon 0) : (68.00): 0\n"
             "Viscosité à 40°C en cSt (sinon 0) : (0.00): 100\n"));
  EXPECT_EQ(g_.visc40, 100);

  // A value left over in the record: giving the viscosity at 50°C has to clear it. The run before
  // saved a zero for that viscosity, so 68 must be typed this time.
  g_.visc40 = 100;
  pass[kVisc50] = "68";
  Run(pass);
  EXPECT_EQ(g_.visc40, 0);
}

TEST_F(PowerEntryTest, SteelOrToothTypeOutsideTheListRepeatsTheWholeQuestion) {
  std::vector<std::string> pass = DefaultPass();
  // A choice off the list, then an empty answer, then a valid one. Neither of the first two is
  // accepted, so the list is logged three times.
  pass[kSteel] = "4\r\r2";
  pass[kTooth] = "3\r1";
  Run(pass);
  const std::string steel =
      "Type d'acier:\n     1: Acier à trempe totale\n     2: Acier de cémentation\n"
      "     3: Acier de nitruration\n                      choix:";
  EXPECT_TRUE(Logged(steel + " 4\n" + steel + "\n" + steel + " 2\n\nType de denture:"));
  const std::string tooth =
      "Type de denture:\n     1: Sans ajustement\n     2: Avec ajustement\n"
      "                      choix:";
  EXPECT_TRUE(Logged(tooth + " 3\n" + tooth));
  EXPECT_EQ(g_.typeacier, '2');
  EXPECT_EQ(g_.typedenture, '1');
}

TEST_F(PowerEntryTest, ConfirmationNStartsAgainWithTheMaterialsList) {
  std::vector<std::string> pass = DefaultPass();
  pass[kConfirm] = "N";
  Keys(KeysOf(pass));
  // After the N the keys are used up, so the next pass stops at its first question and the screen
  // shows where it began.
  EXPECT_THROW(PowerEntry(g_, toolkit::Program::Analyser), platform::InputEnded);
  EXPECT_EQ(Trimmed(2), "Liste des matériaux");
  EXPECT_EQ(Trimmed(RowStarting("Liste des matériaux") + 3), "Matériau du pignon (0 sinon) (16):");
  EXPECT_EQ(ReadBytes("pui.don"), Fixture("pui_analyser.don")) << "not written yet";

  pass[kMat1] = "5";
  pass[kConfirm] = "o";
  Keys(KeysOf(pass));
  // The whole pass is played again up to the o, and only then is the file written. Material 5
  // gives 53, the third number of its row.
  PowerEntry(g_, toolkit::Program::Analyser);
  EXPECT_EQ(g_.sigHlim1, 53);
  EXPECT_EQ(ReadBytes("pui.don").substr(0, 19), " 5.0000000000E+00\r\n");
}

// Each refused answer is followed by Enter, or for a machine class by a valid class: the
// pass must end as if the refused answer had never been typed.
TEST_F(PowerEntryTest, ValuesOutsideTheTablesAndRulesAreRefusedWhereTyped) {
  const struct {
    Answer at;
    // Typed in place of the default answer, with a last Enter added by KeysOf. Limits hold for the
    // number as typed: 0.4 and 32.5 are refused as material indices, not cut to 0 and 32. The 400
    // nines exceed the range of a double and get their own message.
    std::string answer;
    const char* message;
  } cases[] = {
      {kMat1, "33\r", "Indice de matériau : 0, ou une ligne de 1 à 32"},
      {kMat1, "-1\r", "Indice de matériau : 0, ou une ligne de 1 à 32"},
      {kMat2, "0.4\r", "Indice de matériau : 0, ou une ligne de 1 à 32"},
      {kMat2, "32.5\r", "Indice de matériau : 0, ou une ligne de 1 à 32"},
      {kH, "0\r", "La durée de vie doit être positive et au plus 10000000 h"},
      {kRtm, "40\r", "La rugosité doit être entre 0 et 40 (exclu)"},
      {kRtm, "-1\r", "La rugosité doit être entre 0 et 40 (exclu)"},
      {kQ, "4.4\r", "La qualité d'usinage doit être entre 5 et 8"},
      {kQ, "8.5\r", "La qualité d'usinage doit être entre 5 et 8"},
      {kQ, "263\r", "La qualité d'usinage doit être entre 5 et 8"},
      {kVisc50, "-1\r", "La viscosité doit être entre 0 et 10000 cSt"},
      {kVisc50, "10001\r", "La viscosité doit être entre 0 et 10000 cSt"},
      {kPtrans, "0\r", "La puissance doit être positive et au plus 1000000 KW"},
      {kPtrans, "-10\r", "La puissance doit être positive et au plus 1000000 KW"},
      {kPtrans, "1000001\r", "La puissance doit être positive et au plus 1000000 KW"},
      {kCsecu, "0\r", "Le coefficient de sécurité doit être positif et au plus 100"},
      {kCsecu, "-1.5\r", "Le coefficient de sécurité doit être positif et au plus 100"},
      {kK, "0\r", "Le coefficient de largeur doit être positif et au plus 100"},
      {kH, "10000001\r", "La durée de vie doit être positive et au plus 10000000 h"},
      {kHBroue, "5\r", "La dureté Brinell doit être entre 130 et 650"},
      {kHBroue, "129.9\r", "La dureté Brinell doit être entre 130 et 650"},
      {kHBroue, "651\r", "La dureté Brinell doit être entre 130 et 650"},
      {kFiab, "1\r", "La fiabilité doit être 0.0001, 0.001, 0.01 ou 0.1"},
      {kFiab, "0.05\r", "La fiabilité doit être 0.0001, 0.001, 0.01 ou 0.1"},
      {kFiab, "0\r", "La fiabilité doit être 0.0001, 0.001, 0.01 ou 0.1"},
      {kFiab, "-0.01\r", "La fiabilité doit être 0.0001, 0.001, 0.01 ou 0.1"},
      {kMenante, std::string(400, '9') + "\r2", "Nombre trop grand"},
      {kMenante, "deux\r2", "Ce n'est pas un nombre"},
      {kMenante, "4\r2", "Choix : 1, 2 ou 3"},
      {kMenee, "2.5\r3", "Choix : 1, 2 ou 3"},
      {kMenee, "0\r3", "Choix : 1, 2 ou 3"},
  };
  for (const auto& c : cases) {
    WriteBytes("pui.don", Fixture("pui_analyser.don"));
    std::vector<std::string> pass = DefaultPass();
    pass[c.at] = c.answer;
    GearData fresh;
    // A new record for each case, so that a value left by the one before cannot make a check pass.
    g_ = fresh;
    Run(pass);
    EXPECT_GT(LoggedRowsWith(c.message), 0) << c.answer;
    // The refused value must leave no trace: the file ends as the default pass would write it.
    EXPECT_EQ(ReadBytes("pui.don"), Fixture("pui_analyser.don")) << c.answer;
    EXPECT_EQ(g_.Ka, 1.85) << c.answer;
  }
}

// Escape at any prompt leaves the dialogue with pui.don as it was, whatever was typed
// before; in the pager of the machine classes too.
TEST_F(PowerEntryTest, EscapeAtAnyPromptLeavesTheFileAsItWas) {
  const std::string pui = Fixture("pui_analyser.don");
  for (int at = kMat1; at <= kConfirm; ++at) {
    std::vector<std::string> pass = DefaultPass();
    // A changed value typed early on: for every later prompt this would show in the file if
    // anything were saved on the way.
    pass[kPtrans] = "12";
    pass.resize(static_cast<std::size_t>(at) + 1);
    // The 3 is typed and not entered, so Escape is tried with an answer half written, also at the
    // prompts that take no number.
    pass.back() = "3\x1b";
    std::string keys = KeysOf(pass);
    keys.pop_back();  // no Enter after the Escape
    Keys(keys);
    EXPECT_THROW(PowerEntry(g_, toolkit::Program::Analyser), toolkit::DialogueLeft) << at;
    EXPECT_EQ(ReadBytes("pui.don"), pui) << at;
  }
  std::string classes;
  // Thirty lines are more than the 25 rows of the screen, so the list has to stop and wait for a
  // key.
  for (int line = 1; line <= 30; ++line) classes += "Classe " + std::to_string(line) + "\r\n";
  WriteBytes("machine.don", classes);
  std::vector<std::string> pass = DefaultPass();
  // Keeps the answers up to the tooth type, so the Escape meets the pager and not the machine
  // question after it.
  pass.resize(kMenante);
  Keys(KeysOf(pass) + "\x1b");
  EXPECT_THROW(PowerEntry(g_, toolkit::Program::Analyser), toolkit::DialogueLeft);
  EXPECT_TRUE(Logged("Classe 1\n")) << "the pager was showing";
  EXPECT_EQ(LoggedRowsWith("Caractéristique de la machine menante"), 0);
  EXPECT_EQ(ReadBytes("pui.don"), pui);
}

// The accepted edges of the ranges, typed and read from pui.don: each value is kept in the
// record and written back as it came. Line numbers count from 0; the third line holds three
// numbers, so HBroue is the fourteenth line.
TEST_F(PowerEntryTest, AcceptedEdgesAreKeptTypedAndReadFromTheFile) {
  const struct {
    Answer at;
    const char* typed;
    std::size_t line;
    // A pointer to the member, so that one loop can check different fields of the record.
    double GearData::*field;
    double value;
    const char* saved;
  } cases[] = {
      {kHBroue, "600", 13, &GearData::HBroue, 600, " 6.0000000000E+02"},
      {kHBroue, "650", 13, &GearData::HBroue, 650, " 6.5000000000E+02"},
      {kFiab, "0.1", 14, &GearData::Fiab, 0.1, " 1.0000000000E-01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::vector<std::string> lines;
    const std::string fixture = Fixture("pui_analyser.don");
    // Splits the fixture at CR LF and drops the separators; every line, the last included, has to
    // end with one. They are put back when the expected file is joined.
    for (std::size_t start = 0; start < fixture.size();) {
      const std::size_t end = fixture.find("\r\n", start);
      lines.push_back(fixture.substr(start, end - start));
      start = end + 2;
    }
    ASSERT_GT(lines.size(), c.line);

    WriteBytes("pui.don", fixture);
    std::vector<std::string> pass = DefaultPass();
    pass[c.at] = c.typed;
    g_ = GearData{};
    Run(pass);
    EXPECT_EQ(g_.*c.field, c.value) << "typed";
    std::vector<std::string> edited = lines;
    // Only this line may differ from the fixture, so a change to any other value fails the
    // comparison.
    edited[c.line] = c.saved;
    std::string file;
    for (const std::string& line : edited) file += line + "\r\n";
    EXPECT_EQ(ReadBytes("pui.don"), file) << "typed";

    WriteBytes("pui.don", file);
    // An empty record again, so the value can come only from the file, whose edge the default pass
    // then accepts with Enter.
    g_ = GearData{};
    Run(DefaultPass());
    EXPECT_EQ(g_.*c.field, c.value) << "read";
    EXPECT_EQ(ReadBytes("pui.don"), file) << "read";
  }
}

}  // namespace
}  // namespace gear
