// The geometry dialogue of both programs through the scripted console.
#include "gear/ui/geometry_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "tests/gear/entry_dialogue.h"
#include "toolkit/dialogue_exit.h"

namespace gear {
namespace {

using testing::KeysOf;
using testing::ReadBytes;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

// geo.don of the tests: 20/50 teeth, shifts 0.25 and 0.1 (unlike the proposal 0.438 and
// -0.094), module 3, 20 degrees, spur, K 10, N1 1500.
constexpr const char* kGeoFile = "20 50 0.25 0.1 3 20 0 10 1500\n";

// The same values as the dialogue writes them back.
constexpr const char* kSavedGeoFile =
    " 2.0000000000E+01\r\n 5.0000000000E+01\r\n 2.5000000000E-01\r\n 1.0000000000E-01\r\n"
    " 3.0000000000E+00\r\n 2.0000000000E+01\r\n 0.0000000000E+00\r\n 1.0000000000E+01\r\n"
    " 1.5000000000E+03\r\n";

// Answers of one analyser pass, in the order asked.
enum Answer { kZ1, kZ2, kU, kMno, kAlpha, kBeta, kEntraxe, kWait, kX1, kX2, kK, kN1, kConfirm };

std::vector<std::string> DefaultPass() {
  return {"", "", "", "", "", "", "106", "", "", "", "", "", "o"};
}

class GeometryEntryTest : public testing::EntryDialogue {
 protected:
  void SetUp() override {
    EntryDialogue::SetUp();
    WriteBytes("geo.don", kGeoFile);
  }
  GearData g_;
};

TEST_F(GeometryEntryTest, DefaultsKeptWithEnterProposalShownButNotStored) {
  Keys(KeysOf(DefaultPass()));
  GeometryEntry(g_, toolkit::Program::Analyser);
  EXPECT_EQ(Rows(1, 20), (Lines{"",
                                "Nombre de dents du pignon : Z1= ( 20):",
                                "Nombre de dents de la roue : Z2= ( 50):",
                                "",
                                "Rapport de réduction: u= (2.50000):",
                                "Module réel en mm :  (3.0000):",
                                "Angle de pression réel en degré : (20.0000):",
                                "Angle d'inclinaison en degré : (0.0000):",
                                "Attention, se référer au manuel pour répondre à cette question",
                                "Entraxe à atteindre en mm (> mno*(z1+z2)/2 = 105.000): 106",
                                "Somme des déports x1+x2=0.345",
                                "TELIMOR propose x1=0.438",
                                "                x2=-0.094",
                                "",
                                "Déports en mm : x1= (0.250):",
                                "                x2= (0.100):",
                                "Coefficient de largeur : K= (10):",
                                "Vitesse de rotation du pignon en tr/mn : N1= (1500.0000):",
                                "",
                                "Confirmation (Oui,Non): o"}));
  EXPECT_EQ(Colour(1, 20), 12) << "confirmation in light red";
  EXPECT_EQ(Colour(25, 20), 15) << "answer in white";
  EXPECT_EQ(g_.x1, 0.25);
  EXPECT_EQ(g_.x2, 0.1);
  EXPECT_EQ(g_.u, 2.5);
  EXPECT_EQ(ReadBytes("geo.don"), kSavedGeoFile);
}

TEST_F(GeometryEntryTest, PinionWithMoreTeethIsExchangedAndAskedAgain) {
  Keys("40\r20\r\r\r");
  EXPECT_THROW(GeometryEntry(g_, toolkit::Program::Analyser), platform::InputEnded);
  EXPECT_EQ(
      Rows(2, 7),
      (Lines{"Nombre de dents du pignon : Z1= ( 20): 40",
             "Nombre de dents de la roue : Z2= ( 50): 20", "Attention !!  u=z2/z1 et z2>z1",
             "Nombre de dents du pignon : Z1= ( 20):", "Nombre de dents de la roue : Z2= ( 40):",
             "Rapport de réduction: u= (2.00000):"}));
  EXPECT_EQ(g_.Z1, 20);
  EXPECT_EQ(g_.Z2, 40);
  EXPECT_EQ(g_.u, 2);
}

// A pair typed reversed again after the exchange is exchanged again, and u is the ratio of
// the teeth kept at the end: the second pair 50/30 gives u = 5/3, whose shown value typed
// back is that ratio.
TEST_F(GeometryEntryTest, RatioFollowsTheTeethAfterEveryExchange) {
  Keys("40\r20\r50\r30\r\r\r1.66667\r");
  EXPECT_THROW(GeometryEntry(g_, toolkit::Program::Analyser), platform::InputEnded);
  EXPECT_TRUE(
      Logged("Nombre de dents de la roue : Z2= ( 40): 30\n"
             "Attention !!  u=z2/z1 et z2>z1\n"
             "Nombre de dents du pignon : Z1= ( 30):\n"
             "Nombre de dents de la roue : Z2= ( 50):\n"
             "Rapport de réduction: u= (1.66667): 1.66667\n"
             "Module réel en mm :  (3.0000):"));
  EXPECT_EQ(g_.Z1, 30);
  EXPECT_EQ(g_.Z2, 50);
  EXPECT_EQ(g_.u, 50.0 / 30);
}

TEST_F(GeometryEntryTest, CentreDistanceNotAboveTheReferenceOrNotANumberIsAskedAgain) {
  Keys("\r\r\r\r\r\r105\rabc\r106\r");
  EXPECT_THROW(GeometryEntry(g_, toolkit::Program::Analyser), platform::InputEnded);
  const std::string note = "Attention, se référer au manuel pour répondre à cette question";
  const std::string prompt = "Entraxe à atteindre en mm (> mno*(z1+z2)/2 = 105.000): ";
  EXPECT_EQ(Rows(9, 19),
            (Lines{note, prompt + "105", "L'entraxe doit dépasser mno*(z1+z2)/2 = 105.000 mm", note,
                   prompt + "abc", "Ce n'est pas un nombre", note, prompt + "106",
                   "Somme des déports x1+x2=0.345", "TELIMOR propose x1=0.438",
                   "                x2=-0.094"}));
  EXPECT_EQ(Colour(1, 11), 12);
  EXPECT_EQ(Colour(1, 12), 15);
}

// At 30 degrees of helix the base circles of 20/50 teeth, module 3, reach 111.77 mm: 108
// passes the reference test (105) but leaves no working angle.
TEST_F(GeometryEntryTest, CentreDistanceThatOverlapsTheBaseCirclesIsRefused) {
  Keys("\r\r\r\r\r30\r108\r115\r");
  EXPECT_THROW(GeometryEntry(g_, toolkit::Program::Analyser), platform::InputEnded);
  const int refusal = RowStarting("Entraxe trop petit : les cercles de base se chevauchent");
  ASSERT_NE(refusal, 0);
  EXPECT_EQ(Colour(1, refusal), 12);
  EXPECT_TRUE(Trimmed(refusal - 1).ends_with("= 105.000): 108"));
  EXPECT_TRUE(Trimmed(refusal + 2).ends_with("= 105.000): 115"));
  EXPECT_TRUE(Trimmed(refusal + 3).starts_with("Somme des déports x1+x2="));
}

// Past twice the reference centre distance (a0 = 105 mm) the proposal loses its meaning,
// and a number no real can hold is not taken for a word.
TEST_F(GeometryEntryTest, CentreDistanceTooLargeIsRefusedWithTheLargestAccepted) {
  Keys("\r\r\r\r\r\r1" + std::string(41, '0') + "\r" + std::string(320, '9') + "\r210\r");
  EXPECT_THROW(GeometryEntry(g_, toolkit::Program::Analyser), platform::InputEnded);
  const int refusal = RowStarting("Entraxe trop grand : au plus 210.000 mm");
  ASSERT_NE(refusal, 0);
  EXPECT_EQ(Colour(1, refusal), 12);
  const int too_large = RowStarting("Nombre trop grand");
  ASSERT_GT(too_large, refusal);
  EXPECT_EQ(Colour(1, too_large), 12);
  EXPECT_TRUE(Trimmed(too_large + 2).ends_with("= 105.000): 210"));
  EXPECT_TRUE(Trimmed(too_large + 3).starts_with("Somme des déports x1+x2="));
  EXPECT_FALSE(Logged("nan"));
}

TEST_F(GeometryEntryTest, OnlyOAndCapitalOEndTheDialogue) {
  const struct {
    const char* answer;
    bool ends;
  } cases[] = {{"o", true}, {"O", true}, {"n", false}, {"", false}, {"x", false}};
  for (const auto& c : cases) {
    WriteBytes("geo.don", kGeoFile);
    // First pass types 21 teeth, a second pass 22; entraxe 110 suits both.
    std::vector<std::string> first = DefaultPass();
    first[kZ1] = "21";
    first[kEntraxe] = "110";
    first[kConfirm] = c.answer;
    std::vector<std::string> second = first;
    second[kZ1] = "22";
    second[kConfirm] = "o";
    platform::Scr().Reset();
    platform::SetAttr(0x1F);
    Keys(KeysOf(first) + (c.ends ? "" : KeysOf(second)));
    GearData g;
    GeometryEntry(g, toolkit::Program::Analyser);
    EXPECT_EQ(g.Z1, c.ends ? 21 : 22) << '"' << c.answer << '"';
    EXPECT_EQ(ReadBytes("geo.don").substr(0, 19),
              c.ends ? " 2.1000000000E+01\r\n" : " 2.2000000000E+01\r\n");
    if (!c.ends) {
      const std::string confirmation =
          std::string("Confirmation (Oui,Non):") + (*c.answer ? " " : "") + c.answer;
      EXPECT_TRUE(Logged(confirmation + "\n\nNombre de dents du pignon : Z1= ( 21): 22"))
          << "the next pass starts with the values just typed";
    }
  }
}

TEST_F(GeometryEntryTest, FileIsWrittenOnlyAfterConfirmation) {
  std::vector<std::string> pass = DefaultPass();
  pass[kZ1] = "21";
  pass[kEntraxe] = "110";
  pass[kConfirm] = "n";
  Keys(KeysOf(pass));
  EXPECT_THROW(GeometryEntry(g_, toolkit::Program::Analyser), platform::InputEnded);
  EXPECT_EQ(ReadBytes("geo.don"), kGeoFile);
}

// A value refused where it is typed is asked again; Enter then keeps the previous value.
// The upper bounds keep the result pages on their lines.
TEST_F(GeometryEntryTest, FieldsThatMakeTheGeometryMeaninglessAreRefusedWhereTyped) {
  const std::string teeth = "Le nombre de dents doit être entre 1 et 1000";
  const std::string whole = "Le nombre de dents est un nombre entier";
  const std::string ratio = "Le rapport u vaut Z2/Z1 = 2.50000";
  const std::string module = "Le module doit être positif et au plus 100 mm";
  const std::string shift = "Le déport doit être entre -0.5 et 1";
  const std::string alpha = "L'angle de pression doit être entre 10 et 30 degrés";
  const std::string beta = "L'angle d'inclinaison doit être entre 0 et 45 degrés";
  const std::string width = "Le coefficient de largeur doit être positif et au plus 100";
  const std::string speed = "La vitesse de rotation doit être positive et au plus 1000000 tr/mn";
  const std::string many_digits = "1" + std::string(40, '0');
  const struct {
    Answer at;
    std::string typed;
    std::string message;
  } cases[] = {
      {kZ1, "0", teeth},         {kZ1, "0.9", teeth},      {kZ1, "1001", teeth},
      {kZ1, many_digits, teeth}, {kZ2, "-50", teeth},      {kZ1, "12.5", whole},
      {kZ2, "50.01", whole},     {kU, "0.9", ratio},       {kU, "2.50001", ratio},
      {kMno, "0", module},       {kMno, "100.01", module}, {kAlpha, "9.99", alpha},
      {kAlpha, "30.01", alpha},  {kAlpha, "45", alpha},    {kBeta, "45.01", beta},
      {kBeta, "89", beta},       {kBeta, "-10", beta},     {kX1, "-0.51", shift},
      {kX2, "-1", shift},        {kX2, "1.01", shift},     {kK, "0", width},
      {kK, "-10", width},        {kK, "101", width},       {kN1, "0", speed},
      {kN1, "1000001", speed},
  };
  for (const auto& c : cases) {
    WriteBytes("geo.don", kGeoFile);
    std::vector<std::string> pass = DefaultPass();
    pass[c.at] = c.typed + "\r";
    platform::Scr().Reset();
    platform::SetAttr(0x1F);
    Keys(KeysOf(pass));
    GearData g;
    GeometryEntry(g, toolkit::Program::Analyser);
    const int refusal = RowStarting(c.message);
    ASSERT_NE(refusal, 0) << c.typed;
    // The echo of a long number wraps at the window's edge.
    const int question = refusal - 1 - (c.typed.size() > 30 ? 1 : 0);
    EXPECT_NE(Trimmed(question).find("): " + c.typed.substr(0, 20)), std::string::npos) << c.typed;
    EXPECT_EQ(Trimmed(refusal + 1).substr(0, 12), Trimmed(question).substr(0, 12))
        << "the same question again";
    EXPECT_EQ(Colour(1, refusal), 12);
    EXPECT_EQ(Colour(1, refusal + 1), 15);
    EXPECT_EQ(ReadBytes("geo.don"), kSavedGeoFile) << c.typed;
  }
}

// A value out of range in geo.don, or a tooth count that is not whole, is refused before the
// dialogue, naming its line, and the file is left for the user to mend.
TEST_F(GeometryEntryTest, FileValueOutOfRangeIsRefusedWithItsLine) {
  const struct {
    std::string file, reason;
  } cases[] = {
      {"20\r\n50\r\n0.25\r\n0.1\r\n3\r\n45\r\n0\r\n10\r\n1500\r\n",
       "ligne 6, valeur 45 : L'angle de pression doit être entre 10 et 30 degrés"},
      {"12.5\r\n50\r\n0.25\r\n0.1\r\n3\r\n20\r\n0\r\n10\r\n1500\r\n",
       "ligne 1, valeur 12.5 : Le nombre de dents est un nombre entier"},
      {"20\r\n 5.0500000000E+01\r\n0.25\r\n0.1\r\n3\r\n20\r\n0\r\n10\r\n1500\r\n",
       "ligne 2, valeur 5.0500000000E+01 : Le nombre de dents est un nombre entier"},
  };
  for (const auto& c : cases) {
    WriteBytes("geo.don", c.file);
    Keys(KeysOf(DefaultPass()));
    try {
      GeometryEntry(g_, toolkit::Program::Analyser);
      ADD_FAILURE() << "accepted: " << c.reason;
    } catch (const platform::FileError& error) {
      EXPECT_EQ(error.file(), "geo.don");
      EXPECT_EQ(platform::Utf8FromCp437(error.reason()), c.reason);
    }
    EXPECT_EQ(ReadBytes("geo.don"), c.file);
  }
}

// Shifts of -0.5 each on a 7/7 pair are accepted one by one, but together they leave no
// working angle: only sums above -inv(20 deg) 14 / (2 tan 20 deg) = -0.2866 (by hand) have
// one. The refusal comes as soon as both are typed, and the shifts alone are asked again.
TEST_F(GeometryEntryTest, ShiftsWithoutWorkingAngleAreAskedAgainAtOnce) {
  std::vector<std::string> pass = DefaultPass();
  pass[kZ1] = "7";
  pass[kZ2] = "7";
  pass[kEntraxe] = "21.5";
  pass[kX1] = "-0.5";
  pass[kX2] = "-0.5\r-0.15\r-0.136";  // the refused pair, then one just above the sum named
  Keys(KeysOf(pass));
  GeometryEntry(g_, toolkit::Program::Analyser);
  EXPECT_TRUE(
      Logged("                x2= (0.100): -0.5\n"
             "Pas d'angle de fonctionnement pour x1+x2=-1.000 : il faut x1+x2 ≥ -0.286\n"
             "Déports en mm : x1= (-0.500): -0.15\n"
             "                x2= (-0.500): -0.136\n"
             "Coefficient de largeur : K= (10):"));
  EXPECT_DOUBLE_EQ(g_.x1, -0.15);
  EXPECT_DOUBLE_EQ(g_.x2, -0.136);
}

// The optimiser asks the shifts before the module and the angles: they are checked with the
// values the pass holds then (12 teeth, u = 1, 20 degrees: the sum must exceed -0.4914).
TEST_F(GeometryEntryTest, OptimiserShiftsWithoutWorkingAngleAreAskedAgain) {
  WriteBytes("geo.don", "12 1 -0.5 -0.5 3 20 0 10 1500\n");
  Keys("\r\r\r\r-0.25\r-0.24\r\r\r\r\r\ro\r");
  GeometryEntry(g_, toolkit::Program::Optimiser);
  EXPECT_TRUE(
      Logged("                x2= (-0.5000):\n"
             "Pas d'angle de fonctionnement pour x1+x2=-1.000 : il faut x1+x2 ≥ -0.491\n"
             "Déports en mm : x1= (-0.5000): -0.25\n"));
  EXPECT_DOUBLE_EQ(g_.x1, -0.25);
  EXPECT_DOUBLE_EQ(g_.x2, -0.24);
}

// The largest shift accepted, typed and read from geo.don, for either gear: kept in the
// record and written back.
TEST_F(GeometryEntryTest, LargestShiftIsKeptTypedAndReadFromTheFile) {
  const struct {
    Answer at;
    double GearData::*field;
    const char* file;
    std::size_t saved_at;
  } cases[] = {
      {kX1, &GearData::x1, "20 50 1 0.1 3 20 0 10 1500\n", 38},
      {kX2, &GearData::x2, "20 50 0.25 1 3 20 0 10 1500\n", 57},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    WriteBytes("geo.don", kGeoFile);
    std::vector<std::string> pass = DefaultPass();
    pass[c.at] = "1";
    Keys(KeysOf(pass));
    GearData typed;
    GeometryEntry(typed, toolkit::Program::Analyser);
    EXPECT_EQ(typed.*c.field, 1);
    const std::string saved = ReadBytes("geo.don");
    EXPECT_EQ(saved.substr(c.saved_at, 19), " 1.0000000000E+00\r\n");

    WriteBytes("geo.don", c.file);
    Keys(KeysOf(DefaultPass()));
    GearData read;
    GeometryEntry(read, toolkit::Program::Analyser);
    EXPECT_EQ(read.*c.field, 1);
    EXPECT_EQ(ReadBytes("geo.don"), saved);
  }
}

// Escape at any prompt leaves the dialogue: geo.don keeps its bytes and nothing typed
// before it is kept in the file.
TEST_F(GeometryEntryTest, EscapeAtAnyPromptLeavesTheFileAsItWas) {
  for (int at = kZ1; at <= kConfirm; ++at) {
    std::vector<std::string> pass = DefaultPass();
    pass[kZ1] = "21";
    pass.resize(static_cast<std::size_t>(at) + 1);
    pass.back() = "1\x1b";
    platform::Scr().Reset();
    std::string keys = KeysOf(pass);
    keys.pop_back();  // no Enter after the Escape
    Keys(keys);
    GearData g;
    EXPECT_THROW(GeometryEntry(g, toolkit::Program::Analyser), toolkit::DialogueLeft) << at;
    EXPECT_EQ(ReadBytes("geo.don"), kGeoFile) << at;
  }
}

TEST_F(GeometryEntryTest, OptimiserFormAsksRatioAndFourDecimalShiftsOnly) {
  WriteBytes("geo.don", "20 2.5 0.25 0.1 3 20 0 10 1500\n");
  Keys("\r\r\r\r\r\r\r\r\ro\r");
  GeometryEntry(g_, toolkit::Program::Optimiser);
  EXPECT_EQ(
      Rows(1, 13),
      (Lines{"", "Nombre de dents du pignon : Z1= ( 20):", "Rapport de réduction: u= (2.50000):",
             "Déports en mm : x1= (0.2500):", "                x2= (0.1000):",
             "Module réel en mm :  (3.0000):", "Angle de pression réel en degré : (20.0000):",
             "Angle d'inclinaison en degré : (0.0000):", "Coefficient de largeur : K= (10):",
             "Vitesse de rotation du pignon en tr/mn : N1= (1500.0000):", "",
             "Confirmation (Oui,Non): o", ""}));
  EXPECT_EQ(g_.Z2, 0) << "Z2 is the geometry calculation's to derive";
  const std::string saved = ReadBytes("geo.don");
  EXPECT_EQ(saved.substr(19, 19), " 2.5000000000E+00\r\n");
  EXPECT_EQ(saved.substr(38, 38), " 2.5000000000E-01\r\n 1.0000000000E-01\r\n");
}

}  // namespace
}  // namespace gear
