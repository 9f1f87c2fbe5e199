// Replacing a text file: permission bits, symbolic links, read-only files, a write that
// fails half-way, and the French reasons of a failure.
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

unsigned ModeOf(const std::string& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Every entry of the current folder and its subfolders, so a stray temporary shows.
std::vector<std::string> Entries() {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator("."))
    names.push_back(entry.path().lexically_relative(".").string());
  std::sort(names.begin(), names.end());
  return names;
}

// The reason of the FileError that writing throws, in UTF-8; empty when it throws none.
std::string WriteRefusal(const std::string& name, const std::string& content) {
  try {
    WriteTextFile(name, content);
  } catch (const FileError& error) {
    EXPECT_EQ(error.file(), name);
    return Utf8FromCp437(error.reason());
  }
  return {};
}

class TextFile : public ::testing::Test {
 protected:
  TempDir dir_;
};

TEST_F(TextFile, ReplacementKeepsThePermissionBitsAndANewFileFollowsTheUmask) {
  WriteFile("geo.don", "old");
  for (unsigned mode : {0600u, 0640u, 0755u}) {
    SCOPED_TRACE(mode);
    chmod("geo.don", mode);
    WriteTextFile("geo.don", "new");
    EXPECT_EQ(FileBytes("geo.don"), "new");
    EXPECT_EQ(ModeOf("geo.don"), mode);
  }
  const mode_t mask = umask(027);
  WriteTextFile("neuf.don", "x");
  umask(mask);
  EXPECT_EQ(ModeOf("neuf.don"), 0640u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"geo.don", "neuf.don"}));
}

TEST_F(TextFile, ASymbolicLinkIsWrittenThroughToItsTarget) {
  fs::create_directory("data");
  WriteFile("data/geo.don", "old");
  chmod("data/geo.don", 0604);
  struct Case {
    const char* link;
    std::string target;  // what the link holds
  };
  const Case cases[] = {
      {"relative.don", "data/geo.don"},
      {"absolute.don", (dir_.path() / "data/geo.don").string()},
      {"data/sibling.don", "geo.don"},  // relative to the link's own folder
      {"chain.don", "relative.don"},    // a link to a link
  };
  for (const Case& c : cases) fs::create_symlink(c.target, c.link);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    WriteTextFile(c.link, c.link);
    EXPECT_TRUE(fs::is_symlink(c.link));
    EXPECT_EQ(fs::read_symlink(c.link).string(), c.target);
    EXPECT_EQ(FileBytes("data/geo.don"), c.link);
    EXPECT_EQ(ModeOf("data/geo.don"), 0604u);
  }
  // A link whose target does not exist yet creates the target.
  fs::create_symlink("data/nouveau.don", "dangling.don");
  WriteTextFile("dangling.don", "x");
  EXPECT_TRUE(fs::is_symlink("dangling.don"));
  EXPECT_EQ(FileBytes("data/nouveau.don"), "x");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"absolute.don", "chain.don", "dangling.don",
                                                 "data", "data/geo.don", "data/nouveau.don",
                                                 "data/sibling.don", "relative.don"}));
}

// Whoever runs the program (the super-user too), a file made read-only is left alone.
TEST_F(TextFile, AReadOnlyFileIsRefusedAndLeftAsItIs) {
  WriteFile("geo.don", "old");
  chmod("geo.don", 0444);
  fs::create_symlink("geo.don", "lien.don");
  for (const char* name : {"geo.don", "GEO.DON", "lien.don"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WriteRefusal(name, "new"), "fichier protégé en écriture");
    EXPECT_EQ(FileBytes("geo.don"), "old");
    EXPECT_EQ(ModeOf("geo.don"), 0444u);
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"geo.don", "lien.don"}));
}

TEST_F(TextFile, AFailedReplacementLeavesNoTemporaryBehind) {
  fs::create_directory("dossier.geo");
  EXPECT_EQ(WriteRefusal("dossier.geo", "x"), "c'est un répertoire");
  fs::create_symlink("boucle.don", "boucle.don");
  EXPECT_EQ(WriteRefusal("boucle.don", "x"), "trop de liens symboliques");
  EXPECT_EQ(WriteRefusal(std::string(256, 'n'), "x"), "nom de fichier trop long");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"boucle.don", "dossier.geo"}));
  // The temporary's name is short: a name at the length limit can still be written.
  const std::string longest(255, 'n');
  WriteTextFile(longest, "x");
  EXPECT_EQ(FileBytes(longest), "x");
}

