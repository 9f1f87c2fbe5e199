// The rating of a search in words.
#include "optimiser/design/rating_text.h"

#include <utility>

#include "platform/number_format.h"

namespace optimiser {

// Puts the rating method into words, as a key, a name, a CSV cell and header lines. The last two
// return nothing unless the method is Iso6336B, so callers can append them without testing the
// rating themselves.
const char* ratingKey(gear::RatingMethod rating) {
  return rating == gear::RatingMethod::Iso6336B ? "iso6336" : "simplifiee";
}

std::string methodBName(const gear::iso6336::Input& input) {
  return "ISO 6336:" + platform::FormatFixed(input.edition, 1, 0) + " méthode B";
}

const char* iso6336Unit(std::string_view name) {
  static constexpr std::pair<std::string_view, const char*> kUnits[] = {
      {"kmn", "mm"}, {"Ca", "µm"},     {"E", "MPa"}, {"di1", "mm"},
      {"di2", "mm"}, {"sig02", "MPa"}, {"RzF", "µm"}};
  for (const auto& [field, unit] : kUnits)
    if (field == name) return unit;
  return "";
}

// The cell brings its own comma, so a row under the other rating ends without an empty column.
std::string csvRatingCell(gear::RatingMethod rating, bool header) {
  if (rating != gear::RatingMethod::Iso6336B) return "";
  return header ? ",methode" : std::string(",") + ratingKey(rating);
}

std::vector<std::string> ratingFacts(const SearchInput& in) {
  if (in.rating != gear::RatingMethod::Iso6336B) return {};
  std::string values;
  // The input table drives the loop: each entry gives a name and a member pointer that picks the
  // value out of in.iso6336, and a name without a unit is written bare.
  for (const gear::iso6336::InputField& f : gear::iso6336::InputFields()) {
    const std::string_view unit = iso6336Unit(f.name);
    values += (values.empty() ? "" : ", ") + std::string(f.name) + " = " +
              platform::FormatTrimmed(in.iso6336.*f.value, 6) +
              (unit.empty() ? "" : " " + std::string(unit));
  }
  return {"Capacité de charge : " + methodBName(in.iso6336) +
              ", admissible si SH1, SH2 ≥ √Csecu et SF1, SF2 ≥ Csecu ; PadmH et PadmF = "
              "Csecu × la puissance portée, cherchée sur P à 1e-6 près",
          "Données ISO 6336 (iso6336.don) : " + values};
}

}  // namespace optimiser
