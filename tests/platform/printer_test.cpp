// The printer stand-in: the LPT1 file, and the spooler reached through a stand-in lp.
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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
  // UTF-8 as the programs write the files they print; the last line has no line end.
  const std::string page_ = "Résultats\r\n\nligne 3";
};

TEST_F(Printer, WithoutSpoolerTheLinesAreAppendedUnchangedToLpt1) {
  SetPrinterSpoolerForTests(false);
  EXPECT_EQ(PrintTextFile("sortie.imp"), PrintedTo::Nothing);
  EXPECT_FALSE(std::filesystem::exists("LPT1"));  // nothing to print, nothing written

  WriteFile("sortie.imp", page_);
  EXPECT_EQ(PrintTextFile("sortie.imp"), PrintedTo::DeviceFile);
  PrintTextFile("sortie.imp");
  EXPECT_EQ(FileBytes("LPT1"), "Résultats\r\n\nligne 3\nRésultats\r\n\nligne 3\n");
}

TEST_F(Printer, OpenPrinterTakesTheSpoolerOnlyWhenLpIsOnPath) {
  WriteFile("sortie.imp", page_);
  const std::string spooler = FakeSpoolerDir("echo \"job $*\" >> jobs.txt\ncat >> jobs.txt\n");
  {
    PathOverride path(spooler + ":/usr/bin:/bin");
    OpenPrinter();
    EXPECT_EQ(PrintTextFile("sortie.imp"), PrintedTo::Spooler);
    PrintTextFile("sortie.imp");
  }
  // The file's bytes, converted by nothing: no accent twice encoded, no line end turned into
  // a glyph.
  EXPECT_EQ(FileBytes("jobs.txt"),
            "job -s\nRésultats\r\n\nligne 3\njob -s\nRésultats\r\n\nligne 3\n");
  EXPECT_FALSE(std::filesystem::exists("LPT1"));

  std::filesystem::create_directory("empty");
  PathOverride path((std::filesystem::current_path() / "empty").string());
  OpenPrinter();
  EXPECT_EQ(PrintTextFile("sortie.imp"), PrintedTo::DeviceFile);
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

// True once a process has ended (gone, or a zombie waiting for its parent), waiting for it a
// little.
bool ProcessEnds(pid_t pid) {
  for (int i = 0; i < 100; ++i) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    std::size_t name_end = line.rfind(')');
    if (name_end != std::string::npos && line.compare(name_end + 2, 1, "Z") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// An lp that never reads its job and waits on a child of its own: the program stops it, and
// the child with it, at the time limit, whether the job fits the pipe or not.
TEST_F(Printer, AHangingSpoolerIsStoppedWithItsChildrenAtTheTimeLimit) {
  const std::string spooler = FakeSpoolerDir("sleep 30 &\necho $! > child.pid\nwait\n");
  PathOverride path(spooler + ":/usr/bin:/bin");
  for (std::size_t lines : {std::size_t{3}, std::size_t{20'000}}) {  // 20 000 lines: ~1 MB
    SCOPED_TRACE(lines);
    std::string job;
    for (std::size_t i = 0; i < lines; ++i) job += std::string(50, 'x') + "\n";
    WriteFile("sortie.imp", job);
    std::filesystem::remove("child.pid");
    SetPrinterSpoolerForTests(true, std::chrono::milliseconds(500));
    const auto start = std::chrono::steady_clock::now();
    try {
      PrintTextFile("sortie.imp");
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.file(), "LPT1");
      EXPECT_EQ(error.reason(), Cp437FromUtf8("le spouleur d'impression ne répond pas"));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    const std::string child = FileBytes("child.pid");
    ASSERT_FALSE(child.empty());
    EXPECT_TRUE(ProcessEnds(std::stoi(child))) << "the spooler's child outlived it";
  }
}

}  // namespace
}  // namespace platform
