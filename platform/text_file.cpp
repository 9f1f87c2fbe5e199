// Reading and writing whole text files by case-insensitive name.
#include "platform/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/file_error.h"

namespace platform {

std::string ResolveFileName(const std::string& name) {
  if (name.find('/') != std::string::npos || access(name.c_str(), F_OK) == 0) return name;
  DIR* dir = opendir(".");
  if (!dir) return name;
  std::string found = name;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

std::string ReadTextFile(const std::string& name) {
  std::string path = ResolveFileName(name);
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

}  // namespace

void WriteTextFile(const std::string& name, std::string_view content) {
  std::string path = ResolveFileName(name);
  std::string temporary = path + ".tmp~";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw FileError(name, ReasonFromErrno(errno));
  try {
    WriteAll(fd, content, name);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
    int error_number = errno;
    ::unlink(temporary.c_str());
    throw FileError(name, ReasonFromErrno(error_number));
  }
}

void AppendTextFile(const std::string& name, std::string_view content) {
  std::string path = ResolveFileName(name);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) throw FileError(name, ReasonFromErrno(errno));
  WriteAll(fd, content, name);
  if (::close(fd) != 0) throw FileError(name, ReasonFromErrno(errno));
}

}  // namespace platform
