// Decoding chromosomes into designs.
#include "optimiser/design/design_decoding.h"

#include <cmath>

#include "platform/number_format.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

// Where each design quantity sits in a mode's chromosome (1-based, inclusive); 0 where the
// mode has no such gene.
struct GeneLayout {
  int x2_sign, x2_first, x2_last;
  int module_first, module_last;
  int material_first, material_last;
};

constexpr GeneLayout kLayouts[] = {
    {17, 18, 23, 24, 27, 28, 30},  // mode 1: free centre distance
    {0, 0, 0, 17, 20, 21, 23},     // mode 2: imposed centre distance, x2 = -x1
    {17, 18, 23, 24, 27, 0, 0},    // mode 3: materials typed by the user
};

const GeneLayout& LayoutOf(int designMode) {
  return kLayouts[designMode == 2 ? 1 : designMode == 3 ? 2 : 0];
}

int RoundedIndex(double index) { return static_cast<int>(std::round(index)); }

// The notation of the numbers of meilleur.ind.
constexpr int kListedWidth = 17;

}  // namespace

int chromosomeLength(int designMode) {
  switch (designMode) {
    case 2:
      return 23;
    case 3:
      return 27;
    default:
      return 30;
  }
}

const char* chromosomeFileName(int designMode) {
  switch (designMode) {
    case 2:
      return "resultat.3";
    case 3:
      return "resultat.4";
    default:
      return "resultat.1";
  }
}

void writeChromosomeFile(int designMode, std::string_view bits) {
  // Rewritten after every generation: in place, not replaced.
  platform::OverwriteTextFile(chromosomeFileName(designMode), bits);
}

std::string readChromosomeFile(int designMode) {
  std::string text = platform::ReadTextFile(chromosomeFileName(designMode));
  text = text.substr(0, text.find_first_of("\r\n"));
  return text.substr(0, 30);
}

int bitField(std::string_view bits, int first, int last) {
  int value = 0;
  for (int i = first; i <= last; ++i) {
    const bool set = i >= 1 && static_cast<std::size_t>(i) <= bits.size() && bits[i - 1] == '1';
    value = value * 2 + (set ? 1 : 0);
  }
  return value;
}

void decodeDesign(gear::GearData& g, std::string_view bits, const OptimiserTables& tables) {
  const GeneLayout& layout = LayoutOf(g.designMode);
  g.K = 7 + bitField(bits, 1, 4);
  g.Z1 = 10 + bitField(bits, 5, 10);
  g.x1 = 0.01 * bitField(bits, 11, 16);
  if (layout.x2_sign != 0) {
    g.x2 = 0.01 * bitField(bits, layout.x2_first, layout.x2_last);
    if (bitField(bits, layout.x2_sign, layout.x2_sign) == 1) g.x2 = -g.x2;
  }
  g.mno = tables.modules[bitField(bits, layout.module_first, layout.module_last)];
  if (layout.material_first != 0)
    chooseOptMaterial(g, bitField(bits, layout.material_first, layout.material_last), tables);
}

void chooseOptMaterial(gear::GearData& g, int row, const OptimiserTables& tables) {
  g.indicechlim2 = row;
  g.sigHlim1 = g.sigHlim2 = tables.materials[row][2];
}

std::optional<int> optMaterialRowOf(double mat, const OptimiserTables& tables) {
  const std::string listed = platform::FormatExponent(mat, kListedWidth);
  for (int row = 0; row < kOptMaterialRows; ++row)
    if (platform::FormatExponent(tables.materials[row][2], kListedWidth) == listed) return row;
  return std::nullopt;
}

void applyMaterial(gear::GearData& g, const OptimiserTables& tables,
                   const gear::MaterialTable& materials) {
  if (g.designMode == 3) {
    const auto& pinion = materials.at(RoundedIndex(g.indicechlim1) - 1);
    const auto& wheel = materials.at(RoundedIndex(g.indicechlim2) - 1);
    g.cmat1 = pinion[3];
    g.sigHlim1 = pinion[2];
    g.sigFE1 = pinion[1];
    g.kHlim1 = pinion[0];
    g.sigHlim2 = wheel[2];
    g.sigFE2 = wheel[1];
    g.kHlim2 = wheel[0];
    return;
  }
  const auto& row = tables.materials.at(RoundedIndex(g.indicechlim2));
  g.sigHlim2 = row[2];
  g.sigFE2 = g.sigFE1 = row[1];
  g.kHlim2 = g.kHlim1 = row[0];
  g.cmat1 = row[3];
}

}  // namespace optimiser
