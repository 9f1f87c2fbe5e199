// geo.don and pui.don: byte layout of the written files and reading them back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gear/calc/geo_file.h"
#include "gear/calc/pui_file.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "tests/gear/entry_dialogue.h"
#include "tests/gear/gear_pair.h"

namespace gear {
namespace {

using testing::Fixture;
using testing::ReadBytes;
using testing::WriteBytes;

// Serves both directions: the save tests compare its output with the fixtures, and the load tests
// compare the fixtures' numbers with it. Changing a number here means changing the fixture files
// too. The fields not set here, such as alpha, beta, K and N1, stay as testing::Pair returns them.
GearData PowerPair() {
  GearData g = testing::Pair({.Z1 = 20, .Z2 = 50, .x1 = 0.438, .x2 = -0.094, .mno = 3});
  g.indicechlim1 = 16;
  g.indicechlim2 = 15;
  g.Ptrans = 10;
  g.Csecu = 1.5;
  g.H = 20000;
  g.Rtm = 0;
  g.HBroue = 270;
  g.Fiab = 0.01;
  g.Q = 7;
  g.visc50 = 68;
  g.visc40 = 0;
  return g;
}

// GoogleTest builds a new fixture object for each test, so dir_ is made anew each time. The
// missing-file test relies on this, as it expects to find no geo.don.
class EntryFiles : public ::testing::Test {
 protected:
  testing::WorkDir dir_;
};

TEST_F(EntryFiles, SavedGeoFileHasOneExponentNumberPerDosLine) {
  const struct {
    gear::CalcVariant program;
    const char* fixture;
  } cases[] = {{gear::CalcVariant::Analyser, "geo_analyser.don"},
               {gear::CalcVariant::Optimiser, "geo_optimiser.don"}};
  // Whole files are compared byte for byte, so line ends, leading blanks and exponent digits all
  // count.
  for (const auto& c : cases) {
    SaveGeoFile(PowerPair(), c.program);
    EXPECT_EQ(ReadBytes("geo.don"), Fixture(c.fixture)) << c.fixture;
  }
}

TEST_F(EntryFiles, GeoFileReadsBackInEitherLayout) {
  WriteBytes("geo.don", Fixture("geo_analyser.don"));
  GearData g;
  LoadGeoFile(g, gear::CalcVariant::Analyser);
  // Exact equality works for 0.438 and -0.094 because the decimal text in the file reads as the
  // same double as the literal.
  const GearData want = PowerPair();
  EXPECT_EQ(g.Z1, 20);
  EXPECT_EQ(g.Z2, 50);
  EXPECT_EQ(g.x1, want.x1);
  EXPECT_EQ(g.x2, want.x2);
  EXPECT_EQ(g.mno, 3);
  EXPECT_EQ(g.alpha, 20);
  EXPECT_EQ(g.beta, 0);
  EXPECT_EQ(g.K, 10);
  EXPECT_EQ(g.N1, 1500);
  EXPECT_EQ(g.u, 0) << "the analyser's file holds no ratio";

  // The optimiser reads the second number as u: the two programs' files differ there.
  GearData optimiser;
  // Nothing in the file tells which program wrote it. The second number, 50, goes into u, and Z2
  // keeps the 0 of a new record.
  LoadGeoFile(optimiser, gear::CalcVariant::Optimiser);
  EXPECT_EQ(optimiser.u, 50);
  EXPECT_EQ(optimiser.Z2, 0);

  // Any layout with Unix line ends.
  WriteBytes("geo.don", "17 51\t0.5 -0.2\n2 20 15 12\n900");
  // Tabs, blanks and line feeds all separate numbers, and the last one, 900, ends with the file.
  // The record is reused, so the values checked below differ from those of the first load.
  LoadGeoFile(g, gear::CalcVariant::Analyser);
  EXPECT_EQ(g.Z2, 51);
  EXPECT_EQ(g.x2, -0.2);
  EXPECT_EQ(g.K, 12);
  EXPECT_EQ(g.N1, 900);
}

TEST_F(EntryFiles, GeoFileMissingOrNotNumbersRaisesTheFileError) {
  GearData g;
  // Caught by hand rather than with EXPECT_THROW, because the file name carried by the error is
  // checked too.
  try {
    LoadGeoFile(g, gear::CalcVariant::Analyser);
    FAIL() << "no error for a missing file";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.file(), "geo.don");
  }
  WriteBytes("geo.don", "20 cinquante 0.4 0 3 20 0 10 1500\n");
  EXPECT_THROW(LoadGeoFile(g, gear::CalcVariant::Analyser), platform::FileError);
}

// A file cut short, even in the middle of a number, is refused rather than read with zeros;
// so is one of the power-data field lists.
TEST_F(EntryFiles, DataFilesCutShortAreRefused) {
  // The expected reason is kept in UTF-8, while the error carries code page 437, so it is
  // converted before the comparison.
  struct Case {
    const char* file;
    std::string bytes;
    std::function<void(GearData&)> load;
    const char* reason;
  };
  const std::string pui = Fixture("pui_analyser.don");
  // The count in the message includes a number cut short if what is left still reads as one. In
  // the second case 20 and the stump 5.00 make 2 of 9. In the third the cut leaves " 3.00" of mno,
  // the ninth number after the two indices, Ptrans, Csecu, Z1, Z2, x1 and x2.
  const Case cases[] = {
      {"geo.don", "", [](GearData& g) { LoadGeoFile(g, gear::CalcVariant::Analyser); },
       "fichier incomplet : 0 nombres sur 9"},
      {"geo.don", " 2.0000000000E+01\r\n 5.00",
       [](GearData& g) { LoadGeoFile(g, gear::CalcVariant::Optimiser); },
       "fichier incomplet : 2 nombres sur 9"},
      {"pui.don", pui.substr(0, pui.find(" 3.0000000000E+00") + 5),  // inside mno
       [](GearData& g) { LoadPuiFile(g, gear::CalcVariant::Analyser); },
       "fichier incomplet : 9 nombres sur 20"},
  };
  for (const Case& c : cases) {
    // Two cases share geo.don, so the byte count is added to tell them apart in a failure.
    SCOPED_TRACE(c.file + (" " + std::to_string(c.bytes.size())));
    WriteBytes(c.file, c.bytes);
    GearData g;
    try {
      c.load(g);
      // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
      ADD_FAILURE() << "no error";
    } catch (const platform::FileError& error) {
      EXPECT_EQ(error.file(), c.file);
      EXPECT_EQ(platform::Utf8FromCp437(error.reason()), c.reason);
    }
  }
}

TEST_F(EntryFiles, SavedPuiFileHasEighteenLinesWithThreeNumbersOnTheThird) {
  // Seventeen lines of one number and one line of three make the 20 numbers that the loader asks
  // for.
  SavePuiFile(PowerPair(), gear::CalcVariant::Analyser);
  EXPECT_EQ(ReadBytes("pui.don"), Fixture("pui_analyser.don"));

  // The optimiser keeps u in place of Z2, on the fourth line.
  SavePuiFile(PowerPair(), gear::CalcVariant::Optimiser);
  const std::string optimiser = ReadBytes("pui.don");
  const std::string analyser = Fixture("pui_analyser.don");
  // Z2 = 50 is the first number written this way in the file. The pattern is 19 characters long
  // with its line end, hence the line4 + 19 below, which skips the whole line. The ratio put in
  // its place is 50 / 20 = 2.5.
  const std::size_t line4 = analyser.find(" 5.0000000000E+01\r\n");
  ASSERT_NE(line4, std::string::npos);
  EXPECT_EQ(optimiser,
            analyser.substr(0, line4) + " 2.5000000000E+00\r\n" + analyser.substr(line4 + 19));
}

TEST_F(EntryFiles, PuiFileReadsBackEveryNumber) {
  WriteBytes("pui.don", Fixture("pui_analyser.don"));
  GearData g;
  LoadPuiFile(g, gear::CalcVariant::Analyser);
  const GearData w = PowerPair();
  // Listed in file order without Q, which lies between Fiab and visc50 and is checked apart. A
  // reported index of 17 therefore means visc50, the eighteenth number of the file's twenty if Q
  // is left out.
  const double GearData::*fields[] = {&GearData::indicechlim1, &GearData::indicechlim2,
                                      &GearData::Ptrans,       &GearData::Csecu,
                                      &GearData::Z1,           &GearData::Z2,
                                      &GearData::x1,           &GearData::x2,
                                      &GearData::mno,          &GearData::alpha,
                                      &GearData::beta,         &GearData::K,
                                      &GearData::N1,           &GearData::H,
                                      &GearData::Rtm,          &GearData::HBroue,
                                      &GearData::Fiab,         &GearData::visc50,
                                      &GearData::visc40};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    EXPECT_EQ(g.*fields[i], w.*fields[i]) << "field " << i;
  }
  EXPECT_EQ(g.Q, 7);

