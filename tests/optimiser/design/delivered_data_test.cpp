// The data files delivered beside the optimiser: their counts, sane values, and the exact
// layout the programs read and write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gear/calc/gear_data.h"
#include "gear/calc/geo_file.h"
#include "gear/calc/pui_file.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "support/temp_dir.h"

namespace {

const std::filesystem::path kOptimiser = std::filesystem::path(DATA_DIR) / "kovaren";

std::string Delivered(const std::string& name) { return FileBytes(kOptimiser / name); }

// The numbers of a delivered file, read as the programs read them. The reader gives 0 for
// a number missing at the end, so the count is taken from the file's words.
std::vector<double> Numbers(const std::string& name) {
  const std::string text = Delivered(name);
  std::istringstream words(text);
  std::vector<double> values;
  platform::NumberReader reader(name, text);
  for (std::string word; words >> word;) values.push_back(reader.Real());
  return values;
}

// values[first, last) in the exponent notation of width 17, `per_line` numbers a line.
std::string Exponents(const std::vector<double>& values, std::size_t first, std::size_t last,
                      std::size_t per_line = 1) {
  std::string text;
  for (std::size_t i = first; i < last; ++i) {
    text += platform::FormatExponent(values[i], 17);
    // The count runs from first, not from 0, so a range starting in mid-file still breaks after
    // each full group. A last group shorter than per_line gets no line end.
    if ((i - first + 1) % per_line == 0) text += "\r\n";
  }
  return text;
}

TEST(OptimiserData, MaterialsAreEightRowsOfTheAnalysersTable) {
  const std::vector<double> rows = Numbers("mat_opt.don");
  ASSERT_EQ(rows.size(), 32u);
  // Formatting the numbers read and comparing bytes checks the layout as well: four numbers a
  // line, each 17 wide, with CR LF after the fourth.
  EXPECT_EQ(Delivered("mat_opt.don"), Exponents(rows, 0, 32, 4));
  const std::vector<double> table = Numbers("materiau.don");
  ASSERT_EQ(table.size(), 128u);
  for (std::size_t row = 0; row < 8; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const double* m = &rows[4 * row];
    for (int col = 0; col < 4; ++col) EXPECT_GT(m[col], 0);
    // The first column follows from the third: 150 would give (150 / 61)² = 6.0468. The tolerance
    // is half a unit of the fourth decimal.
    EXPECT_NEAR(m[0], std::pow(m[2] / 61, 2), 5e-5);
    bool in_table = false;
    // Steps of four compare whole rows only, so four equal numbers straddling two rows do not
    // count as a match. The comparison is exact.
    for (std::size_t t = 0; t < 128; t += 4)
      in_table |= std::equal(m, m + 4, table.begin() + static_cast<std::ptrdiff_t>(t));
    EXPECT_TRUE(in_table);
  }
}

TEST(OptimiserData, ModulesAreTheFirstSeriesOfIso54) {
  const std::vector<double> modules = Numbers("module.don");
  const std::vector<double> series = {1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 12, 16, 20, 25, 32};
  EXPECT_EQ(modules, series);
  EXPECT_EQ(Delivered("module.don"), Exponents(series, 0, series.size()));
}

TEST(OptimiserData, WeightsAndPowerDataHoldTheirFieldsOneALine) {
  const std::vector<double> weights = Numbers("choix.obj");
  ASSERT_EQ(weights.size(), 3u);
  for (double w : weights) EXPECT_GT(w, 0);
  EXPECT_EQ(Delivered("choix.obj"), Exponents(weights, 0, 3));

  // bmax, d1max, Ptrans, Csecu, u, alpha, beta, N1, H, Rtm, HBroue, Fiab, Q, visc50, visc40,
  // preceded in pui3.don by the two material indices.
  for (const auto& [name, lead] : {std::pair{"pui2.don", 0u}, std::pair{"pui3.don", 2u}}) {
    SCOPED_TRACE(name);
    const std::vector<double> v = Numbers(name);
    ASSERT_EQ(v.size(), lead + 15);
    // Q is the thirteenth field, at index 12 in pui2.don and 14 in pui3.don. It is the one field
    // written as a plain integer, so the exponent layout is checked on either side of it.
    const std::size_t q = lead + 12;
    EXPECT_EQ(Delivered(name), Exponents(v, 0, q) + std::to_string(static_cast<int>(v[q])) +
                                   "\r\n" + Exponents(v, q + 1, v.size()));
    // The material indices are whole numbers counted from 1, up to the 32 rows of materiau.don
    // (128 numbers, four a row).
    for (std::size_t i = 0; i < lead; ++i) {
      EXPECT_EQ(v[i], std::round(v[i]));
      EXPECT_GE(v[i], 1);
      EXPECT_LE(v[i], 32);
    }
    const double* p = &v[lead];
    // These are bmax, d1max, Ptrans, Csecu, N1, H and HBroue; alpha, beta, Rtm and Fiab are not
    // checked here.
    for (int i : {0, 1, 2, 3, 7, 8, 10}) EXPECT_GT(p[i], 0) << "field " << i;
    EXPECT_GE(p[4], 1) << "u";
    EXPECT_GE(p[12], 3) << "Q";
    EXPECT_LE(p[12], 10) << "Q";
    // Either viscosity may be 0 as long as the other is given.
    EXPECT_GT(p[13] + p[14], 0) << "one viscosity";
  }
}

TEST(OptimiserData, GeoAndPuiAreWhatTheOptimiserWritesBack) {
  // The temporary directory has to exist before the copies: loading and saving take no path, and
  // saving overwrites the file it has just read.
  TempDir dir;
  for (const char* name : {"geo.don", "pui.don"}) {
    std::filesystem::copy_file(kOptimiser / name, name);
  }
  gear::GearData g;
  gear::LoadGeoFile(g, gear::CalcVariant::Optimiser);
  EXPECT_EQ(g.u, 2.5);
  gear::SaveGeoFile(g, gear::CalcVariant::Optimiser);
  EXPECT_EQ(FileBytes("geo.don"), Delivered("geo.don"));

  // Both files hold u, so the record is cleared to show that the second 2.5 was read from pui.don.
  g = {};
  gear::LoadPuiFile(g, gear::CalcVariant::Optimiser);
  EXPECT_EQ(g.u, 2.5);
  EXPECT_EQ(g.Q, 7);
  gear::SavePuiFile(g, gear::CalcVariant::Optimiser);
  EXPECT_EQ(FileBytes("pui.don"), Delivered("pui.don"));
}

TEST(OptimiserData, SharedTablesAreTheAnalysersOwn) {
  const std::filesystem::path analyser = std::filesystem::path(DATA_DIR) / "telimor";
  for (const char* name : {"materiau.don", "materiau.ini", "machine.ini", "machine.don"}) {
    EXPECT_EQ(Delivered(name), FileBytes(analyser / name)) << name;
    // Two empty texts would pass the comparison above, so the content is checked too.
    EXPECT_FALSE(Delivered(name).empty()) << name;
  }
}

TEST(OptimiserData, HelpTextsAreCodePage437LinesOfAtMost80Columns) {
  for (const char* name : {"help.gen", "help1.gen", "help2.gen"}) {
    SCOPED_TRACE(name);
    const std::string text = Delivered(name);
    // This stops the test before size() - 2 could wrap around on a shorter text.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_FALSE(platform::IsUtf8NonAscii(text)) << "saved as UTF-8";
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Code page 437 uses bytes from 0x80 up, which a signed char would make negative and so fail
      // the control-byte check.
      const auto c = static_cast<unsigned char>(text[i]);
      if (c == '\r') {
        ASSERT_EQ(text[i + 1], '\n') << "CR alone at byte " << i;
        EXPECT_LE(i - line_start, 80u) << "line at byte " << line_start;
        // With a CR at byte 5 the next line starts at 7; the extra step skips the LF, so an LF
        // without its CR reaches the other branch and fails as a control byte.
        line_start = i + 2;
        ++i;
      } else {
        EXPECT_GE(c, 0x20) << "control byte at " << i;
      }
    }
  }
}

}  // namespace
