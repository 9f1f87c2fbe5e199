// The one error a failed file or device operation raises: it carries the
// file's name and the reason, both ready to be shown in French.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class FileError : public std::runtime_error {
 public:
  FileError(std::string file, std::string reason)
      : std::runtime_error(file + " : " + reason),
        file_(std::move(file)),
        reason_(std::move(reason)) {}
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }  // code page 437

 private:
  std::string file_;
  std::string reason_;
};

// French reason for a system error number, in code page 437.
std::string ReasonFromErrno(int error_number);

}  // namespace platform
