// A gear record holding only the geometry inputs, for the geometry tests.
#pragma once

#include "gear/calc/gear_data.h"

namespace gear::testing {

struct PairInput {
  double Z1, Z2, x1 = 0, x2 = 0, mno = 2, alpha = 20, beta = 0, K = 10, N1 = 1500;
};

inline GearData Pair(const PairInput& in) {
  GearData g;
  g.Z1 = in.Z1;
  g.Z2 = in.Z2;
  g.u = in.Z2 / in.Z1;
  g.x1 = in.x1;
  g.x2 = in.x2;
  g.mno = in.mno;
  g.alpha = in.alpha;
  g.beta = in.beta;
  g.K = in.K;
  g.N1 = in.N1;
  return g;
}

}  // namespace gear::testing