ino_t InodeOf(const std::string& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(TextFile, OverwriteRewritesInPlaceWhateverTheLetterCase) {
  OverwriteTextFile("resultat.1", "110010");
  EXPECT_EQ(FileBytes("resultat.1"), "110010");
  const ino_t inode = InodeOf("resultat.1");
  OverwriteTextFile("RESULTAT.1", "01");
  EXPECT_EQ(FileBytes("resultat.1"), "01") << "the longer old content is cut";
  EXPECT_EQ(InodeOf("resultat.1"), inode) << "the same file, not a replacement";
  EXPECT_EQ(Entries(), std::vector<std::string>{"resultat.1"});
}

TEST_F(TextFile, OverwriteIntoAMissingFolderSaysWhy) {
  try {
    OverwriteTextFile("absent/resultat.1", "1");
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(error.file(), "absent/resultat.1");
    EXPECT_EQ(Utf8FromCp437(error.reason()), "fichier introuvable");
  }
}

// A write that fails half-way (here the file-size limit stops it, as a full disk would)
// leaves the old content whole and no temporary behind.
TEST_F(TextFile, AWriteThatFailsHalfWayLeavesTheOldContent) {
  const std::string old = " 2.0000000000E+01\r\n 5.0000000000E+01\r\n";
  WriteFile("geo.don", old);
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 16;
  auto previous = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string reason = WriteRefusal("geo.don", std::string(4096, '7'));
  const std::string empty_one = WriteRefusal("vide.don", "");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(reason, "fichier trop gros");
  EXPECT_EQ(empty_one, "") << "a write within the limit goes through";
  EXPECT_EQ(FileBytes("geo.don"), old);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"geo.don", "vide.don"}));
}

// The renames of WriteTextFiles counted, the one numbered failingRename failing as a busy
// file would make it fail.
int renames = 0;
int failingRename = 0;
int CountedRename(const char* from, const char* to) {
  if (++renames == failingRename) {
    errno = EBUSY;
    return -1;
  }
  return ::rename(from, to);
}

// Three of four files exist. Whichever rename fails, setting an old file aside or putting a
// new one in its place, the three old files stand as they were (the same files, moved back,
// not copies), the fourth is absent again and nothing else is left beside them; then, with
// no rename failing, the four new files stand alone.
TEST_F(TextFile, SeveralFilesAllOrNothingWhicheverRenameFails) {
  const std::vector<std::pair<std::string, std::string>> files = {{"front.csv", "new csv"},
                                                                  {"front.txt", "new txt"},
                                                                  {"front.png", "new png"},
                                                                  {"front.svg", "new svg"}};
  const std::vector<std::string> old = {"front.csv", "front.svg", "front.txt"};
  std::vector<ino_t> inodes;
  for (const std::string& name : old) {
    WriteFile(name, "old " + name);
    inodes.push_back(InodeOf(name));
  }
  // Two renames a file that exists (aside, in place), one for front.png.
  const char* const failing[] = {"front.csv", "front.csv", "front.txt", "front.txt",
                                 "front.png", "front.svg", "front.svg"};
  for (failingRename = 1; failingRename <= static_cast<int>(std::size(failing)); ++failingRename) {
    SCOPED_TRACE(failingRename);
    renames = 0;
    try {
      WriteTextFiles(files, CountedRename);
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(error.file(), failing[failingRename - 1]);
      EXPECT_EQ(Utf8FromCp437(error.reason()), "périphérique occupé");
    }
    EXPECT_EQ(Entries(), old);
    for (std::size_t i = 0; i < old.size(); ++i) {
      EXPECT_EQ(FileBytes(old[i]), "old " + old[i]);
      EXPECT_EQ(InodeOf(old[i]), inodes[i]);
    }
  }
  renames = 0;
  WriteTextFiles(files, CountedRename);
  EXPECT_EQ(renames, 7);
  for (const auto& [name, content] : files) EXPECT_EQ(FileBytes(name), content);
  EXPECT_EQ(Entries(),
            (std::vector<std::string>{"front.csv", "front.png", "front.svg", "front.txt"}));
}

TEST(FileErrorReason, EveryCommonErrorHasItsFrenchReason) {
  struct Case {
    int error_number;
    const char* reason;  // UTF-8
  };
  const Case cases[] = {
      {ENOENT, "fichier introuvable"},
      {EACCES, "accès refusé"},
      {EROFS, "système de fichiers en lecture seule"},
      {ENOSPC, "plus de place sur le disque"},
      {EDQUOT, "quota de disque dépassé"},
      {ENAMETOOLONG, "nom de fichier trop long"},
      {ENOTDIR, "un élément du chemin n'est pas un répertoire"},
      {EMFILE, "trop de fichiers ouverts"},
      {ENFILE, "trop de fichiers ouverts"},
      {ETXTBSY, "fichier en cours d'exécution"},
      {EIO, "erreur matérielle d'entrée/sortie"},
      {9999, "erreur du système n° 9999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(ReasonFromErrno(c.error_number), Cp437FromUtf8(c.reason));
  }
}

}  // namespace
}  // namespace platform
