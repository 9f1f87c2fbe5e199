// Fuzz target helper: a private working folder, files written into it, and the program
// console driven by a string of keys with its screen log thrown away.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/scripted_backend.h"
#include "toolkit/palette.h"
#include "toolkit/program_identity.h"

namespace fuzz {

// Makes a fresh folder under the temporary folder the current one, once per process, so
// that the data files a target writes never land beside the program's own.
inline void EnterWorkFolder() {
  static const bool entered = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "gear_fuzz_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::filesystem::current_path(pattern);
    return true;
  }();
  (void)entered;
}

// Replaces a file of the working folder with the bytes.
inline void WriteFile(const char* name, std::string_view bytes) {
  std::FILE* file = std::fopen(name, "wb");
  if (!file) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
    std::abort();
  std::fclose(file);
}

// Copies a delivered data file into the working folder.
inline void CopyDataFile(const std::string& program, const char* name) {
  std::filesystem::copy_file(std::filesystem::path(DATA_DIR) / program / name, name,
                             std::filesystem::copy_options::overwrite_existing);
}

// The console on a fresh screen, its keys taken from `keys`; the log goes nowhere.
class ScriptedKeys {
 public:
  explicit ScriptedKeys(std::string keys) : input_(std::move(keys)) {
    platform::Scr().Reset();
    toolkit::SetProgram(toolkit::Program::Analyser);
    toolkit::LoadPalette();
    platform::Con().SetBackend(std::make_unique<platform::ScriptedBackend>(input_, log_));
  }
  ~ScriptedKeys() { platform::Con().SetBackend(nullptr); }
  ScriptedKeys(const ScriptedKeys&) = delete;
  ScriptedKeys& operator=(const ScriptedKeys&) = delete;

 private:
  std::istringstream input_;
  std::ostringstream log_;
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a report when a property of the code under test does not hold.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (0)

}  // namespace fuzz
