// Chromosome layouts of the three design modes, bit fields and materials.
#include "optimiser/design/design_decoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

namespace optimiser {
namespace {

// Modules 1, 2, ..., 16 and materials whose values tell the row: row r holds
// (r + 0.1, r + 0.2, r + 0.3, r + 0.4).
OptimiserTables NumberedTables() {
  OptimiserTables t;
  for (int i = 0; i < kModuleCount; ++i) t.modules[i] = i + 1;
  for (int r = 0; r < kOptMaterialRows; ++r)
    for (int c = 0; c < 4; ++c) t.materials[r][c] = r + 0.1 * (c + 1);
  return t;
}

// A chromosome of `length` zeros with the given 1-based positions set.
std::string Bits(int length, std::initializer_list<int> ones) {
  std::string bits(length, '0');
  // Positions count from 1, as in the layouts, and must lie within the length, since the index is
  // not checked.
  for (int p : ones) bits[p - 1] = '1';
  return bits;
}

TEST(BitField, ReadsTheLastCharacterAsLeastSignificant) {
  EXPECT_EQ(bitField("0110", 1, 4), 6);
  EXPECT_EQ(bitField("1000", 1, 4), 8);
  EXPECT_EQ(bitField("1111", 1, 4), 15);
  // The two numbers are the first and last positions, both included, so 3 to 3 reads one
  // character; a count of three would have given 6.
  EXPECT_EQ(bitField("0011", 3, 3), 1);
  EXPECT_EQ(bitField("11", 1, 4), 12);  // positions past the end read as 0
}

TEST(DecodeDesign, FieldLimitsOfModeOne) {
  const OptimiserTables t = NumberedTables();
  gear::GearData g;
  g.designMode = 1;
  // The 30 positions are K 1-4, Z1 5-10, x1 11-16, the sign of x2 17, its size 18-23, module 24-27
  // and material 28-30. All ones give K = 15 + 7, Z1 = 63 + 10 and shifts of 63 hundredths.
  decodeDesign(g, std::string(30, '1'), t);
  EXPECT_EQ(g.K, 22);
  EXPECT_EQ(g.Z1, 73);
  EXPECT_DOUBLE_EQ(g.x1, 0.63);
  EXPECT_DOUBLE_EQ(g.x2, -0.63);
  EXPECT_EQ(g.mno, 16);          // the 16th module
  EXPECT_EQ(g.indicechlim2, 7);  // the last material row
  EXPECT_DOUBLE_EQ(g.sigHlim1, 7.3);
  EXPECT_DOUBLE_EQ(g.sigHlim2, 7.3);

  decodeDesign(g, std::string(30, '0'), t);
  EXPECT_EQ(g.K, 7);
  EXPECT_EQ(g.Z1, 10);
  EXPECT_EQ(g.x1, 0);
  EXPECT_EQ(g.x2, 0);
  // A plain comparison takes -0 for 0, so the sign is tested on its own.
  EXPECT_FALSE(std::signbit(g.x2));
  EXPECT_EQ(g.mno, 1);
  EXPECT_EQ(g.indicechlim2, 0);
}

TEST(DecodeDesign, SignedSecondShift) {
  const OptimiserTables t = NumberedTables();
  gear::GearData g;
  g.designMode = 1;
  // Position 17 is the sign and 23 the lowest bit of the size, worth 0.01; without the sign bit
  // the same size is positive.
  decodeDesign(g, Bits(30, {17, 23}), t);
  EXPECT_DOUBLE_EQ(g.x2, -0.01);
  decodeDesign(g, Bits(30, {23}), t);
  EXPECT_DOUBLE_EQ(g.x2, 0.01);
}

TEST(DecodeDesign, ModeTwoHasNoSecondShiftGene) {
  const OptimiserTables t = NumberedTables();
  gear::GearData g;
  g.designMode = 2;
  g.x2 = 0.5;
  // x1 = 0.05 (positions 11-16 = 000101), module index 3 (17-20 = 0011), material 5.
  decodeDesign(g, Bits(23, {14, 16, 19, 20, 21, 23}), t);
  EXPECT_DOUBLE_EQ(g.x1, 0.05);
  EXPECT_EQ(g.x2, 0.5);  // left to the geometry, which sets -x1
  EXPECT_EQ(g.mno, 4);
  EXPECT_EQ(g.indicechlim2, 5);
  EXPECT_DOUBLE_EQ(g.sigHlim2, 5.3);
}

TEST(DecodeDesign, ModeThreeLeavesTheTypedMaterials) {
  const OptimiserTables t = NumberedTables();
  gear::GearData g;
  g.designMode = 3;
  g.indicechlim1 = 23;
  g.indicechlim2 = 16;
  // Position 22 is worth 2 hundredths under the minus sign, and 24 is worth 8, the index of module
  // 9. The chromosome ends at 27, with no material gene, so the two typed indices must survive.
  decodeDesign(g, Bits(27, {17, 22, 24}), t);
  EXPECT_DOUBLE_EQ(g.x2, -0.02);
  EXPECT_EQ(g.mno, 9);
  EXPECT_EQ(g.indicechlim1, 23);
  EXPECT_EQ(g.indicechlim2, 16);
}

TEST(ApplyMaterial, OneOptimiserRowForBothGearsInModesOneAndTwo) {
  const OptimiserTables t = NumberedTables();
  // The analyser's table is all zeros, so a value taken from it by mistake would fail the checks.
  gear::MaterialTable analyser{};
  gear::GearData g;
  g.designMode = 1;
  // Position 29 is the middle bit of the material gene, worth 2. In this mode the row counts from
  // 0.
  decodeDesign(g, Bits(30, {29}), t);  // material row 2
  applyMaterial(g, t, analyser);
  EXPECT_DOUBLE_EQ(g.kHlim1, 2.1);
  EXPECT_DOUBLE_EQ(g.kHlim2, 2.1);
  EXPECT_DOUBLE_EQ(g.sigFE1, 2.2);
  EXPECT_DOUBLE_EQ(g.sigFE2, 2.2);
  EXPECT_DOUBLE_EQ(g.sigHlim1, 2.3);
  EXPECT_DOUBLE_EQ(g.sigHlim2, 2.3);
  EXPECT_DOUBLE_EQ(g.cmat1, 2.4);
}

TEST(ApplyMaterial, AnalyserRowsForPinionAndWheelInModeThree) {
  const OptimiserTables t = NumberedTables();
  gear::MaterialTable analyser{};
  // Each value spells its place with rows and columns counted from 1: 2303 is row 23, column 3. An
  // index used without taking off 1 would show as 24xx.
  for (int r = 0; r < gear::kMaterialRows; ++r)
    for (int c = 0; c < 4; ++c) analyser[r][c] = 100 * (r + 1) + c + 1;
  gear::GearData g;
  g.designMode = 3;
  g.indicechlim1 = 23;
  g.indicechlim2 = 15.6;  // rounds to row 16
  applyMaterial(g, t, analyser);
  EXPECT_EQ(g.kHlim1, 2301);
  EXPECT_EQ(g.sigFE1, 2302);
  EXPECT_EQ(g.sigHlim1, 2303);
  EXPECT_EQ(g.cmat1, 2304);
  EXPECT_EQ(g.kHlim2, 1601);
  EXPECT_EQ(g.sigFE2, 1602);
  EXPECT_EQ(g.sigHlim2, 1603);
}

TEST(ChromosomeFile, HoldsTheBitsOfItsModeWithoutLineEnd) {
  TempDir dir;
  writeChromosomeFile(1, "101");
  writeChromosomeFile(2, "0011");
  writeChromosomeFile(3, "11");
  EXPECT_EQ(readChromosomeFile(1), "101");
  EXPECT_EQ(readChromosomeFile(2), "0011");
  EXPECT_EQ(readChromosomeFile(3), "11");
  // The file of mode 2 is resultat.3. Reading it in binary shows any line end that
  // readChromosomeFile might have dropped.
  std::ifstream file("resultat.3", std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "0011");
}

TEST(ChromosomeLength, ByMode) {
  // Mode 0, with no mode chosen, has the length of mode 1. Mode 2 lacks the seven bits of x2 and
  // mode 3 the three of the material.
  EXPECT_EQ(chromosomeLength(0), 30);
  EXPECT_EQ(chromosomeLength(1), 30);
  EXPECT_EQ(chromosomeLength(2), 23);
  EXPECT_EQ(chromosomeLength(3), 27);
}

}  // namespace
}  // namespace optimiser
