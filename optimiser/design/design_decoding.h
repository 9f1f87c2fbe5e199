// How a chromosome becomes a gear design: the chromosome files of the design modes, the
// bit fields, and the decoded design and material written into the gear record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "optimiser/design/optimiser_tables.h"

namespace optimiser {

// The menu texts of design modes 1 to 3.
inline constexpr const char* kDesignModeTexts[3] = {"Entraxe variable", "Entraxe imposé X1+X2=0",
                                                    "Choix du matériau"};

// The notation width of the numbers of meilleur.ind.
inline constexpr int kListedWidth = 17;

// The bit widths of the genes K, Z1, x1, x2 (sign and magnitude), module and material, in
// chromosome order; 0 where the mode has no such gene.
struct GeneWidths {
  int k, z1, x1, x2, module, material;
};

// The layout of designMode (the test run's, mode 0, is mode 1's).
const GeneWidths& geneWidths(int designMode);

// The chromosome length that a design mode's layout needs: 30, 23 or 27 (30 for the test
// run).
int chromosomeLength(int designMode);

// resultat.1, resultat.3 or resultat.4.
const char* chromosomeFileName(int designMode);

// Writes the bits ('1' and '0', bit 1 first, no line end) into the mode's chromosome file.
// Throws platform::FileError.
void writeChromosomeFile(int designMode, std::string_view bits);

// The first line of the mode's chromosome file, at most 30 characters. Throws
// platform::FileError.
std::string readChromosomeFile(int designMode);

// Characters first..last (1-based) of bits as an unsigned binary number, the last one least
// significant. A position past the end of bits reads as 0.
int bitField(std::string_view bits, int first, int last);

// The genes of a design: each the bit field of its positions, K first. x2 holds the sign
// bit (64) and the magnitude; a gene that the mode has not stays 0.
struct DesignGenes {
  int k = 0, z1 = 0, x1 = 0, x2 = 0, module = 0, material = 0;
};

// The genes of a chromosome of designMode.
DesignGenes genesOf(std::string_view bits, int designMode);

// The chromosome of the genes read as a binary number, bit 1 the most significant.
std::uint32_t chromosomeValue(const DesignGenes& genes, int designMode);

// The chromosome of the genes as '1' and '0', bit 1 first.
std::string chromosomeText(const DesignGenes& genes, int designMode);

// The design of the genes written into g, by g.designMode, as decodeDesign writes it.
void setDesign(gear::GearData& g, const DesignGenes& genes, const OptimiserTables& tables);

// What the face-width gene sets (K), for designs that differ only in it; the material gene
// is set by chooseOptMaterial below.
void setFaceWidthGene(gear::GearData& g, int k);

// K, Z1, x1, x2 (modes 1 and 3), mno and, in modes 1 and 2, the material index in
// indicechlim2 and its contact limit in sigHlim1 and sigHlim2, by g.designMode.
void decodeDesign(gear::GearData& g, std::string_view bits, const OptimiserTables& tables);

// Modes 1 and 2: row `row` of the optimiser's table chosen for both gears, its index in
// indicechlim2 and its contact limit in sigHlim1 and sigHlim2; applyMaterial adds the rest.
void chooseOptMaterial(gear::GearData& g, int row, const OptimiserTables& tables);

// The first row of the optimiser's table whose contact limit is `mat`, the limit as a line of
// meilleur.ind holds it (rounded to that file's digits); none when no row has it.
std::optional<int> optMaterialRowOf(double mat, const OptimiserTables& tables);

// The material values of the decoded design: one row of the optimiser's table for both
// gears in modes 1 and 2, the rows of the analyser's table typed for pinion and wheel in
// mode 3. The indices must lie in their tables.
void applyMaterial(gear::GearData& g, const OptimiserTables& tables,
                   const gear::MaterialTable& materials);

}  // namespace optimiser
