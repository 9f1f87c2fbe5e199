// Reading and writing whole text files by case-insensitive name.
#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <optional>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/installed_data.h"

namespace platform {

namespace {

// The entry of folder whose name matches name whatever its letter case, the exact one first.
std::optional<std::string> MatchIn(const std::string& folder, const std::string& name) {
  if (name.empty()) return std::nullopt;
  const std::string prefix = folder == "." ? "" : folder + "/";
  if (access((prefix + name).c_str(), F_OK) == 0) return name;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

std::string ResolveFileName(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  return MatchIn(".", name).value_or(name);
}

std::string ResolveReadName(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  if (std::optional<std::string> here = MatchIn(".", name)) return *here;
  const std::string& installed = InstalledDataFolder();
  if (!installed.empty())
    if (std::optional<std::string> copy = MatchIn(installed, name)) return installed + "/" + *copy;
  return name;
}

std::string ReadTextFile(const std::string& name) {
  std::string path = ResolveReadName(name);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw FileError(name, ReasonFromErrno(errno));
  std::string content;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, n);
  int failed = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (failed) throw FileError(name, ReasonFromErrno(failed));
  return content;
}

namespace {

void WriteAll(int fd, std::string_view content, const std::string& name) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      int error_number = errno;
      ::close(fd);
      throw FileError(name, ReasonFromErrno(error_number));
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The chain of symbolic links a name may pass through before it reaches a file.
constexpr int kMaxLinks = 40;

std::string LinkContent(const std::string& link, const std::string& name) {
  std::string target(PATH_MAX, '\0');
  ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
  if (n < 0) throw FileError(name, ReasonFromErrno(errno));
  target.resize(static_cast<std::size_t>(n));
  return target;
}

// The file that path stands for once its symbolic links are followed (a relative link is
// read from the folder of the link). The file itself need not exist.
std::string FinalTarget(std::string path, const std::string& name) {
  for (int hops = 0;; ++hops) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    if (hops == kMaxLinks) throw FileError(name, ReasonFromErrno(ELOOP));
    std::string target = LinkContent(path, name);
    std::size_t slash = path.rfind('/');
    if (!target.empty() && target.front() != '/' && slash != std::string::npos)
      target.insert(0, path, 0, slash + 1);
    path = std::move(target);
  }
}

// The permission bits the replacement of an existing file keeps, or nothing for a new
// file. A file the user may not write is refused, and so left as it is.
std::optional<mode_t> ExistingMode(const std::string& path, const std::string& name) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  if (S_ISDIR(info.st_mode)) throw FileError(name, ReasonFromErrno(EISDIR));
  using literals::operator""_cp;
  if (::access(path.c_str(), W_OK) != 0)
    throw FileError(name,
                    errno == EACCES ? "fichier protégé en écriture"_cp : ReasonFromErrno(errno));
  // The super-user passes access(), but a file that nobody may write was made read-only
  // on purpose.
  if ((info.st_mode & 0222) == 0) throw FileError(name, "fichier protégé en écriture"_cp);
  return info.st_mode & 07777;
}

mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

namespace {

// A new content on the disk under a temporary name beside the file it will replace, and,
// while several files are put in place together, the old file set aside under another.
struct Replacement {
  std::string name;       // as the caller gave it, for the messages
  std::string path;       // the file replaced, its links followed
  std::string temporary;  // empty once renamed or removed
  std::string backup;     // the old file set aside; empty when none is
  bool placed = false;    // the new content is at path
};

void Discard(Replacement& r) {
  if (!r.temporary.empty()) ::unlink(r.temporary.c_str());
  r.temporary.clear();
}

// A name of the file's folder for a file beside it. A short one: the rename stays within
// one file system, and a file name near the length limit still leaves room for it.
std::string Beside(const std::string& path, const char* name) {
  std::size_t slash = path.rfind('/');
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
}

// Writes the content to a temporary file of the file's folder and flushes it to the disk;
// on failure the temporary file is removed and FileError thrown.
Replacement Prepare(const std::string& name, std::string_view content) {
  Replacement r{name, FinalTarget(ResolveFileName(name), name), {}, {}, false};
  const mode_t mode = ExistingMode(r.path, name).value_or(NewFileMode());
  std::string temporary = Beside(r.path, ".tmp~XXXXXX");
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) throw FileError(name, ReasonFromErrno(errno));
  try {
    if (::fchmod(fd, mode) != 0) {
      int error_number = errno;
      ::close(fd);
      throw FileError(name, ReasonFromErrno(error_number));
    }
    WriteAll(fd, content, name);
    // The new content is on the disk before its name replaces the old file's: after a
    // crash or a power cut the file holds the old content or the new one, whole.
    if (::fsync(fd) != 0) {
      int error_number = errno;
      ::close(fd);
      throw FileError(name, ReasonFromErrno(error_number));
    }
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    int error_number = errno;
    ::unlink(temporary.c_str());
    throw FileError(name, ReasonFromErrno(error_number));
  }
  r.temporary = std::move(temporary);
  return r;
}

void Commit(Replacement& r, RenameFunction rename) {
  if (rename(r.temporary.c_str(), r.path.c_str()) != 0) {
    int error_number = errno;
    Discard(r);
    throw FileError(r.name, ReasonFromErrno(error_number));
  }
  r.temporary.clear();
  r.placed = true;
}

// Moves the old file, when there is one, aside under a reserved name of its folder.
void SetAside(Replacement& r, RenameFunction rename) {
  struct stat info;
  if (::lstat(r.path.c_str(), &info) != 0) return;
  // An empty file reserves the name; the rename replaces it.
  std::string backup = Beside(r.path, ".old~XXXXXX");
  int fd = ::mkstemp(backup.data());
  if (fd < 0) throw FileError(r.name, ReasonFromErrno(errno));
  ::close(fd);
  if (rename(r.path.c_str(), backup.c_str()) != 0) {
    int error_number = errno;
    ::unlink(backup.c_str());
    throw FileError(r.name, ReasonFromErrno(error_number));
  }
  r.backup = std::move(backup);
}

// Puts the old file back where the new one stands or was to stand, or removes the new one
// when there was none, and removes the temporary file. Nothing more can be done when this
// fails too: the error that started the undoing is the one reported.
void Undo(Replacement& r, RenameFunction rename) {
  if (!r.backup.empty()) {
    rename(r.backup.c_str(), r.path.c_str());
  } else if (r.placed) {
    ::unlink(r.path.c_str());
  }
  Discard(r);
}

}  // namespace

