// Reading and writing the field-list data files.
#include "gear/calc/field_list_file.h"

#include <vector>

#include "gear/calc/field_rules.h"
#include "gear/calc/pui_file.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"

namespace gear {

// Moves numbers between a data file and the gear record, with a list of FileField entries setting
// the order. Loading takes three passes, read, check and store, so a file refused in the first two
// leaves the record untouched. An entry without a member pointer stands for Q.
void LoadFieldList(const std::string& file, std::span<const FileField> fields, GearData& g) {
  platform::NumberReader reader = platform::NumberReader::Open(file);
  reader.ExpectCount(static_cast<int>(fields.size()));
  std::vector<double> values;
  std::vector<platform::NumberReader::Place> places;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    values.push_back(reader.Real());
    // Kept because the range check comes after the reader has moved on, and its message must name
    // this value's place.
    places.push_back(reader.LastPlace());
  }
  // The ranges once every number is read, so that a file cut short is told as such.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldRule* rule = fields[i].rule;
    // A field without a rule takes whatever number was read.
    if (!rule) continue;
    if (const auto refusal = rule->Refusal(values[i]))
      throw reader.RefusedValue(places[i], *refusal);
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].real)
      g.*fields[i].real = values[i];
    else
      g.Q = QualityGrade(values[i]);
  }
}

void SaveFieldList(const std::string& file, std::span<const FileField> fields, const GearData& g) {
  std::string text;
  for (const FileField& field : fields) {
    text += field.real ? platform::FormatExponent(g.*field.real, 17) : std::to_string(g.Q);
    if (field.ends_line) text += "\r\n";
  }
  platform::WriteTextFile(file, text);
}

}  // namespace gear
