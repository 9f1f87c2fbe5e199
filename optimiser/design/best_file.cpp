// meilleur.ind: the best individuals of a gear run, written, read and put in words.
#include "optimiser/design/best_file.h"

#include <sstream>

#include "optimiser/design/design_decoding.h"
#include "optimiser/design/optimiser_tables.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

// Shared by recordBest and readBestFile, so that the lines appended are the lines read back.
constexpr const char* kBestFile = "meilleur.ind";

// The columns of a mode, in file order.
std::vector<double ListedDesign::*> Columns(int designMode) {
  // bestLine and readBestFile both follow this order, and the file names no columns. Mode 1 gives
  // Z1 x1 x2 mno mat K, mode 2 leaves out x2, mode 3 leaves out mat. Changing the order would make
  // existing files read into the wrong fields.
  std::vector<double ListedDesign::*> columns = {&ListedDesign::Z1, &ListedDesign::x1};
  if (HasSecondShift(designMode)) columns.push_back(&ListedDesign::x2);
  columns.push_back(&ListedDesign::mno);
  if (HasMaterial(designMode)) columns.push_back(&ListedDesign::mat);
  columns.push_back(&ListedDesign::K);
  return columns;
}

ListedDesign FromGear(const gear::GearData& g) {
  // The values follow the declaration order of ListedDesign. All six are filled whatever the mode;
  // the writers choose which to show.
  return {g.Z1, g.x1, g.x2, g.mno, g.sigHlim2, g.K};
}

std::vector<std::string> RecordLines(const ListedDesign& d, int designMode) {
  using platform::FormatFixed;
  std::string text = "Z1 " + FormatFixed(d.Z1, 3, 2) + " x1 " + FormatFixed(d.x1, 2, 2);
  if (HasSecondShift(designMode)) text += " x2 " + FormatFixed(d.x2, 2, 2);
  text += " mno " + FormatFixed(d.mno, 2, 2);
  if (HasMaterial(designMode)) text += " mat " + FormatFixed(d.mat, 3, 2);
  return {"", "                Meilleur Individu           ",
          text + " k " + FormatFixed(d.K, 2, 2)};
}

}  // namespace

// Mode 1 has both columns, mode 2 only the material, mode 3 only the second shift, and other modes
// neither.
bool HasSecondShift(int designMode) { return designMode == 1 || designMode == 3; }
bool HasMaterial(int designMode) { return designMode == 1 || designMode == 2; }

std::string listedText(const ListedDesign& d, int designMode) {
  using platform::FormatFixed;
  std::string text = "Z1 " + FormatFixed(d.Z1, 3, 2) + "   x1 " + FormatFixed(d.x1, 2, 2);
  if (HasSecondShift(designMode)) text += "   x2 " + FormatFixed(d.x2, 3, 2);
  text += "   mno " + FormatFixed(d.mno, 2, 2);
  if (HasMaterial(designMode)) text += "   mat " + FormatFixed(d.mat, 3, 2);
  return text + "   k " + FormatFixed(d.K, 2, 2);
}

std::string bestLine(const gear::GearData& g) {
  const ListedDesign d = FromGear(g);
  std::string line;
  for (double ListedDesign::*column : Columns(g.designMode)) {
    if (!line.empty()) line += ' ';
    line += platform::FormatExponent(d.*column, kListedWidth);
  }
  return line + "\r\n";
}

std::vector<std::string> recordBest(gear::GearData& g) {
  // Decoding fills g before the line is built from it; if it throws, nothing is appended. Each
  // call adds a line, so call it once per generation.
  decodeDesign(g, readChromosomeFile(g.designMode), Tables());
  platform::AppendTextFile(kBestFile, bestLine(g));
  return RecordLines(FromGear(g), g.designMode);
}

std::vector<ListedDesign> readBestFile(int designMode) {
  const std::string text = platform::ReadTextFile(kBestFile);
  std::vector<ListedDesign> designs;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // getline leaves the "\r" of the line end, so a blank line may still hold one character.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    platform::NumberReader reader(kBestFile, line);
    ListedDesign d;
    // Values are taken by position: a mode 1 line read as mode 2 would put x2 into mno.
    for (double ListedDesign::*column : Columns(designMode)) d.*column = reader.Real();
    designs.push_back(d);
  }
  return designs;
}

}  // namespace optimiser
