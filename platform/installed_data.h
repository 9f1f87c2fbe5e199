// The installed copies of the delivered data files: a program started in a folder that lacks
// a data file reads the copy installed beside the program instead.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder that holds a program's installed data files, found from the program file:
// <prefix>/share/engrenages/<program> for <prefix>/bin/<program>.
std::string InstalledDataFolderFor(std::string_view executable, std::string_view program);

// Looks for the installed data of the running program (named by /proc/self/exe) and uses
// it when that folder exists; a program run from its build folder has none.
void UseInstalledData(std::string_view program);

// The folder that reads fall back to, or empty for none.
const std::string& InstalledDataFolder();
void SetInstalledDataFolder(std::string folder);

}  // namespace platform
