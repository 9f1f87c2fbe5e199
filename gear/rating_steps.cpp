// The load-capacity steps that follow the geometry calculation, in their fixed order.
#include "gear/rating_steps.h"

#include "gear/admissible_values.h"
#include "gear/load_factors.h"
#include "gear/pitting_factors.h"

namespace gear {

// Fills the record g in place, group by group: the Z factors, the K factors, the Y factors, then
// the admissible values. Steps hand results on only through g, so a call moved ahead of one whose
// fields it reads would work on stale values.
void RunRatingSteps(GearData& g, toolkit::Program program) {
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
  // Only this step and the next are told which program is running.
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