void WriteTextFile(const std::string& name, std::string_view content) {
  Replacement r = Prepare(name, content);
  Commit(r, ::rename);
}

void WriteTextFiles(const std::vector<std::pair<std::string, std::string>>& files,
                    RenameFunction rename) {
  std::vector<Replacement> ready;
  try {
    for (const auto& [name, content] : files) ready.push_back(Prepare(name, content));
    // Each old file is set aside, not removed, until every new one is in place.
    for (Replacement& r : ready) {
      SetAside(r, rename);
      Commit(r, rename);
    }
  } catch (...) {
    for (Replacement& r : ready) Undo(r, rename);
    throw;
  }
  for (Replacement& r : ready)
    if (!r.backup.empty()) ::unlink(r.backup.c_str());
}

void AppendTextFile(const std::string& name, std::string_view content) {
  std::string path = ResolveFileName(name);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) throw FileError(name, ReasonFromErrno(errno));
  WriteAll(fd, content, name);
  if (::close(fd) != 0) throw FileError(name, ReasonFromErrno(errno));
}

void OverwriteTextFile(const std::string& name, std::string_view content) {
  std::string path = ResolveFileName(name);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0666);
  if (fd < 0) throw FileError(name, ReasonFromErrno(errno));
  WriteAll(fd, content, name);
  if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0) {
    int error_number = errno;
    ::close(fd);
    throw FileError(name, ReasonFromErrno(error_number));
  }
  if (::close(fd) != 0) throw FileError(name, ReasonFromErrno(errno));
}

}  // namespace platform
