// The load-capacity steps that follow the geometry calculation, in their fixed order.
#include "gear/calc/rating_steps.h"

#include "gear/calc/admissible_values.h"
#include "gear/calc/load_factors.h"
#include "gear/calc/pitting_factors.h"

namespace gear {

// Each group reads only the geometry, the service conditions and the groups before it, so
// running them group after group stores the same values as the chain's own step order.
void RunRatingSteps(GearData& g, CalcVariant program) {
  RateToothShape(g, program);
  RateFaceWidth(g);
  RateMaterialFactors(g);
  RateAdmissibleValues(g);
}

void RateToothShape(GearData& g, CalcVariant program) {
  OperatingQuantities(g);
  g.Zh = ZoneFactor(g);
  g.Zbeta = HelixAngleFactor(g);
  LifeFactors(g);
  g.Zw = WorkHardeningFactor(g);
  g.Kr = ReliabilityFactor(g);
  g.Kha = TransverseLoadFactor(g);
  g.Ypsi = BendingContactRatioFactor(g);
  FormFactors(g, program);
  StressCorrectionFactors(g, program);
  BendingLifeFactors(g);
  g.Yrrelt = RelativeSurfaceFactor(g);
  g.Yx = SizeFactor(g);
  NotchSensitivityFactors(g);
}

void RateFaceWidth(GearData& g) {
  g.Zpsi = ContactRatioFactor(g);
  g.Kv = DynamicFactor(g);
  g.Khb = FaceLoadFactor(g);
  g.Ybeta = BendingHelixAngleFactor(g);
}

void RateMaterialFactors(GearData& g) {
  LubricantFactors(g);
  VelocityFactors(g);
  RoughnessFactors(g);
}

void RateAdmissibleValues(GearData& g) {
  AdmissiblePressureValues(g);
  AdmissibleRuptureValues(g);
}

}  // namespace gear
