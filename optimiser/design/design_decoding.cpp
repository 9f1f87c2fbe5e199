// Decoding chromosomes into designs.
#include "optimiser/design/design_decoding.h"

#include <cmath>
#include <cstdint>

#include "platform/number_format.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

// Turns a string of '1' and '0' into a gear design and back. One row of gene widths per design
// mode fixes the layout, and reading, packing and printing all walk it in the same order, so
// changing a width or the order changes what stored bits mean. Decoding splits the bits into genes
// and writes them into the gear record, whose designMode must already be set. applyMaterial comes
// last, because it looks up the material index the record then holds.
constexpr GeneWidths kWidths[] = {
    {4, 6, 6, 7, 4, 3},  // mode 1: free centre distance
    {4, 6, 6, 0, 4, 3},  // mode 2: imposed centre distance, x2 = -x1
    {4, 6, 6, 7, 4, 0},  // mode 3: materials typed by the user
};

// The genes in chromosome order, with their widths.
template <typename Genes, typename Visit>
void ForEachGene(Genes& genes, int designMode, Visit visit) {
  const GeneWidths& w = geneWidths(designMode);
  visit(genes.k, w.k);
  visit(genes.z1, w.z1);
  visit(genes.x1, w.x1);
  visit(genes.x2, w.x2);
  visit(genes.module, w.module);
  visit(genes.material, w.material);
}

// The record keeps indices as doubles; a bare cast would turn 2.9999 into 2.
int RoundedIndex(double index) { return static_cast<int>(std::round(index)); }

}  // namespace

const GeneWidths& geneWidths(int designMode) {
  // Any mode other than 2 or 3, the test run's 0 included, gets the first row.
  return kWidths[designMode == 2 ? 1 : designMode == 3 ? 2 : 0];
}

int chromosomeLength(int designMode) {
  const GeneWidths& w = geneWidths(designMode);
  return w.k + w.z1 + w.x1 + w.x2 + w.module + w.material;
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
  // Without a line end the search gives npos, and substr then keeps the whole text.
  text = text.substr(0, text.find_first_of("\r\n"));
  return text.substr(0, 30);
}

int bitField(std::string_view bits, int first, int last) {
  int value = 0;
  for (int i = first; i <= last; ++i) {
    // Bits 2 to 4 of "0110" give 1, 1, 0, so 6; bits 3 to 5 give 4, the missing fifth counting as
    // 0.
    const bool set = i >= 1 && static_cast<std::size_t>(i) <= bits.size() && bits[i - 1] == '1';
    value = value * 2 + (set ? 1 : 0);
  }
  return value;
}

DesignGenes genesOf(std::string_view bits, int designMode) {
  DesignGenes genes;
  int position = 1;
  ForEachGene(genes, designMode, [&](int& gene, int width) {
    gene = width == 0 ? 0 : bitField(bits, position, position + width - 1);
    position += width;
  });
  return genes;
}

std::uint32_t chromosomeValue(const DesignGenes& genes, int designMode) {
  std::uint32_t value = 0;
  ForEachGene(genes, designMode, [&](int gene, int width) {
    // Each gene must fit its width, or it would overwrite bits of the gene before it. K gene 3
    // then Z1 gene 5 give 3 * 64 + 5 = 197; the longest layout, 30 bits, fits the 32.
    value = (value << width) | static_cast<std::uint32_t>(gene);
  });
  return value;
}

std::string chromosomeText(const DesignGenes& genes, int designMode) {
  std::string bits;
  ForEachGene(genes, designMode, [&](int gene, int width) {
    // Highest bit first, the order bitField reads; a gene of width 0 adds nothing.
    for (int bit = width - 1; bit >= 0; --bit) bits += (gene >> bit) & 1 ? '1' : '0';
  });
  return bits;
}

void setFaceWidthGene(gear::GearData& g, int k) { g.K = 7 + k; }

void setDesign(gear::GearData& g, const DesignGenes& genes, const OptimiserTables& tables) {
  setFaceWidthGene(g, genes.k);
  g.Z1 = 10 + genes.z1;
  g.x1 = 0.01 * genes.x1;
  // Without an x2 gene, g.x2 keeps the value the record already had.
  if (geneWidths(g.designMode).x2 != 0) {
    // The sign bit comes first: 1 makes x2 negative.
    g.x2 = 0.01 * (genes.x2 & 63);
    // Gene 89 is 64 + 25, so x2 = -0.25; genes 0 and 64 both mean a zero shift.
    if (genes.x2 >= 64) g.x2 = -g.x2;
  }
  g.mno = tables.modules[genes.module];
  if (geneWidths(g.designMode).material != 0) chooseOptMaterial(g, genes.material, tables);
}

void decodeDesign(gear::GearData& g, std::string_view bits, const OptimiserTables& tables) {
  setDesign(g, genesOf(bits, g.designMode), tables);
}

void chooseOptMaterial(gear::GearData& g, int row, const OptimiserTables& tables) {
  g.indicechlim2 = row;
  g.sigHlim1 = g.sigHlim2 = tables.materials[row][2];
}

std::optional<int> optMaterialRowOf(double mat, const OptimiserTables& tables) {
  // Compared as text, since a limit read back from the file has lost digits and might not equal
  // the table's double.
  const std::string listed = platform::FormatExponent(mat, kListedWidth);
  for (int row = 0; row < kOptMaterialRows; ++row)
    if (platform::FormatExponent(tables.materials[row][2], kListedWidth) == listed) return row;
  return std::nullopt;
}

void applyMaterial(gear::GearData& g, const OptimiserTables& tables,
                   const gear::MaterialTable& materials) {
  if (g.designMode == 3) {
    // Typed row numbers count from 1: a typed 5 reads entry 4.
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
  // This index counts from 0, unlike mode 3's. sigHlim1 is not written here and stays as
  // chooseOptMaterial set it.
  const auto& row = tables.materials.at(RoundedIndex(g.indicechlim2));
  g.sigHlim2 = row[2];
  g.sigFE2 = g.sigFE1 = row[1];
  g.kHlim2 = g.kHlim1 = row[0];
  g.cmat1 = row[3];
}

}  // namespace optimiser
