// The command line of both programs: --help and --version answer and stop; the screens open
// only without arguments.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace toolkit {

// Answers the arguments that follow the command: --help writes the usage and --version the
// version on out, and the status is 0; anything else writes what is wrong and the usage on
// err, and the status is 2. Without arguments, returns nothing and writes nothing: the
// program runs.
std::optional<int> AnswerArguments(const std::vector<std::string>& arguments, std::ostream& out,
                                   std::ostream& err);

}  // namespace toolkit
