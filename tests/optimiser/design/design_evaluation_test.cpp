// A whole evaluation: decoding, material, rating and score of one chromosome.
#include "optimiser/design/design_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gear/calc/gear_tables.h"
#include "gear/calc/geometry_calculation.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_limits.h"
#include "optimiser/design/optimiser_tables.h"

namespace optimiser {
namespace {

class DesignEvaluation : public ::testing::Test {
 protected:
  void SetUp() override {
    const double modules[kModuleCount] = {1, 1.25, 1.5, 2,  2.5, 3,  4,  5,
                                          6, 8,    10,  12, 16,  20, 25, 32};
    for (int i = 0; i < kModuleCount; ++i) Tables().modules[i] = modules[i];
    for (int r = 0; r < kOptMaterialRows; ++r)
      Tables().materials[r] = {std::pow((40.0 + 15 * r) / 61, 2), 40, 40.0 + 15 * r, 1 + 0.1 * r};
    g_.Ptrans = 10;
    g_.Csecu = 1.5;
    g_.u = 2.5;
    g_.alpha = 20;
    g_.N1 = 1500;
    g_.H = 20000;
    g_.HBroue = 270;
    g_.Fiab = 0.01;
    g_.Q = 7;
    g_.visc50 = 68;
    g_.typeacier = '1';
    g_.typedenture = '1';
    g_.Ka = 1.25;
    g_.bmax = 60;
    g_.d1max = 120;
  }
  gear::GearData g_;
};

// K = 10 (0011), Z1 = 30 (010100), x1 = 0.2 (010100), x2 = -0.1 (1 001010), module 3 mm
// (index 5: 0101), material row 3 (011).
const std::string kModeOne =
    "0011"
    "010100"
    "010100"
    "1001010"
    "0101"
    "011";

TEST_F(DesignEvaluation, LeavesTheRatedDesignInTheRecord) {
  g_.designMode = 1;
  const double fitness = evaluateDesign(g_, kModeOne, ObjectiveSettings{'o', 1000, 50, 7});
  EXPECT_EQ(g_.K, 10);
  EXPECT_EQ(g_.Z1, 30);
  EXPECT_DOUBLE_EQ(g_.x1, 0.2);
  EXPECT_DOUBLE_EQ(g_.x2, -0.1);
  EXPECT_EQ(g_.mno, 3);
  EXPECT_EQ(g_.Z2, 75);  // u x Z1
  EXPECT_DOUBLE_EQ(g_.b, 30);
  EXPECT_DOUBLE_EQ(g_.cmat1, 1.3);
  EXPECT_GT(g_.PadmH, 0);
  EXPECT_GT(g_.PadmF, 0);
  EXPECT_EQ(g_.RunMode, '2');
  EXPECT_GT(fitness, 9.9e9);
  EXPECT_LT(fitness, 1e10);
  EXPECT_EQ(fitness, scoreDesign(g_, ObjectiveSettings{'o', 1000, 50, 7}));
}

// The penalty score keeps digits of the rating that the multi-objective score's two decimals
// drop. A small envelope (d1max 10 mm, bmax 1 mm) makes its penalty term about half of it,
// so that its eleven digits show a change anywhere in the chain: π written with one digit
// fewer moves it in its eighth.
TEST_F(DesignEvaluation, PenaltyScoreOfOneDesignToAllItsDigits) {
  g_.designMode = 1;
  g_.d1max = 10;
  g_.bmax = 1;
  const double fitness = evaluateDesign(g_, kModeOne, ObjectiveSettings{'p', 0, 0, 0});
  EXPECT_EQ(scoreText(g_, ObjectiveSettings{'p', 0, 0, 0}), " 5.0669798896E+04");
  EXPECT_EQ(fitness, 50669.798896);
}

TEST_F(DesignEvaluation, ModeTwoRunsWithOppositeShifts) {
  g_.designMode = 2;
  // K 10, Z1 30, x1 0.2, module index 5, material 3.
  evaluateDesign(g_,
                 "0011"
                 "010100"
                 "010100"
                 "0101"
                 "011",
                 ObjectiveSettings{'p', 0, 0, 0});
  EXPECT_DOUBLE_EQ(g_.x2, -0.2);
  EXPECT_EQ(g_.mno, 3);
}

TEST_F(DesignEvaluation, ADesignOutsideTheRatingRangeIsNotRated) {
  g_.designMode = 1;
  g_.Q = 12;  // no load-factor table holds this grade
  EXPECT_EQ(evaluateDesign(g_, kModeOne, ObjectiveSettings{'o', 1000, 50, 7}), kUnratedScore);
}

// Z1 = Z2 = 10 (u = 1), x1 = 0, x2 = -0.5: the sum lies below -inv(20 deg) 20 / (2 tan 20 deg)
// = -0.4095 (by hand), so the shifts leave no working pressure angle and the design is not
// rated; x2 = -0.4 lies above that sum and the same design is.
TEST_F(DesignEvaluation, ShiftsWithoutWorkingAngleAreNotRated) {
  g_.designMode = 1;
  g_.u = 1;
  const std::string noAngle =
      "0011"
      "000000"
      "000000"
      "1110010"
      "0101"
      "011";
  EXPECT_EQ(evaluateDesign(g_, noAngle, ObjectiveSettings{'p', 0, 0, 0}), kUnratedScore);
  EXPECT_FALSE(isRatable(g_));
  gear::GearData calculated = g_;
  gear::GeometryCalculation(calculated, gear::CalcVariant::Optimiser);
  EXPECT_FALSE(isRatableCalculated(calculated));

  decodeDesign(g_,
               "0011"
               "000000"
               "000000"
               "1101000"
               "0101"
               "011",
               Tables());  // x2 = -0.4
  EXPECT_DOUBLE_EQ(g_.x2, -0.4);
  EXPECT_TRUE(isRatable(g_));
  calculated = g_;
  gear::GeometryCalculation(calculated, gear::CalcVariant::Optimiser);
  EXPECT_TRUE(isRatableCalculated(calculated));
}

}  // namespace
}  // namespace optimiser
