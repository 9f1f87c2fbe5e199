// Reading and writing the field-list data files.
#include "gear/calc/field_list_file.h"

#include "gear/calc/field_rules.h"
#include "gear/calc/pui_file.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"

namespace gear {

void LoadFieldList(const std::string& file, std::span<const FileField> fields, GearData& g) {
  platform::NumberReader reader = platform::NumberReader::Open(file);
  reader.ExpectCount(static_cast<int>(fields.size()));
  for (const FileField& field : fields) {
    const double value = reader.Real();
    if (field.rule && !field.rule->accepts(value)) throw reader.RefusedValue(field.rule->message);
    if (field.real)
      g.*field.real = value;
    else
      g.Q = QualityGrade(value);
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
