// The printer stand-in: the LPT1 file, and the spooler reached through a stand-in lp.
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// Sets PATH for one test and puts the old one back.
class PathOverride {
 public:
  explicit PathOverride(const std::string& path) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// A directory holding an "lp" that runs the given shell lines.
std::string FakeSpoolerDir(const std::string& script) {
  std::filesystem::create_directory("bin");
  WriteFile("bin/lp", "#!/bin/sh\n" + script);
  chmod("bin/lp", 0755);
  return (std::filesystem::current_path() / "bin").string();
}

class Printer : public ::testing::Test {
 protected:
  void TearDown() override { SetPrinterSpoolerForTests(false); }
  TempDir dir_;
  const std::string page_ = "R\x82sultats\n\nligne 3";  // code page 437, no last line end
};

TEST_F(Printer, WithoutSpoolerTheLinesAreAppendedUnchangedToLpt1) {
  SetPrinterSpoolerForTests(false);
  PrintTextFile("sortie.imp");
  EXPECT_FALSE(std::filesystem::exists("LPT1"));  // nothing to print, nothing written

  WriteFile("sortie.imp", page_);
  PrintTextFile("sortie.imp");
  PrintTextFile("sortie.imp");
  EXPECT_EQ(FileBytes("LPT1"), "R\x82sultats\n\nligne 3\nR\x82sultats\n\nligne 3\n");
}

TEST_F(Printer, OpenPrinterTakesTheSpoolerOnlyWhenLpIsOnPath) {
  WriteFile("sortie.imp", page_);
  const std::string spooler = FakeSpoolerDir("echo \"job $*\" >> jobs.txt\ncat >> jobs.txt\n");
  {
    PathOverride path(spooler + ":/usr/bin:/bin");
    OpenPrinter();
    PrintTextFile("sortie.imp");
    PrintTextFile("sortie.imp");
  }
  EXPECT_EQ(FileBytes("jobs.txt"),
            "job -s\nRésultats\n\nligne 3\njob -s\nRésultats\n\nligne 3\n");  // UTF-8
  EXPECT_FALSE(std::filesystem::exists("LPT1"));

  std::filesystem::create_directory("empty");
  PathOverride path((std::filesystem::current_path() / "empty").string());
  OpenPrinter();
  PrintTextFile("sortie.imp");
  EXPECT_EQ(FileBytes("LPT1"), page_ + "\n");
}

TEST_F(Printer, AFailingOrMissingSpoolerThrowsAFileErrorNamingLpt1) {
  WriteFile("sortie.imp", page_);
  struct Case {
    const char* script;  // nullptr: no lp at all
    const char* reason;  // UTF-8
  };
  const Case cases[] = {
      {"cat > /dev/null\nexit 1\n", "l'impression a été refusée par le spouleur"},
      {nullptr, "commande d'impression lp introuvable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    std::filesystem::remove_all("bin");
    // Without a stand-in, PATH holds no directory at all, so no real lp can answer.
    PathOverride path(c.script ? FakeSpoolerDir(c.script) + ":/usr/bin:/bin" : "/nonexistent");
    SetPrinterSpoolerForTests(true);
    try {
      PrintTextFile("sortie.imp");
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.file(), "LPT1");
      EXPECT_EQ(error.reason(), Cp437FromUtf8(c.reason));
    }
  }
}

}  // namespace
}  // namespace platform
