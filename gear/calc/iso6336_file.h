// iso6336.don: the inputs of the ISO 6336 method B rating, one value a line after its name.
#pragma once

#include <string>

#include "gear/calc/iso6336_input.h"

namespace gear::iso6336 {

inline constexpr const char* kInputFile = "iso6336.don";

// Reads every value of InputFields, each on a line of its own after its name ("hfP 1.25"),
// in any order. Refused, with the file's line: a value that is not a number, a name not
// known or given twice, more than a name and a value on a line, and a value out of its
// range; a file that lacks a name is refused as incomplete. Throws platform::FileError.
Input LoadInputFile();

// The file's text for these values: the names in the order of InputFields, each followed by
// the shortest text of its value that reads back the same, DOS line ends.
std::string InputFileText(const Input& input);

// Writes the values to iso6336.don. Throws platform::FileError.
void SaveInputFile(const Input& input);

}  // namespace gear::iso6336
