// The programs' command line: --help and --version answer and stop, anything else is refused
// with the usage on standard error, and no argument lets the program run.
#include "toolkit/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "toolkit/program_identity.h"

namespace toolkit {
namespace {

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Answer AnswerFor(Program program, const std::vector<std::string>& arguments) {
  SetProgram(program);
  std::ostringstream out, err;
  Answer answer{AnswerArguments(arguments, out, err), out.str(), err.str()};
  SetProgram(Program::Analyser);
  return answer;
}

TEST(CommandLine, NoArgumentLetsTheProgramRun) {
  const Answer answer = AnswerFor(Program::Analyser, {});
  EXPECT_FALSE(answer.status);
  EXPECT_EQ(answer.out + answer.err, "");
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const Answer help = AnswerFor(Program::Optimiser, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.substr(0, help.out.find('\n', help.out.find('\n') + 1) + 1),
            "Usage : kovaren [--help | --version]\n"
            "Recherche d'un bon engrenage cylindrique par un algorithme génétique.\n");
  EXPECT_NE(help.out.find("Manuel : man kovaren\n"), std::string::npos);

  const Answer version = AnswerFor(Program::Analyser, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "telimor 1.0.0\n");
  EXPECT_EQ(version.err, "");
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithTheUsageOnStandardError) {
  const std::vector<std::vector<std::string>> refused{
      {"-h"}, {"--Help"}, {"geo.don"}, {"--help", "--version"}, {"--version", "x"}, {""}};
  for (const std::vector<std::string>& arguments : refused) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const Answer answer = AnswerFor(Program::Analyser, arguments);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err.rfind("telimor : argument ", 0), 0u);
    EXPECT_NE(answer.err.find("\nUsage : telimor [--help | --version]\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace toolkit
