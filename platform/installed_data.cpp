// Where the installed data files of a program are.
#include "platform/installed_data.h"

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

// The data folder as seen from the folder of the programs; the install rules set it from
// their own folders, so that an installed tree can be moved as a whole.
#ifndef DATA_FOLDER_FROM_PROGRAMS
#define DATA_FOLDER_FROM_PROGRAMS "../share/engrenages"
#endif

std::string installed_folder;

}  // namespace

std::string InstalledDataFolderFor(std::string_view executable, std::string_view program) {
  const std::filesystem::path bin = std::filesystem::path(executable).parent_path();
  return (bin / DATA_FOLDER_FROM_PROGRAMS / program).lexically_normal().string();
}

void UseInstalledData(std::string_view program) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  std::string folder;
  if (!error) folder = InstalledDataFolderFor(executable.string(), program);
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) folder.clear();
  SetInstalledDataFolder(std::move(folder));
}

const std::string& InstalledDataFolder() { return installed_folder; }

void SetInstalledDataFolder(std::string folder) { installed_folder = std::move(folder); }

}  // namespace platform
