// The front as files: front.csv for spreadsheets and scripts, front.txt for the reader, and
// the four written together.
#include <charconv>
#include <ctime>
#include <sstream>

#include "optimiser/design/design_columns.h"
#include "optimiser/design/design_front.h"
#include "optimiser/design/front_chart.h"
#include "optimiser/design/front_title.h"
#include "optimiser/design/rating_text.h"
#include "optimiser/design/search_listing.h"
#include "platform/number_format.h"
#include "platform/text_file.h"

namespace optimiser {
namespace {

// The shortest text that reads back as the same double; a zero without its sign.
std::string Exact(double v) {
  // Negative zero compares equal to 0, so the assignment turns it into plain zero; to_chars would
  // otherwise write "-0".
  if (v == 0) v = 0;
  // The longest shortest form of a double takes 24 characters, such as -2.2250738585072014e-308,
  // so 32 leave room. to_chars adds no terminating zero, hence the string is built from the two
  // pointers.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return error == std::errc() ? std::string(buffer, end) : std::string("nan");
}

// Runs a stream writer into memory, so the same writers serve any ostream and also give
// writeFrontFiles whole texts.
template <class Writer>
std::string TextOf(Writer write, const FrontResult& front, const SearchInput& input) {
  std::ostringstream text;
  write(text, front, input);
  return text.str();
}

}  // namespace

// The heading and the rows read the same field list, so a column added there appears in both. The
// rating's cell comes last in each line and must stay last in both places.
void writeFrontCsv(std::ostream& out, const FrontResult& front, const SearchInput& input) {
  const std::vector<DesignField<FrontDesign>> fields = frontFields();
  out << csvHeader(fields) << csvRatingCell(input.rating, true) << "\r\n";
  // The rank is the position in front.points counted from 1, the same number that front.txt gives
  // as "rang".
  for (std::size_t i = 0; i < front.points.size(); ++i)
    out << csvRow(i + 1, front.points[i], fields, input.start.designMode)
        << csvRatingCell(input.rating, false) << "\r\n";
}

void writeFrontText(std::ostream& out, const FrontResult& front, const SearchInput& input) {
  const gear::GearData& g = input.start;
  const std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "%d/%m/%Y %H:%M", std::localtime(&now));
  out << "Compromis volume - puissance, " << date << "\r\n";
  for (const std::string& line : frontFacts(input)) out << line << "\r\n";
  out << "Conceptions examinées : " << groupedCount(front.examined) << "\r\n";
  out << "Conceptions dans les limites (sans la puissance) : " << groupedCount(front.feasible)
      << "\r\n";
  // The index doubles as the Limit's value, as in the counters that the walk fills; limits that
  // excluded nothing get no line.
  for (int i = 0; i < kLimitCount; ++i) {
    if (front.excluded[i] == 0) continue;
    out << "  exclues par " << limitText(static_cast<Limit>(i)) << " : "
        << groupedCount(front.excluded[i]) << "\r\n";
  }
  out << "Points du front : " << front.points.size() << "\r\n";
  out << "Durée : " << platform::FormatFixed(front.seconds, 1, 1) << " s\r\n";
  out << "État : " << frontStatus(front, designCount(input.space)) << "\r\n";
  // The design found must be an element of front.points itself, not a copy: its rank is the
  // pointer's distance from the first element plus one, so the fifth element gives 5.
  if (const FrontDesign* d = smallestCarrying(front, g.Ptrans)) {
    const auto rank = d - front.points.data() + 1;
    // Ptrans is written in full, so a value such as 7.355 is not rounded; volumes are held in mm³,
    // and 125000 is shown as 125.00 cm³.
    out << "Plus petite conception pour Ptrans = " << Exact(g.Ptrans) << " kW : rang " << rank
        << ", P = " << platform::FormatFixed(d->capacity, 1, 2)
        << " kW, Vol1 = " << platform::FormatFixed(d->volume / 1000, 1, 2) << " cm³\r\n";
  } else {
    out << "Aucune conception du front ne porte Ptrans = " << Exact(g.Ptrans) << " kW\r\n";
  }
  out << "Liste : " << kFrontCsv << "\r\n";
}

// All four contents are built as arguments before WriteTextFiles starts, so an exception while one
// is being made leaves none of them handed over for writing.
void writeFrontFiles(const FrontResult& front, const SearchInput& input) {
  platform::WriteTextFiles({{kFrontCsv, TextOf(writeFrontCsv, front, input)},
                            {kFrontText, TextOf(writeFrontText, front, input)},
                            {kFrontImage, frontPng(front, input)},
                            {kFrontDrawing, TextOf(writeFrontSvg, front, input)}});
}

}  // namespace optimiser
