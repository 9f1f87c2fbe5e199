// iso6336.don: the delivered file, its layout, and the refusals that name the line and value.
#include "gear/calc/iso6336_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "tests/gear/entry_dialogue.h"

namespace gear::iso6336 {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Checks the reader and writer of the input file by real round trips: each test puts bytes under
// kInputFile, calls LoadInputFile, which takes no path, and compares the values or the refusal.
// Refusal turns a thrown FileError into text so that the cases can be a plain table.
class Iso6336File : public ::testing::Test {
 protected:
  // The reason of the refusal of a file of this text, in UTF-8.
  std::string Refusal(const std::string& text) {
    WriteBytes(kInputFile, text);
    try {
      LoadInputFile();
    } catch (const platform::FileError& e) {
      // Checked here so that each refusal case also proves which file the error names.
      EXPECT_EQ(e.file(), kInputFile);
      return platform::Utf8FromCp437(e.reason());
    }
    // No expected reason reads like this, so a bad file that loads shows up as a mismatch.
    return "accepted";
  }

  testing::WorkDir dir_;
};

// The delivered files hold the defaults of an ordinary hobbed steel pair for both programs.
TEST_F(Iso6336File, DeliveredFilesHoldTheDefaultsOfAnOrdinaryHobbedPair) {
  for (const char* program : {"telimor", "kovaren"}) {
    // LoadInputFile takes no path, so each delivered file is copied over the name it reads, the
    // second replacing the first.
    WriteBytes(kInputFile, ReadBytes(std::filesystem::path(DATA_DIR) / program / kInputFile));
    const Input in = LoadInputFile();
    const double got[] = {in.edition, in.haP,   in.hfP,    in.rhofP,    in.kmn,  in.Ca,
                          in.KHb,     in.E,     in.nu,     in.di1,      in.di2,  in.bsb,
                          in.sRmn,    in.sig02, in.piqure, in.KHaEcart, in.fZCa, in.RzF};
    // Same order as got, since values are compared by position.
    const double want[] = {2019, 1, 1.25, 0.38, 0, 0, 0, 206000, 0.3, 0, 0, 0, 0, 600, 1, 1, 1, 0};
    for (std::size_t i = 0; i < std::size(want); ++i)
      EXPECT_EQ(got[i], want[i]) << program << ", value " << i + 1;
  }
}

TEST_F(Iso6336File, WrittenNameThenValueAndReadBackInAnyOrder) {
  Input in;
  in.edition = 2006;
  in.hfP = 1.4;
  in.Ca = 70;
  in.di2 = 1193.32;
  in.nu = 0.49999999999999;  // typed with more decimals than a rounding would keep
  SaveInputFile(in);
  const std::string text = ReadBytes(kInputFile);
  // 32 characters: 16 for the edition line, 13 for haP with their line ends, then 3 for hfP. This
  // pins the value column, the CR LF endings and the order of the first names.
  EXPECT_EQ(text.substr(0, 32), "edition   2006\r\nhaP       1\r\nhfP");
  EXPECT_NE(text.find("\r\ndi2       1193.32\r\n"), std::string::npos);
  const Input back = LoadInputFile();
  EXPECT_EQ(back.edition, 2006);
  EXPECT_EQ(back.hfP, 1.4);
  EXPECT_EQ(back.Ca, 70);
  EXPECT_EQ(back.di2, 1193.32);
  EXPECT_EQ(back.nu, 0.49999999999999);

  // The lines in the other order, between blank lines, a tab before each name.
  std::vector<std::string> lines;
  std::istringstream written(text);
  for (std::string line; std::getline(written, line);) lines.push_back(line);
  std::string reversed;
  // getline removes only the LF, so each line keeps its CR while the added blank lines end in a
  // bare LF: the reader has to take both.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) reversed += "\n\t" + *line + "\n";
  WriteBytes(kInputFile, reversed);
  EXPECT_EQ(LoadInputFile().di2, 1193.32);
}

TEST_F(Iso6336File, RefusalsNameTheLineAndTheValue) {
  const std::string full = InputFileText(Input{});
  // Edits a fresh copy of the default text. If the layout changes and from is not found, replace
  // throws out_of_range, so a case cannot pass on unedited text.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = full;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    std::string text, reason;
  } cases[] = {
      {replaced("hfP       1.25", "hfP 0.8"),
       "ligne 3, valeur 0.8 : Le creux hfP doit être entre 1 et 2 modules"},
      {replaced("edition   2019", "edition 2010"),
       "ligne 1, valeur 2010 : L'édition doit être 2019 ou 2006"},
      {replaced("Ca        0", "Ca douze"), "ligne 6 (\"douze\") n'est pas un nombre"},
      {replaced("Ca        0", "Cb 0"), "ligne 6 : nom inconnu « Cb »"},
      {replaced("Ca        0", "haP 1"), "ligne 6 : haP déjà donné ligne 2"},
      {replaced("Ca        0", "Ca 0 µm"),
       "ligne 6 : un nom et sa valeur par ligne (« hfP 1.25 »)"},
      {replaced("RzF       0\r\n", ""), "fichier incomplet : 17 valeurs sur 18, RzF manque"},
      {"", "fichier incomplet : 0 valeurs sur 18, edition manque"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.reason) << c.text;
}

// Nothing is written first, so this needs a working directory that starts without the file.
TEST_F(Iso6336File, AMissingFileIsNamed) { EXPECT_THROW(LoadInputFile(), platform::FileError); }

}  // namespace
}  // namespace gear::iso6336
