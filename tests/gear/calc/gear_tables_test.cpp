// Material and machine tables: loading, the endurance limits of a material index, Ka.
#include "gear/calc/gear_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gear/calc/field_rules.h"
#include "gear/ui/endurance_limits.h"
#include "platform/cp437.h"
#include "platform/file_error.h"
#include "tests/gear/entry_dialogue.h"

namespace gear {
namespace {

using testing::WriteBytes;

// Row r of the material table holds r1, r2, r3, r4 (row 5: 51 52 53 54), so a value tells
// its own row and column.
std::string MaterialFile(const char* row_end) {
  // Each number is preceded by a space, so the numbers stay apart even when row_end is empty and
  // the whole table lies on one line.
  std::string text;
  for (int row = 1; row <= kMaterialRows; ++row) {
    for (int col = 1; col <= 4; ++col) {
      text += ' ';
      text += std::to_string(row * 10 + col);
    }
    text += row_end;
  }
  return text;
}

// Three rows of three factors, read row after row. The table is not symmetric: row 2, column 3 is
// 1.85 while row 3, column 2 is 1.60, so swapped indices show up.
constexpr const char* kMachineFile = "1.00 1.25 1.75\r\n1.10 1.50 1.85\r\n1.25 1.60 2.00\r\n";

// Starts each test with both tables written to disk and loaded. The loaders take no arguments and
// fill shared tables, so a test that wants other contents rewrites the file and loads again.
class GearTables : public testing::EntryDialogue {
 protected:
  void SetUp() override {
    EntryDialogue::SetUp();
    // The files must be written before the loaders run, since a missing file makes them throw.
    WriteBytes("materiau.don", MaterialFile("\r\n"));
    WriteBytes("machine.ini", kMachineFile);
    LoadMaterialTable();
    LoadMachineTable();
  }
};

TEST_F(GearTables, MaterialTableReadsRowAfterRowInAnyLayout) {
  EXPECT_EQ(Materials()[0][0], 11);
  EXPECT_EQ(Materials()[4][2], 53);
  EXPECT_EQ(Materials()[31][3], 324);
  // A copy by value, because the shared table is cleared and filled again below.
  const MaterialTable by_rows = Materials();
  WriteBytes("materiau.don", MaterialFile(""));
  // Cleared first, so that the comparison cannot pass on values left over from the first load.
  Materials() = {};
  LoadMaterialTable();
  EXPECT_EQ(Materials(), by_rows);
}

TEST_F(GearTables, MissingOrMalformedTablesRaiseTheFileError) {
  // The third word is not a number, so reading fails there.
  WriteBytes("machine.ini", "1 1.25 chocs");
  EXPECT_THROW(LoadMachineTable(), platform::FileError);
  std::filesystem::remove("materiau.don");
  EXPECT_THROW(LoadMaterialTable(), platform::FileError);
}

// With no built-in tables, a short file or a zero limit or factor would silently rate every
// pair as failing (or trap the power dialogue on Ka), and a limit of 1e300 would fill the
// pages with digits: the file error names the file, the line and the value.
TEST_F(GearTables, IncompleteTablesAndValuesOutOfRangeAreRefused) {
  std::string zero_limit = MaterialFile("\n");
  // The spaces on both sides keep the search from matching 321 to 324 in the last row.
  zero_limit.replace(zero_limit.find(" 32 "), 4, " 0 ");  // row 3, column 2
  std::string huge_limit = MaterialFile("\n");
  huge_limit.replace(huge_limit.find(" 53 "), 4, " 1e300 ");  // row 5, column 3
  std::string zero_factor_column = MaterialFile("\n");
  // Row 1 ends in 14, its fourth column. A zero there is accepted, unlike one in the limit
  // columns, so this content has to load without an error.
  zero_factor_column.replace(zero_factor_column.find(" 14\n"), 4, " 0\n");  // optimiser's
  // In the truncated case below, a row such as " 11 12 13 14" with its newline takes 13
  // characters, so 52 characters keep four rows. Those 16 numbers and the added 51 make the 17 of
  // the message.
  const struct {
    const char* file;
    std::string content;
    std::string reason;  // empty: accepted
  } cases[] = {
      {"materiau.don", "", "table incomplète : 0 nombres lus sur 128"},
      {"materiau.don", MaterialFile("\n").substr(0, 52) + " 51",
       "table incomplète : 17 nombres lus sur 128"},
      {"materiau.don", zero_limit,
       "ligne 3, colonne 2, valeur 0 : La résistance à la rupture doit être positive et au plus "
       "2100 daN/mm2"},
      {"materiau.don", huge_limit,
       "ligne 5, colonne 3, valeur 1e300 : La limite d'endurance doit être positive et au plus "
       "1000 daN/mm2"},
      {"materiau.don", zero_factor_column, ""},
      {"materiau.don", MaterialFile("\n") + " 99 98", ""},  // numbers past the table are ignored
      {"machine.ini", "  \r\n", "table incomplète : 0 nombres lus sur 9"},
      {"machine.ini", "0 0 0 0 0 0 0 0 0",
       "ligne 1, colonne 1, valeur 0 : Le facteur d'application Ka doit être positif"},
      {"machine.ini", "1 1.25 1.75\r\n1.1 1.5 1.85\r\n1.25 1.6 -2",
       "ligne 3, colonne 3, valeur -2 : Le facteur d'application Ka doit être positif"},
      {"machine.ini", "1 1.25 1.75 1.1 1.5 1.85 1.25 1.6",
       "table incomplète : 8 nombres lus sur 9"},
  };
  for (const auto& c : cases) {
    // Both files are made valid again before one is overwritten, so an error can come only from
    // the content under test and not from the previous case.
    WriteBytes("materiau.don", MaterialFile("\r\n"));
    WriteBytes("machine.ini", kMachineFile);
    WriteBytes(c.file, c.content);
    const std::string what = std::string(c.file) + ": " + c.reason;
    try {
      LoadMaterialTable();
      LoadMachineTable();
      // Reached only when both loads succeed, so it fails for a case that expected a refusal.
      EXPECT_EQ(c.reason, "") << what;
    } catch (const platform::FileError& error) {
      EXPECT_EQ(error.file(), c.file) << what;
      // The reason is held in code page 437 and has to be converted before it is compared with the
      // UTF-8 text of the table above.
      EXPECT_EQ(platform::Utf8FromCp437(error.reason()), c.reason) << what;
    }
  }
}

// The optimiser's module list is one column of 16 modules.
TEST_F(GearTables, TableReaderTakesAnyShape) {
  WriteBytes("module.don", "1 1.25 1.5 2 2.5 3 4 5 6 8 10 12 16 20 25\n");
  try {
    ReadTable("module.don", {16, 1, {&kModule}});
    // Without this line the test would pass if the short file were accepted.
    ADD_FAILURE() << "15 numbers for 16";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(platform::Utf8FromCp437(error.reason()), "table incomplète : 15 nombres lus sur 16");
  }
  WriteBytes("module.don", "1 1.25 1.5 2 2.5 3 4 5 6 8 10 12 16 20 25 32\n");
  const std::vector<double> modules = ReadTable("module.don", {16, 1, {&kModule}});
  // Stops the test on a wrong size, as the next line reads element 15.
  ASSERT_EQ(modules.size(), 16u);
  EXPECT_EQ(modules[15], 32);
  // The result is flat, row after row: row 2, column 2 of an 8-column table is element (2 - 1) * 8
  // + 1 = 9, the tenth number of the file.
  EXPECT_EQ(ReadTable("module.don", {2, 8, {}})[9], 8) << "row 2, column 2";
}

// An index is rounded to the nearest row, halves upward: 4.5 takes row 5 and 4.4 row 4. Columns 1
// to 3 of that row go to kHlim, sigFE and sigHlim, while sigFlim keeps its value.
TEST_F(GearTables, TableIndexCopiesItsRowAndLeavesTheTypedLimitAlone) {
  const struct {
    double index;
    int row;
  } cases[] = {{5, 5}, {4.5, 5}, {4.4, 4}, {2.6, 3}, {0.5, 1}, {32.4, 32}};
  for (const auto& c : cases) {
    GearData g;
    // A non-zero index for the pinion too, otherwise its limits would be asked at the keyboard.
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
  // Only the pinion's two answers are queued, since the wheel has index 3 and takes its row of the
  // table.
  Keys("130\r26\r");
  GearData g;
  g.indicechlim2 = 3;
  EnduranceLimits(g);
  EXPECT_EQ(g.sigHlim1, 130);
  EXPECT_EQ(g.sigFlim1, 26);
  EXPECT_NEAR(g.kHlim1, 4.5418, 5e-5);
  // 54.6 is 2.1 times the typed 26.
  EXPECT_DOUBLE_EQ(g.sigFE1, 54.6);
  EXPECT_EQ(g.sigHlim2, 33);
  EXPECT_EQ(Rows(1, 3),
            (std::vector<std::string>{"Limite d'endurance à la pression (daN/mm2) (pignon): 130",
                                      "Limite d'endurance à la rupture (pignon): 26", ""}));
}

TEST_F(GearTables, TypedLimitThatIsNotAPositiveNumberIsAskedAgain) {
  // The first limit takes abc, an empty line, -5 and 0.0 before 140 is accepted. The second
  // refuses 0 and 1001, then reads 30,5 as 30 with a notice. The wheel takes 12 and 24.
  Keys("abc\r\r-5\r0.0\r140\r0\r1001\r30,5\r12\r24\r");
  GearData g;
  EnduranceLimits(g);
  EXPECT_EQ(g.sigHlim1, 140);
  EXPECT_EQ(g.sigFlim1, 30);
  EXPECT_EQ(g.sigHlim2, 12);
  EXPECT_EQ(g.sigFlim2, 24);
  const std::string refusal = "La limite d'endurance doit être positive et au plus 1000 daN/mm2";
  // The empty line brings neither a message nor a new prompt, so -5 stands alone on the row below
  // the prompt.
  EXPECT_EQ(Rows(1, 14), (std::vector<std::string>{
                             "Limite d'endurance à la pression (daN/mm2) (pignon): abc",
                             "Ce n'est pas un nombre",
                             "Limite d'endurance à la pression (daN/mm2) (pignon):",
                             "-5",
                             refusal,
                             "Limite d'endurance à la pression (daN/mm2) (pignon): 0.0",
                             refusal,
                             "Limite d'endurance à la pression (daN/mm2) (pignon): 140",
                             "Limite d'endurance à la rupture (pignon): 0",
                             refusal,
                             "Limite d'endurance à la rupture (pignon): 1001",
                             refusal,
                             "Limite d'endurance à la rupture (pignon): 30,5",
                             "Nombre lu : 30 - le séparateur décimal est le point",
                         }));
  EXPECT_EQ(Colour(1, 2), 12) << "refusal in light red";
  EXPECT_EQ(Colour(1, 3), 15) << "then white again";
}

// Zero counts only when exact: 0.4 would round to 0 but is refused, while 0.5 rounds to row 1. At
// the upper end 32.49 still gives row 32 and 32.5 would give 33.
TEST_F(GearTables, MaterialIndexIsZeroOrARowOfTheTable) {
  const struct {
    double index;
    bool accepted;
  } cases[] = {{0, true},    {1, true},   {0.5, true},   {32, true},    {32.49, true},
               {0.4, false}, {-1, false}, {-0.4, false}, {32.5, false}, {33, false}};
  for (const auto& c : cases) EXPECT_EQ(IsMaterialIndex(c.index), c.accepted) << c.index;
}

TEST_F(GearTables, ApplicationFactorByDrivingAndDrivenMachine) {
  // The first argument picks the row and the second the column, so (2, 3) is number (2 - 1) * 3 +
  // 3 = 6 of the file.
  EXPECT_EQ(ApplicationFactor(2, 2), 1.5) << "fifth number";
  EXPECT_EQ(ApplicationFactor(2, 3), 1.85) << "sixth number";
  EXPECT_EQ(ApplicationFactor(3, 1), 1.25) << "seventh number";
  // Unlike a material index, a machine class is not rounded: 2.5 is refused, and only whole values
  // from 1 to 3 pass.
  const struct {
    double value;
    bool accepted;
  } cases[] = {{1, true}, {3, true}, {0, false}, {4, false}, {2.5, false}, {-2, false}};
  for (const auto& c : cases) EXPECT_EQ(IsMachineClass(c.value), c.accepted) << c.value;
}

}  // namespace
}  // namespace gear
