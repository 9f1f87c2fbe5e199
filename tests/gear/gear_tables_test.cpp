// Material and machine tables: loading, the endurance limits of a material index, Ka.
#include "gear/gear_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/file_error.h"
#include "tests/gear/entry_dialogue.h"

namespace gear {
namespace {

using testing::WriteBytes;

// Row r of the material table holds r1, r2, r3, r4 (row 5: 51 52 53 54), so a value tells
// its own row and column.
std::string MaterialFile(const char* row_end) {
  std::string text;
  for (int row = 1; row <= kMaterialRows; ++row) {
    for (int col = 1; col <= 4; ++col) {
      // The blank before each number keeps the rows apart when row_end is empty; without it 14 and
      // 21 would run together as 1421.
      text += ' ';
      text += std::to_string(row * 10 + col);
    }
    text += row_end;
  }
  return text;
}

// The temporary directory is a member of the base fixture, so it is already current when SetUp
// runs and the relative file names land in it. Both files must be written before the loads.
// Reloading for each test also refills the material table, which a test may clear.
class GearTables : public testing::EntryDialogue {
 protected:
  void SetUp() override {
    EntryDialogue::SetUp();
    WriteBytes("materiau.don", MaterialFile("\r\n"));
    WriteBytes("machine.ini", "1.00 1.25 1.75\r\n1.10 1.50 1.85\r\n1.25 1.60 2.00\r\n");
    LoadMaterialTable();
    LoadMachineTable();
  }
};

TEST_F(GearTables, MaterialTableReadsRowAfterRowInAnyLayout) {
  EXPECT_EQ(Materials()[0][0], 11);
  EXPECT_EQ(Materials()[4][2], 53);
  EXPECT_EQ(Materials()[31][3], 324);
  // A copy, taken before the table is cleared. The clearing proves that the second load filled the
  // table, since leftover values would pass the comparison too.
  const MaterialTable by_rows = Materials();
  WriteBytes("materiau.don", MaterialFile(""));
  Materials() = {};
  LoadMaterialTable();
  EXPECT_EQ(Materials(), by_rows);
}

TEST_F(GearTables, MissingOrMalformedTablesRaiseTheFileError) {
  WriteBytes("machine.ini", "1 1.25 chocs");
  EXPECT_THROW(LoadMachineTable(), platform::FileError);
  std::filesystem::remove("materiau.don");
  EXPECT_THROW(LoadMaterialTable(), platform::FileError);
}

TEST_F(GearTables, TableIndexCopiesItsRowAndLeavesTheTypedLimitAlone) {
  // The index is rounded to the nearest row, halves upwards: 4.5 gives row 5, 4.4 row 4. Row 5
  // then yields 51, 52 and 53, while its 54 must not replace the 7 preset in sigFlim2.
  const struct {
    double index;
    int row;
  } cases[] = {{5, 5}, {4.5, 5}, {4.4, 4}, {2.6, 3}, {0.5, 1}, {32.4, 32}};
  for (const auto& c : cases) {
    GearData g;
    g.indicechlim1 = 1;
    g.indicechlim2 = c.index;
    g.sigFlim2 = 7;
    EnduranceLimits(g);
    EXPECT_EQ(g.kHlim2, c.row * 10 + 1) << c.index;
    EXPECT_EQ(g.sigFE2, c.row * 10 + 2) << c.index;
    EXPECT_EQ(g.sigHlim2, c.row * 10 + 3) << c.index;
    EXPECT_EQ(g.sigFlim2, 7) << c.index;
    EXPECT_EQ(g.sigHlim1, 13);
  }
  EXPECT_EQ(Row(1), std::string(80, ' ')) << "nothing asked";
}

TEST_F(GearTables, IndexZeroAsksBothLimitsAndDerivesTheStrengths) {
  Keys("130\r26\r");
  GearData g;
  // Only the wheel gets a table row; the pinion's index keeps its default and is asked for, so two
  // answers suffice and screen row 3 stays blank.
  g.indicechlim2 = 3;
  EnduranceLimits(g);
  EXPECT_EQ(g.sigHlim1, 130);
  EXPECT_EQ(g.sigFlim1, 26);
  // Derived from the typed limits: (130 / 61)² = 4.5418, and below it 2.1 x 26 = 54.6.
  EXPECT_NEAR(g.kHlim1, 4.5418, 5e-5);
  EXPECT_DOUBLE_EQ(g.sigFE1, 54.6);
  EXPECT_EQ(g.sigHlim2, 33);
  EXPECT_EQ(Rows(1, 3),
            (std::vector<std::string>{"Limite d'endurance à la pression (daN/mm2) (pignon): 130",
                                      "Limite d'endurance à la rupture (pignon): 26", ""}));
}

TEST_F(GearTables, TypedLimitThatIsNotAPositiveNumberIsAskedAgain) {
  // Both gears are asked, pressure limit before bending limit. The lone Enter draws no refusal:
  // the prompt goes on waiting on the next screen row, where -5 appears. 1e400 overflows a double
  // and gets its own message, while 1001 is merely above the maximum.
  Keys("abc\r\r-5\r0.0\r140\r0\r1e400\r1001\r30\r12\r24\r");
  GearData g;
  EnduranceLimits(g);
  EXPECT_EQ(g.sigHlim1, 140);
  EXPECT_EQ(g.sigFlim1, 30);
  EXPECT_EQ(g.sigHlim2, 12);
  EXPECT_EQ(g.sigFlim2, 24);
  const std::string refusal = "La limite d'endurance doit être positive et au plus 1000 daN/mm2";
  EXPECT_EQ(Rows(1, 14), (std::vector<std::string>{
                             "Limite d'endurance à la pression (daN/mm2) (pignon): abc",
                             refusal,
                             "Limite d'endurance à la pression (daN/mm2) (pignon):",
                             "-5",
                             refusal,
                             "Limite d'endurance à la pression (daN/mm2) (pignon): 0.0",
                             refusal,
                             "Limite d'endurance à la pression (daN/mm2) (pignon): 140",
                             "Limite d'endurance à la rupture (pignon): 0",
                             refusal,
                             "Limite d'endurance à la rupture (pignon): 1e400",
                             "Nombre trop grand",
                             "Limite d'endurance à la rupture (pignon): 1001",
                             refusal,
                         }));
  EXPECT_EQ(Colour(1, 2), 12) << "refusal in light red";
  EXPECT_EQ(Colour(1, 3), 15) << "then white again";
}

TEST_F(GearTables, MaterialIndexIsZeroOrARowOfTheTable) {
  // An index other than 0 must round to a row from 1 to 32, so 0.5 and 32.49 pass and 32.5 fails.
  // 0.4 fails as well: only an exact 0 means typed limits.
  const struct {
    double index;
    bool accepted;
  } cases[] = {{0, true},    {1, true},   {0.5, true},   {32, true},    {32.49, true},
               {0.4, false}, {-1, false}, {-0.4, false}, {32.5, false}, {33, false}};
  for (const auto& c : cases) EXPECT_EQ(IsMaterialIndex(c.index), c.accepted) << c.index;
}

TEST_F(GearTables, ApplicationFactorByDrivingAndDrivenMachine) {
  EXPECT_EQ(ApplicationFactor(2, 2), 1.5) << "fifth number";
  EXPECT_EQ(ApplicationFactor(2, 3), 1.85) << "sixth number";
  EXPECT_EQ(ApplicationFactor(3, 1), 1.25) << "seventh number";
  // Unlike a material index, a machine class is not rounded: 2.5 is refused.
  const struct {
    double value;
    bool accepted;
  } cases[] = {{1, true}, {3, true}, {0, false}, {4, false}, {2.5, false}, {-2, false}};
  for (const auto& c : cases) EXPECT_EQ(IsMachineClass(c.value), c.accepted) << c.value;
}

}  // namespace
}  // namespace gear
