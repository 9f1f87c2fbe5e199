// Load factors of the rating: dynamic, reliability, face load and transverse load.
#include "gear/calc/load_factors.h"

#include <cstdint>

#include "gear/calc/gear_math.h"

namespace gear {
namespace {

// Slope c of Kv = 1 + c w, by quality and gear type.
struct DynamicRow {
  std::uint8_t Q;
  double helicalFullOverlap, helicalPartialOverlap, spur;
};
constexpr DynamicRow kDynamic[] = {
    {3, 0.011, 0.0155, 0.02},   {4, 0.0158, 0.0229, 0.03}, {5, 0.02375, 0.03288, 0.042},
    {6, 0.0348, 0.0489, 0.063}, {7, 0.05, 0.069, 0.088},   {8, 0.073, 0.09965, 0.1263},
    {9, 0.106, 0.1445, 0.183},  {10, 0.15, 0.205, 0.26},
};

// Reliability factor by k, the reliability setting times 10 000; any other k gives 1.25.
struct ReliabilityRow {
  double k, Kr;
};
constexpr ReliabilityRow kReliability[] = {{1, 1.21}, {10, 1.12}, {100, 1}, {1000, 0.86}};
constexpr double kOtherReliability = 1.25;

// Khb = a + 0.18 (b / dw1)^2 + c b, by quality, without and with adjustment.
struct FaceLoadRow {
  std::uint8_t Q;
  double aWithout, cWithout, aWith, cWith;
};
constexpr FaceLoadRow kFaceLoad[] = {
    {5, 1.135, 0.00023, 1.1, 0.000115},
    {6, 1.15, 0.0003, 1.11, 0.00015},
    {7, 1.17, 0.00047, 1.12, 0.00023},
    {8, 1.23, 0.00061, 1.15, 0.00031},
};

// Kha for every quality up to maxQ.
struct TransverseLoadRow {
  std::uint8_t maxQ;
  double spur, helical;
};
constexpr TransverseLoadRow kTransverseLoad[] = {{6, 1, 1}, {7, 1, 1.1}, {8, 1.1, 1.2}};

}  // namespace

double DynamicFactor(const GearData& g) {
  const double w = g.vt1 * g.Z1 / 100;
  for (const DynamicRow& row : kDynamic) {
    if (row.Q != g.Q) continue;
    double c = row.spur;
    if (g.beta != 0) c = g.epsbeta >= 1 ? row.helicalFullOverlap : row.helicalPartialOverlap;
    return 1 + c * w;
  }
  return g.Kv;
}

double ReliabilityFactor(const GearData& g) {
  const double k = RoundHalfAway(g.Fiab * 10000);
  for (const ReliabilityRow& row : kReliability) {
    if (row.k == k) return row.Kr;
  }
  return kOtherReliability;
}

double FaceLoadFactor(const GearData& g) {
  if (g.typedenture != '1' && g.typedenture != '2') return g.Khb;
  const bool adjusted = g.typedenture == '2';
  for (const FaceLoadRow& row : kFaceLoad) {
    if (row.Q != g.Q) continue;
    const double a = adjusted ? row.aWith : row.aWithout;
    const double c = adjusted ? row.cWith : row.cWithout;
    const double ratio = g.b / g.dw1;
    return a + 0.18 * ratio * ratio + c * g.b;
  }
  return g.Khb;
}

double TransverseLoadFactor(const GearData& g) {
  for (const TransverseLoadRow& row : kTransverseLoad) {
    if (g.Q <= row.maxQ) return g.beta == 0 ? row.spur : row.helical;
  }
  return g.Kha;
}

}  // namespace gear
