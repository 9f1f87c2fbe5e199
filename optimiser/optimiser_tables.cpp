// Reading the optimiser's material and module tables.
#include "optimiser/optimiser_tables.h"

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

// All numbers of a table file, which must hold exactly `count` of them, all positive: a
// zero module or a zero material factor would make every score meaningless.
std::vector<double> ReadPositiveNumbers(const std::string& file, int count) {
  const std::string text = platform::ReadTextFile(file);
  platform::NumberReader reader(file, text);
  std::vector<double> numbers;
  std::size_t words = 0;
  for (std::size_t i = 0; i < text.size();) {
    while (i < text.size() && std::string_view(" \t\r\n\f").find(text[i]) != std::string_view::npos)
      ++i;
    if (i == text.size()) break;
    ++words;
    while (i < text.size() && std::string_view(" \t\r\n\f").find(text[i]) == std::string_view::npos)
      ++i;
  }
  if (words < static_cast<std::size_t>(count))
    throw platform::FileError(
        file, platform::Cp437FromUtf8("table incomplète : " + std::to_string(words) +
                                      " nombres lus sur " + std::to_string(count)));
  for (int i = 0; i < count; ++i) {
    numbers.push_back(reader.Real());
    if (!(numbers.back() > 0))
      throw platform::FileError(
          file,
          platform::Cp437FromUtf8("le nombre n° " + std::to_string(i + 1) + " doit être positif"));
  }
  return numbers;
}

}  // namespace

OptimiserTables& Tables() {
  static OptimiserTables tables;
  return tables;
}

void LoadOptimiserTables() {
  const std::vector<double> materials = ReadPositiveNumbers("mat_opt.don", kOptMaterialRows * 4);
  const std::vector<double> modules = ReadPositiveNumbers("module.don", kModuleCount);
  OptimiserTables& t = Tables();
  for (int row = 0; row < kOptMaterialRows; ++row)
    for (int column = 0; column < 4; ++column)
      t.materials[row][column] = materials[row * 4 + column];
  for (int i = 0; i < kModuleCount; ++i) t.modules[i] = modules[i];
}

}  // namespace optimiser