  GearData optimiser;
  // As with geo.don, the analyser's Z2 is taken as u. The check on visc50 shows that the other
  // numbers still fall into their own fields.
  LoadPuiFile(optimiser, gear::CalcVariant::Optimiser);
  EXPECT_EQ(optimiser.u, 50);
  EXPECT_EQ(optimiser.visc50, 68) << "the numbers after Q stay in step";
}

// Q is read as a number and rounded as when typed; a grade outside the tables, or one that
// is no byte and would narrow to one they hold (263 would be 7), is refused with its line.
TEST_F(EntryFiles, PuiFileQualityIsReadAsANumberAndChecked) {
  const std::string pui = Fixture("pui_analyser.don");
  // The search includes both line ends so that it finds a line holding only 7; adding 2 steps over
  // the first line end to the digit itself. The loop replaces that one character and keeps the
  // rest of the file.
  const std::size_t q = pui.find("\r\n7\r\n") + 2;
  const struct {
    const char* q;
    int grade;  // 0: refused
  } cases[] = {{"7", 7},   {"7.5", 8}, {"7.4", 7}, {"4.4", 0},
               {"255", 0}, {"263", 0}, {"-1", 0},  {"1e300", 0}};
  // 7.5 rounds up to 8 and is accepted, while 4.4 rounds to 4, below the lowest grade, 5. The
  // value 1e300 fits no integer type, so its range has to be settled before any conversion.
  for (const auto& c : cases) {
    WriteBytes("pui.don", pui.substr(0, q) + c.q + pui.substr(q + 1));
    GearData g;
    try {
      LoadPuiFile(g, gear::CalcVariant::Analyser);
      EXPECT_EQ(g.Q, c.grade) << c.q;
      EXPECT_EQ(g.visc50, 68) << c.q;
    } catch (const platform::FileError& error) {
      EXPECT_EQ(c.grade, 0) << c.q;
      EXPECT_EQ(platform::Utf8FromCp437(error.reason()),
                "ligne 16, valeur " + std::string(c.q) +
                    " : La qualité d'usinage doit être entre 5 et 8");
    }
  }
}

}  // namespace
}  // namespace gear
