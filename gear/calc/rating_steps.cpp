// The load-capacity steps that follow the geometry calculation, in their fixed order.
#include "gear/calc/rating_steps.h"

#include "gear/calc/admissible_values.h"
#include "gear/calc/load_factors.h"
#include "gear/calc/pitting_factors.h"

namespace gear {

void RunRatingSteps(GearData& g, CalcVariant program) {
  OperatingQuantities(g);
  g.Zh = ZoneFactor(g);
  g.Zpsi = ContactRatioFactor(g);
  g.Zbeta = HelixAngleFactor(g);
  LifeFactors(g);
  LubricantFactors(g);
  VelocityFactors(g);
  RoughnessFactors(g);
  g.Zw = WorkHardeningFactor(g);

  g.Kv = DynamicFactor(g);
  g.Kr = ReliabilityFactor(g);
  g.Khb = FaceLoadFactor(g);
  g.Kha = TransverseLoadFactor(g);

  g.Ypsi = BendingContactRatioFactor(g);
  g.Ybeta = BendingHelixAngleFactor(g);
  FormFactors(g, program);
  StressCorrectionFactors(g, program);
  BendingLifeFactors(g);
  g.Yrrelt = RelativeSurfaceFactor(g);
  g.Yx = SizeFactor(g);
  NotchSensitivityFactors(g);

  AdmissiblePressureValues(g);
  AdmissibleRuptureValues(g);
}

}  // namespace gear
