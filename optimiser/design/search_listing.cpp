// The text of the exact design search's result.
#include "optimiser/design/search_listing.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "optimiser/design/design_columns.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/rating_text.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/text_file.h"

namespace optimiser {

using platform::FormatFixed;

// Words the outcome of a search for the screen and for optimum.txt. The ranked columns come from a
// shared list of field descriptions, so headings and cells are drawn from the same source, while
// the summary and the file header are built line by line from the counts. The exclusion counts are
// read as a chain: each limit only sees the designs the limits before it let through.
std::string groupedCount(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A blank goes in wherever the digits still to come form whole groups: for 1234567 that is
    // before the second digit, with 6 left, and before the fifth, with 3 left, giving 1 234 567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

std::string materialText(double indicechlim1, double indicechlim2, int row, int designMode) {
  if (designMode == 3)
    return FormatFixed(indicechlim1, 1, 0) + "/" + FormatFixed(indicechlim2, 1, 0);
  return std::to_string(row);
}

const char* steelName(char typeacier) {
  switch (typeacier) {
    case '1':
      return "acier à trempe totale";
    case '2':
      return "acier de cémentation";
    case '3':
      return "acier de nitruration";
    default:
      return nullptr;
  }
}

namespace {

// A value without trailing zeros after its decimal point: 1.5, 20, 0.01.
std::string Short(double v) { return platform::FormatTrimmed(v, 6); }

}  // namespace

std::string rankedHeader() { return listHeader(Listing::Ranked, rankedFields()); }

std::string rankedLine(int rank, const RankedDesign& d, int designMode, char scoreKind) {
  // Built at the first call and kept, since this runs once for each listed design.
  static const std::vector<DesignField<RankedDesign>> fields = rankedFields();
  return listLine(Listing::Ranked, rank, d, fields, designMode, scoreKind);
}

// With 1000 examined, 600 excluded by the first limit and 300 by the second, the shares are
// 600/1000 = 0.6 and 300/400 = 0.75, so the second limit is named although it excluded fewer
// designs.
std::optional<Limit> mostExcludingLimit(std::uint64_t examined, const LimitCounts& excluded) {
  // Each limit is judged on the designs that reach it, those that pass every limit checked
  // before it: a limit checked late sees few designs, and may still exclude all of them.
  std::uint64_t reaching = examined;
  std::optional<Limit> most;
  double mostShare = 0;
  for (int i = 0; i < kLimitCount; ++i) {
    if (reaching > 0 && excluded[i] > 0) {
      const double share = static_cast<double>(excluded[i]) / static_cast<double>(reaching);
      // The strict comparison leaves a tie to the limit checked first.
      if (share > mostShare) {
        mostShare = share;
        most = static_cast<Limit>(i);
      }
    }
    // The minimum keeps the unsigned count from wrapping round if the exclusions ever exceed the
    // designs left.
    reaching -= std::min(reaching, excluded[i]);
  }
  return most;
}

// Repeats the subtraction of mostExcludingLimit and stops just before the given limit, so the
// count is the same one its share was taken on. For the first limit it is the whole of the
// examined designs.
std::uint64_t designsReaching(std::uint64_t examined, const LimitCounts& excluded, Limit limit) {
  std::uint64_t reaching = examined;
  for (int i = 0; i < static_cast<int>(limit); ++i) reaching -= std::min(reaching, excluded[i]);
  return reaching;
}

std::vector<std::string> searchSummary(const SearchResult& r, double seconds, double required,
                                       gear::RatingMethod rating) {
  std::vector<std::string> lines;
  lines.push_back("Conceptions examinées : " + groupedCount(r.examined) + " en " +
                  FormatFixed(seconds, 1, 1) + " s");
  if (r.stopped) {
    lines.push_back("Recherche arrêtée par Echap : les meilleures trouvées jusque-là");
  }
  lines.push_back("Conceptions admissibles : " + groupedCount(r.admissible));
  lines.push_back("Puissance demandée Csecu·Ptrans = " + FormatFixed(required, 1, 1) + " kW");
  if (rating == gear::RatingMethod::Iso6336B)
    lines.push_back("Capacité par l'ISO 6336 méthode B : SH ≥ √Csecu et SF ≥ Csecu à Ptrans");
  if (r.admissible == 0) {
    lines.push_back("Aucune conception admissible.");
    // A bestPower that is not finite stands for no design having met the geometric limits, so
    // there is no figure to print.
    if (std::isfinite(r.bestPower)) {
      lines.push_back("Puissance la plus élevée dans les limites géométriques :");
      lines.push_back("  Ptrans = min(PadmH, PadmF)/Csecu = " + FormatFixed(r.bestPower, 1, 3) +
                      " kW");
    } else {
      lines.push_back("Aucune conception ne tient dans les limites géométriques.");
    }
    // Nothing comes back when no limit excluded a design, for instance when the search examined
    // none; the two lines are then left out.
    if (const std::optional<Limit> limit = mostExcludingLimit(r.examined, r.excluded)) {
      lines.push_back("Limite la plus exclusive : " + std::string(limitText(*limit)));
      lines.push_back("  " + groupedCount(r.excluded[static_cast<int>(*limit)]) + " des " +
                      groupedCount(designsReaching(r.examined, r.excluded, *limit)) +
                      " conceptions qui l'atteignent");
    }
  }
  return lines;
}

namespace {

std::string SteelText(char typeacier) {
  const char* name = steelName(typeacier);
  return name ? std::string(1, typeacier) + " (" + name + ")" : "?";
}

std::string ObjectiveText(const ObjectiveSettings& o) {
  if (IsMultiObjective(o.scoreKind))
    return std::string("multi-objectif (") + o.scoreKind + "), poids w1 = " + Short(o.w1) +
           ", w2 = " + Short(o.w2) + ", w3 = " + Short(o.w3);
  return std::string("pénalités (") + o.scoreKind + ")";
}

std::string StatusText(const SearchResult& r, std::uint64_t total) {
  // Stopped is tested first, because a search cut short with no admissible design must not be
  // called complete. The test on total avoids dividing by zero.
  if (r.stopped)
    return "arrêtée par Echap à " + FormatFixed(total > 0 ? 100.0 * r.examined / total : 0, 1, 1) +
           " %";
  if (r.admissible == 0) return "complète, aucune conception admissible";
  return "complète";
}

// A column of the list: its name, its unit and its values, right-aligned in a width that
// holds the longest of them.
struct Column {
  std::string name, unit;
  std::vector<std::string> values;
};

}  // namespace

// Works in three steps: the header lines, then the columns filled with finished cell texts, then
// the layout. The widths depend on every value, so no row can be written before all cells exist.
std::string optimumText(const SearchResult& r, const SearchInput& in, double seconds,
                        const std::string& date) {
  const gear::GearData& g = in.start;
  const int mode = g.designMode;
  std::vector<std::string> head;
  head.push_back("KOVAREN, recherche exhaustive");
  head.push_back("Date : " + date);
  // The mode counts from 1 and is used as an index here, so start.designMode must already be set
  // to a valid mode.
  head.push_back("Mode de conception : " + std::to_string(mode) + " (" +
                 kDesignModeTexts[mode - 1] + ")");
  head.push_back("Fonction objectif : " + ObjectiveText(in.objective));
  head.push_back("Puissance transmise Ptrans = " + Short(g.Ptrans) +
                 " kW, coefficient de sécurité Csecu = " + Short(g.Csecu) +
                 ", Csecu·Ptrans = " + Short(g.Csecu * g.Ptrans) + " kW");
  head.push_back("Largeur maximale bmax = " + Short(g.bmax) +
                 " mm, diamètre maximal d1max = " + Short(g.d1max) + " mm");
  head.push_back("Rapport de réduction u = " + Short(g.u) + ", angle de pression α = " +
                 Short(g.alpha) + "°, angle d'hélice β = " + Short(g.beta) + "°");
  head.push_back("Vitesse du pignon N1 = " + Short(g.N1) +
                 " tr/min, durée de vie H = " + Short(g.H) + " h, fiabilité = " + Short(g.Fiab));
  head.push_back("Dureté Brinell de la roue HBroue = " + Short(g.HBroue) +
                 ", qualité Q = " + Short(g.Q) + ", rugosité Rtm = " + Short(g.Rtm) + " µm");
  // A viscosity at 50 °C other than 0 takes precedence; 0 there means that the value at 40 °C is
  // the one to show.
  head.push_back(g.visc50 != 0 ? "Viscosité à 50 °C = " + Short(g.visc50) + " cSt"
                               : "Viscosité à 40 °C = " + Short(g.visc40) + " cSt");
  head.push_back("Type d'acier " + SteelText(g.typeacier) + ", type de denture " +
                 std::string(1, g.typedenture) + ", facteur d'application Ka = " + Short(g.Ka));
  if (mode == 3)
    head.push_back("Matériaux : pignon n° " + Short(g.indicechlim1) + ", roue n° " +
                   Short(g.indicechlim2) + " de materiau.don");
  else
    head.push_back("Matériaux : les lignes 0 à 7 de mat_opt.don (colonne mat)");
  // Adds no line unless the search was rated by method B.
  for (const std::string& line : ratingFacts(in)) head.push_back(line);
  head.push_back("Conceptions examinées : " + groupedCount(r.examined) + " sur " +
                 groupedCount(designCount(in.space)) +
                 ", admissibles : " + groupedCount(r.admissible));
  head.push_back("Exclues, par la première limite manquée :");
  for (int i = 0; i < kLimitCount; ++i)
    head.push_back("  " + std::string(limitText(static_cast<Limit>(i))) + " : " +
                   groupedCount(r.excluded[i]));
  if (std::isfinite(r.bestPower))
    head.push_back(
        "Puissance la plus élevée dans les limites géométriques, min(PadmH, PadmF)/Csecu = " +
        FormatFixed(r.bestPower, 1, 3) + " kW");
  head.push_back("Durée : " + FormatFixed(seconds, 1, 1) + " s");
  head.push_back("Statut : " + StatusText(r, designCount(in.space)));
  head.push_back(
      "Ordre : la note la meilleure d'abord ; à note égale le plus petit Vol1 = "
      "(mno·Z1)²·b, puis la plus grande min(PadmH, PadmF), puis le plus petit "
      "chromosome");
  head.push_back(in.onePerToothing
                     ? "Liste : une seule conception par denture (Z1, Z2, mno, b, matériaux), "
                       "la meilleure de chacune"
                     : "Liste : toutes les conceptions, une même denture pouvant revenir avec "
                       "d'autres déports");

  const std::vector<DesignField<RankedDesign>> fields = rankedFields();
  // The rank has no field behind it, so its column is put in by hand and takes index 0.
  std::vector<Column> columns = {{kRankColumn.optimum.heading, kRankColumn.unit, {}}};
  for (const DesignField<RankedDesign>& f : fields)
    if (f.column.optimum.heading) columns.push_back({f.column.optimum.heading, f.column.unit, {}});
  for (std::size_t i = 0; i < r.best.size(); ++i) {
    columns[0].values.push_back(std::to_string(i + 1));
    // Starts after the rank column. The loop must skip the same fields, in the same order, as the
    // one that made the columns, or the values would land under the wrong headings.
    std::size_t c = 1;
    for (const DesignField<RankedDesign>& f : fields)
      if (f.column.optimum.heading)
        columns[c++].values.push_back(
            cellText(f, Listing::Optimum, r.best[i], mode, in.objective.scoreKind));
  }
  // Widths counted in characters, not bytes: the units hold µ and ³.
  const auto length = [](const std::string& s) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, and these are not
    // counted: "µm" has three bytes but a length of 2.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  const auto pad = [&](const std::string& s, std::size_t width) {
    // The minimum stops the unsigned difference from wrapping to a huge count when a text is
    // longer than the width.
    return std::string(width - std::min(width, length(s)), ' ') + s;
  };
  std::vector<std::size_t> widths;
  for (const Column& c : columns) {
    // Starting from the name and the unit keeps the headings aligned even when the list is empty.
    std::size_t w = std::max(length(c.name), length(c.unit));
    for (const std::string& v : c.values) w = std::max(w, length(v));
    widths.push_back(w);
  }
  // One line of the columns, a blank between two of them.
  const auto row = [&](const auto& cell) {
    // The caller passes the function that picks a column's text, so names, units and designs go
    // through the same padding and line up.
    std::string line;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) line += ' ';
      line += pad(cell(columns[c]), widths[c]);
    }
    return line;
  };
  const std::string names = row([](const Column& c) { return c.name; });
  const std::string units = row([](const Column& c) { return c.unit; });
  std::string text;
  for (const std::string& line : head) text += line + "\r\n";
  text += "\r\n" + names + "\r\n" + units + "\r\n";
  // The index is valid in each column, since the filling loop gave every one of them a value for
  // each design.
  for (std::size_t i = 0; i < r.best.size(); ++i)
    text += row([i](const Column& c) { return c.values[i]; }) + "\r\n";
  return text;
}

void writeOptimumFile(const SearchResult& result, const SearchInput& input, double seconds) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The date takes 19 characters with a four-digit year, plus the closing null.
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
  platform::WriteTextFile("optimum.txt", optimumText(result, input, seconds, date));
}

}  // namespace optimiser
