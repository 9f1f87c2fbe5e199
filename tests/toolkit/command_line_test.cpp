// The programs' command line: --help and --version answer and stop wherever they stand, a second
// command and anything else is refused with the usage on standard error, and no argument lets
// the program run.
#include "toolkit/command_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/program_identity.h"

namespace toolkit {
namespace {

// An empty status means that the program should go on and run; otherwise it is the exit status.
struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// Answers the arguments as the given program would. The program identity is global, so it is set
// before the call and put back to Analyser for the next test.
Answer AnswerFor(Program program, const std::vector<std::string>& arguments,
                 const CommandFace& face = {}) {
  SetProgram(program);
  std::ostringstream out, err;
  // The order in the braces matters: initialisers in a braced list run from left to right, so the
  // streams are read only after AnswerArguments has written to them.
  Answer answer{AnswerArguments(arguments, out, err, face), out.str(), err.str()};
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
  // Keeps the first two lines: the inner find stops at the first newline, the outer one at the
  // second, and the last + 1 includes that newline.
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
  // A short form, other capitals, a file name and an empty argument are all refused.
  const std::vector<std::vector<std::string>> refused{{"-h"}, {"--Help"}, {"geo.don"}, {""}};
  for (const std::vector<std::string>& arguments : refused) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const Answer answer = AnswerFor(Program::Analyser, arguments);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err.rfind("telimor : argument ", 0), 0u);
    EXPECT_NE(answer.err.find("\nUsage : telimor [--help | --version]\n"), std::string::npos);
  }
}

// A face with two commands that take a value, and one that runs and counts its runs.
CommandFace TwoCommands(int& runs) {
  // Both lambdas share this storage, which keeps the option targets alive after the function
  // returns. The elements are bound by reference, so the vector must not be resized.
  auto values = std::make_shared<std::vector<std::string>>(2);
  CommandFace face;
  face.help = "  --un N\n  --deux N\n";
  face.commands = {"--un", "--deux"};
  face.declare = [values](CLI::App& app) {
    app.add_option("--un", (*values)[0]);
    app.add_option("--deux", (*values)[1]);
    // Left out of commands, so it counts as an option that cannot stand alone.
    app.add_flag("--vite");
  };
  face.run = [values, &runs](std::ostream&, std::ostream&) -> std::optional<int> {
    // Without a value for either command the face gives no status, which lets the program run.
    if ((*values)[0].empty() && (*values)[1].empty()) return std::nullopt;
    ++runs;
    return kStatusDone;
  };
  return face;
}

TEST(CommandLine, HelpAndVersionWinWhereverTheyStand) {
  int runs = 0;
  const CommandFace face = TwoCommands(runs);
  // The last row would be refused without --help: x is unknown and both commands lack their value.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--help", "--version"}, {"--un", "3", "--help"}, {"x", "--help", "--un", "--deux"}}) {
    const Answer answer = AnswerFor(Program::Optimiser, arguments, face);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.out.rfind("Usage : kovaren [--help | --version]\n", 0), 0u);
    EXPECT_EQ(answer.err, "");
  }
  const Answer version = AnswerFor(Program::Analyser, {"--un", "1e12", "--version"}, face);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "telimor 1.0.0\n");
  EXPECT_EQ(runs, 0);
}

TEST(CommandLine, SecondCommandIsRefusedTheSameOrAnother) {
  int runs = 0;
  const CommandFace face = TwoCommands(runs);
  // The message names the commands in the order they were given, also when one is written as
  // --deux=2.
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--un", "1", "--deux", "2"}, "une seule commande à la fois : --un ou --deux\n"},
      {{"--deux=2", "--un", "1"}, "une seule commande à la fois : --deux ou --un\n"},
      {{"--un", "1", "--un", "2"}, "une seule commande à la fois : --un donnée deux fois\n"},
  };
  for (const auto& c : cases) {
    const Answer answer = AnswerFor(Program::Optimiser, c.arguments, face);
    EXPECT_EQ(answer.status, 2);
    EXPECT_EQ(answer.err.substr(0, answer.err.find('\n') + 1),
              std::string("kovaren : ") + c.message);
  }
  // Refused arguments never reached run; the same face still accepts a single command afterwards.
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(AnswerFor(Program::Optimiser, {"--un", "1"}, face).status, 0);
  EXPECT_EQ(runs, 1);
}

TEST(CommandLine, OptionWithoutCommandNamesTheCommands) {
  int runs = 0;
  const CommandFace face = TwoCommands(runs);
  const Answer alone = AnswerFor(Program::Optimiser, {"--vite"}, face);
  EXPECT_EQ(alone.status, 2);
  EXPECT_EQ(alone.err.substr(0, alone.err.find('\n') + 1),
            "kovaren : --vite : option donnée sans commande (--un ou --deux)\n");
  EXPECT_NE(alone.err.find("\nUsage : kovaren [--help | --version]\n"), std::string::npos);
  // An option may stand before its command. The count of 1 comes from this call alone, since the
  // refused one did not run.
  EXPECT_EQ(AnswerFor(Program::Optimiser, {"--vite", "--deux", "2"}, face).status, 0);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace toolkit
