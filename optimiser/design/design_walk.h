// The enumeration that the exact searches share: units of one pinion tooth count and module
// taken from a common counter, each unit every pair of shifts (a group) with every K that fits
// and every material, the work done once per group, once per K and once per design.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "gear/calc/admissible_values.h"
#include "gear/calc/gear_data.h"
#include "gear/calc/gear_math.h"
#include "gear/calc/geometry_calculation.h"
#include "gear/calc/rating_steps.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_limits.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/search_threads.h"

namespace optimiser {

// Takes the next unit of `units`, or nothing when all are taken. A visitor that has
// fromLargest() takes them from the last (the largest module and tooth count) while it
// answers true and from the first otherwise; the two ends share the counter, the units taken
// from the first in its low 16 bits and those from the last above them.
template <class Visitor>
std::optional<int> takeUnit(WalkState& s, int units, const Visitor& visitor) {
  if constexpr (!requires { visitor.fromLargest(); }) {
    const int unit = s.nextUnit++;
    return unit < units ? std::optional<int>(unit) : std::nullopt;
  } else {
    constexpr int kLastStep = 1 << 16;
    int taken = s.nextUnit.load();
    for (;;) {
      const int first = taken % kLastStep, last = taken / kLastStep;
      if (first + last >= units) return std::nullopt;
      const bool fromLast = visitor.fromLargest();
      if (s.nextUnit.compare_exchange_weak(taken, taken + (fromLast ? kLastStep : 1)))
        return fromLast ? units - 1 - last : first;
    }
  }
}

// Walks the worker's share of the space with the gear record g. The visitor is told, in order:
//   group(genes)        the group's geometry and tooth factors are rated (genes: z1, module,
//                       shifts);
//   material(genes)     one material's factors are rated for the group (genes.material set),
//                       each material once a group;
//   faceWidth(genes)    K's face-width factors are rated; false skips K's materials (the visitor
//                       counts them);
//   skip(genes)         before a design's admissible values are rated (genes.material set);
//                       true leaves it unrated (the visitor counts it);
//   design(genes)       the design is rated up to its admissible pressure values.
// The designs that a limit of the geometry excludes are counted here. The factors are the
// simplified rating's; with method B the record holds the geometry, the face width and the
// material as given (its limits not clamped), and the visitor rates each stage itself.
template <class Visitor>
void walkDesigns(const SearchInput& input, gear::GearData& g, WalkState& s, Visitor& visitor) {
  constexpr gear::CalcVariant kOptimiser = gear::CalcVariant::Optimiser;
  const SearchSpace& space = input.space;
  const bool hasMaterial = input.start.designMode != 3;
  const bool simplified = input.rating == gear::RatingMethod::Simplified;
  const std::uint64_t materials = static_cast<std::uint64_t>(space.material.count());
  // The material's steps read the material and the group's speeds, never K: they are rated
  // once for the group. With a single material (mode 3 and the spaces reduced to one)
  // the record keeps them; with several, what they write is kept per material and put back
  // for each design.
  const bool oneMaterial = materials == 1;
  const auto rateMaterial = [&](int m) {
    if (hasMaterial) chooseOptMaterial(g, m, input.tables);
    applyMaterial(g, input.tables, input.materials);
    if (simplified) gear::RateMaterialFactors(g);
  };
  static constexpr double gear::GearData::*kMaterialFields[] = {
      &gear::GearData::indicechlim2, &gear::GearData::sigHlim1, &gear::GearData::sigHlim2,
      &gear::GearData::sigFE1,       &gear::GearData::sigFE2,   &gear::GearData::kHlim1,
      &gear::GearData::kHlim2,       &gear::GearData::cmat1,    &gear::GearData::Zl1,
      &gear::GearData::Zl2,          &gear::GearData::Zv1,      &gear::GearData::Zv2,
      &gear::GearData::Zr1,          &gear::GearData::Zr2};
  constexpr std::size_t kFields = std::size(kMaterialFields);
  std::vector<std::array<double, kFields>> ratings(oneMaterial ? 0 : materials);
  const auto rateMaterials = [&](DesignGenes genes) {
    for (genes.material = space.material.first; genes.material <= space.material.last;
         ++genes.material) {
      rateMaterial(genes.material);
      visitor.material(genes);
      if (oneMaterial) continue;
      for (std::size_t i = 0; i < kFields; ++i)
        ratings[genes.material - space.material.first][i] = g.*kMaterialFields[i];
    }
  };
  const auto restoreMaterial = [&](int m) {
    for (std::size_t i = 0; i < kFields; ++i)
      g.*kMaterialFields[i] = ratings[m - space.material.first][i];
  };

  // One pinion tooth count, module and pair of shifts with every K that fits and every
  // material. Everything is computed once for all the designs that share it: the geometry
  // and the tooth factors for the whole group, the factors of the face width for every
  // material of a K. What is left per design reads only the material.
  const auto searchGroup = [&](DesignGenes genes, const std::vector<int>& fitting) {
    const std::uint64_t rated = fitting.size() * materials;
    if (fitting.empty()) return;
    genes.k = fitting.front();
    genes.material = space.material.first;
    setDesign(g, genes, input.tables);
    applyMaterial(g, input.tables, input.materials);
    gear::GeometryCalculation(g, kOptimiser);
    if (!isRatableCalculated(g)) {
      s.excluded[static_cast<int>(Limit::Unratable)] += rated;
      return;
    }
    if (const std::optional<Limit> limit = geometryLimit(g)) {
      s.excluded[static_cast<int>(*limit)] += rated;
      return;
    }
    if (simplified) gear::RateToothShape(g, kOptimiser);
    visitor.group(genes);
    rateMaterials(genes);
    const double tanBetaw = gear::Tan(g.betaw);
    for (int k : fitting) {
      genes.k = k;
      setFaceWidthGene(g, k);
      gear::FaceWidthAndOverlap(g, tanBetaw);
      if (simplified) gear::RateFaceWidth(g);
      if (!visitor.faceWidth(genes)) continue;
      for (int m = space.material.first; m <= space.material.last; ++m) {
        genes.material = m;
        if (visitor.skip(genes)) continue;
        if (!oneMaterial) restoreMaterial(m);
        if (simplified) gear::AdmissiblePressureValues(g);
        visitor.design(genes);
      }
    }
  };

  const int units = space.z1.count() * space.module.count();
  const std::uint64_t perGroup = static_cast<std::uint64_t>(space.k.count()) * materials;
  for (std::optional<int> taken;
       !s.stop.load(std::memory_order_relaxed) && (taken = takeUnit(s, units, visitor));) {
    const int unit = *taken;
    DesignGenes genes;
    genes.z1 = space.z1.first + unit % space.z1.count();
    genes.module = space.module.first + unit / space.z1.count();
    // The face width needs only K and the module: the K that do not fit are set aside for
    // every group of the unit before anything is rated.
    std::vector<int> fitting;
    for (int k = space.k.first; k <= space.k.last; ++k) {
      genes.k = k;
      setDesign(g, genes, input.tables);
      if (faceWidthFits(g)) fitting.push_back(k);
    }
    const std::uint64_t tooWide = (space.k.count() - fitting.size()) * materials;
    for (genes.x1 = space.x1.first; genes.x1 <= space.x1.last; ++genes.x1) {
      if (s.stop.load(std::memory_order_relaxed)) break;
      for (genes.x2 = space.x2.first; genes.x2 <= space.x2.last; ++genes.x2) {
        s.excluded[static_cast<int>(Limit::FaceWidth)] += tooWide;
        searchGroup(genes, fitting);
        s.examined += perGroup;
      }
      s.progress.fetch_add(s.examined - s.published, std::memory_order_relaxed);
      s.published = s.examined;
    }
  }
}

}  // namespace optimiser
