// Reads fall back to the installed copy of a data file that the working folder lacks;
// writes, and reads of files never installed, stay with the working folder.
#include "platform/installed_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_error.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// A working folder (the current one) and, inside it, a folder of installed copies that the
// reads fall back to for the life of the fixture.
class InstalledData : public ::testing::Test {
 protected:
  InstalledData() : installed_(dir_.path() / "installed") {
    fs::create_directory(installed_);
    SetInstalledDataFolder(installed_.string());
  }
  ~InstalledData() override { SetInstalledDataFolder(""); }

  TempDir dir_;
  fs::path installed_;
};

// The file name a read error names, or empty when the read succeeds.
std::string ReadFailure(const std::string& name) {
  try {
    ReadTextFile(name);
  } catch (const FileError& error) {
    return error.file();
  }
  return {};
}

TEST_F(InstalledData, TheWorkingFolderComesFirstThenTheInstalledCopyInAnyLetterCase) {
  WriteFile(installed_ / "geo.don", "installed geo");
  WriteFile(installed_ / "MATERIAU.DON", " 1.0E+00  2.0E+00");
  WriteFile("GEO.DON", "working geo");
  EXPECT_EQ(ReadTextFile("geo.don"), "working geo");
  EXPECT_EQ(ReadTextFile("materiau.don"), " 1.0E+00  2.0E+00");
  NumberReader reader = NumberReader::Open("Materiau.don");
  EXPECT_EQ(reader.Real(), 1.0);
  EXPECT_EQ(reader.Real(), 2.0);
  EXPECT_EQ(ResolveReadName("materiau.don"), (installed_ / "MATERIAU.DON").string());
  // Writes never go to the installed folder.
  EXPECT_EQ(ResolveFileName("materiau.don"), "materiau.don");
}

TEST_F(InstalledData, AFileInNeitherFolderIsReportedUnderItsOwnName) {
  WriteFile(installed_ / "help.gen", "aide");
  for (const char* name :
       {"stock.sga", "stockage.SGA", "maxgen.sga", "meilleur.ind", "resultat.2", "pui2.don"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadFailure(name), name);
  }
  // A name with a folder is taken as it is, never looked up in the installed copy.
  EXPECT_EQ(ReadFailure("sub/help.gen"), "sub/help.gen");
  EXPECT_EQ(ReadFailure(""), "");
}

TEST_F(InstalledData, AWriteAfterAFallbackReadLeavesTheFileInTheWorkingFolder) {
  WriteFile(installed_ / "pui.don", "installed");
  EXPECT_EQ(ReadTextFile("pui.don"), "installed");
  WriteTextFile("pui.don", "confirmed");
  EXPECT_EQ(FileBytes("pui.don"), "confirmed");
  EXPECT_EQ(FileBytes(installed_ / "pui.don"), "installed");
  EXPECT_EQ(ReadTextFile("pui.don"), "confirmed");
}

TEST_F(InstalledData, WithoutAnInstalledFolderOnlyTheWorkingFolderIsRead) {
  WriteFile(installed_ / "geo.don", "installed geo");
  SetInstalledDataFolder("");
  EXPECT_EQ(ReadFailure("geo.don"), "geo.don");
}

TEST(InstalledDataFolder, SitsInShareBesideTheProgramsBinFolder) {
  EXPECT_EQ(InstalledDataFolderFor("/usr/bin/telimor", "telimor"), "/usr/share/engrenages/telimor");
  EXPECT_EQ(InstalledDataFolderFor("/home/anne/outils/bin/kovaren", "kovaren"),
            "/home/anne/outils/share/engrenages/kovaren");
}

TEST(InstalledDataFolder, AProgramInItsBuildFolderHasNone) {
  // The test program runs from the build folder, which has no share/ beside it.
  UseInstalledData("telimor");
  EXPECT_EQ(InstalledDataFolder(), "");
}

}  // namespace
}  // namespace platform
