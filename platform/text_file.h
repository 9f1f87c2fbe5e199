// Text files of the current directory: names matched without regard to
// letter case, whole-file reads and safe whole-file writes. A file that is
// read and is missing from the current directory is read from the
// installed data folder when that has it; writes stay in the current one.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The name of an existing file that matches name whatever its letter
// case, or name itself when none does.
std::string ResolveFileName(const std::string& name);

// The file a read of name opens: the current directory's (any letter case),
// else the installed copy (platform/installed_data.h), else name itself, so
// that a file found in neither is reported under its own name.
std::string ResolveReadName(const std::string& name);

// Whole content of the file ResolveReadName finds; throws FileError when it
// cannot be read.
std::string ReadTextFile(const std::string& name);

// Replaces a file's content (an existing file of another letter case is
// the one replaced). The new content goes to a temporary file of the same
// folder, flushed to the disk, then renamed over the old one: a crash, a
// kill or a full disk leaves the old content whole. A symbolic link is written through to its
// target, which keeps its permission bits; a file the user may not write is refused and left
// unchanged. Throws FileError.
void WriteTextFile(const std::string& name, std::string_view content);

// How files are renamed: ::rename, or in the tests one that fails when they choose.
using RenameFunction = int (*)(const char* from, const char* to);

// Replaces several files together, each as WriteTextFile does, all or nothing: every new
// content is written and flushed under its temporary name first; then each old file is
// renamed aside and its new one renamed in its place, and the old ones are removed once all
// the new ones stand. When anything fails, a rename included, the old files are renamed back
// (a file that did not exist is removed again), and no temporary or old file stays beside
// them. Throws FileError naming the file that failed.
void WriteTextFiles(const std::vector<std::pair<std::string, std::string>>& files,
                    RenameFunction rename = ::rename);

// Adds to the end of a file, creating it when absent. Throws FileError.
void AppendTextFile(const std::string& name, std::string_view content);

// Rewrites a file's content in place, creating it when absent. For a small exchange file
// rewritten many times a run: the file keeps its inode and its disk block, where a
// replacement would free the block and allocate another every time (on a file system that
// discards freed blocks, a wait for the disk each time). Throws FileError.
void OverwriteTextFile(const std::string& name, std::string_view content);

}  // namespace platform
