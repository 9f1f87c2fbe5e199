// The usage and version texts of the running program, and the run of a command without the
// screen.
#include "toolkit/command_line.h"

#include <algorithm>
#include <iostream>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/program_version.h"
#include "platform/stop_request.h"
#include "toolkit/program_identity.h"

namespace toolkit {
namespace {

// Serves both --help, written to the output, and the refusals, written to the error stream after
// their message. An empty help text also drops the usage line that mentions commands.
void WriteUsage(std::ostream& out, const CommandFace& face) {
  const std::string command = Texts().command;
  out << "Usage : " << command << " [--help | --version]";
  if (!face.help.empty()) out << "\n        " << command << " COMMANDE [OPTIONS]";
  out << "\n"
      << Texts().summary << "\n\n"
      << "Sans argument, " << command
      << " s'ouvre sur son écran de titre, dans un terminal d'au moins\n"
         "80 colonnes sur 25 lignes. Un fichier de données absent du dossier de travail est\n"
         "lu dans la copie installée avec le programme ; tout ce que le programme écrit va\n"
         "dans le dossier de travail.\n\n"
         "  --help     affiche cette aide\n"
         "  --version  affiche la version\n";
  if (!face.help.empty()) out << "\n" << face.help;
  out << "\nManuel : man " << command << "\n";
}

// The parser's own refusals, in French: the option and the value it names.
std::string FrenchParseError(const CLI::ParseError& error) {
  // The message is taken apart by its English wording. The two cases that name a pair of options
  // also check that their word is there, and otherwise fall through to the last line, which shows
  // the message as it stands.
  const std::string what = error.what();
  const std::size_t colon = what.find(": ");
  const std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
  if (dynamic_cast<const CLI::ExtrasError*>(&error)) return "argument non reconnu : " + detail;
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
    return "valeur absente ou en trop pour l'option " + what.substr(0, what.find(':'));
  // "A requires B" and "A excludes B": the two options named in a French sentence.
  const std::size_t needed = what.find(" requires ");
  // Both separators are 10 characters long: in "--a requires --b" the first is found at 3, so the
  // second option starts at 13.
  if (dynamic_cast<const CLI::RequiresError*>(&error) && needed != std::string::npos)
    return what.substr(0, needed) + " : option donnée sans la commande qu'elle demande (" +
           what.substr(needed + 10) + ")";
  const std::size_t excludes = what.find(" excludes ");
  if (dynamic_cast<const CLI::ExcludesError*>(&error) && excludes != std::string::npos)
    return "une seule commande à la fois : " + what.substr(0, excludes) + " ou " +
           what.substr(excludes + 10);
  return "ligne de commande refusée : " + what;
}

// A second command, the same or another, refused in the same words by both programs.
std::optional<std::string> SecondCommand(const std::vector<std::string>& arguments,
                                         const CommandFace& face) {
  std::vector<std::string> named;
  // The name=value form counts as well. This runs before the parser, so a command given twice gets
  // this wording and not one of the parser's.
  for (const std::string& argument : arguments)
    for (const std::string& name : face.commands)
      if (argument == name || argument.rfind(name + "=", 0) == 0) named.push_back(name);
  if (named.size() < 2) return std::nullopt;
  if (named[0] == named[1])
    return "une seule commande à la fois : " + named[0] + " donnée deux fois";
  return "une seule commande à la fois : " + named[0] + " ou " + named[1];
}

// Options the parser took, none of them a command: the first is named with the commands, as
// "argument not recognised" would send the user looking for a typing error.
std::optional<std::string> OptionWithoutCommand(const std::vector<std::string>& arguments,
                                                const CommandFace& face) {
  if (face.commands.empty()) return std::nullopt;
  std::string option;
  for (const std::string& argument : arguments) {
    const std::string name = argument.substr(0, argument.find('='));
    if (std::find(face.commands.begin(), face.commands.end(), name) != face.commands.end())
      return std::nullopt;
    // Only the first option is kept, but the loop goes on: a command further along still means
    // there is nothing to report.
    if (option.empty() && name.rfind("--", 0) == 0) option = name;
  }
  if (option.empty()) return std::nullopt;
  std::string commands;
  for (std::size_t i = 0; i < face.commands.size(); ++i) {
    if (i > 0) commands += i + 1 == face.commands.size() ? " ou " : ", ";
    commands += face.commands[i];
  }
  return option + " : option donnée sans commande (" + commands + ")";
}

int RunCommand(const CommandFace& face, std::ostream& out, std::ostream& err, bool& ran) {
  platform::CatchStopSignals();
  const std::string command = Texts().command;
  try {
    const std::optional<int> status = face.run(out, err);
    // No status means that nothing was run; ran is then false and AnswerArguments goes on to
    // explain the line, ignoring the status returned here.
    ran = status.has_value();
    if (!ran) return kStatusDone;
    // Flushed first so that the results written so far go out before the notice of interruption; a
    // stop then overrides the status of the run.
    out.flush();
    if (platform::StopRequested()) {
      err << command << " : interrompu\n";
      return kStatusInterrupted;
    }
    return *status;
  } catch (const UsageError& error) {
    // The exception came before ran was set. Left false, it would make the caller add a second
    // refusal to this one.
    ran = true;
    err << command << " : " << error.what() << "\n";
  } catch (const platform::FileError& error) {
    ran = true;
    // The reason is held in code page 437, so it alone is converted to UTF-8 for the stream.
    err << command << " : " << error.file() << " : " << platform::Utf8FromCp437(error.reason())
        << "\n";
  }
  return kStatusUsage;
}

}  // namespace

// Gives the exit status, or nothing when there are no arguments and the program is to open its
// screen. The order matters: help and version, a second command, the parser's refusals, the run
// itself, and last an option without a command, each returning at once so that a line gets a
// single explanation.
std::optional<int> AnswerArguments(const std::vector<std::string>& arguments, std::ostream& out,
                                   std::ostream& err, const CommandFace& face) {
  if (arguments.empty()) return std::nullopt;
  const std::string command = Texts().command;
  // --help and --version answer wherever they stand, whatever else is given.
  const auto given = [&](const char* name) {
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
  };
  if (given("--help")) {
    WriteUsage(out, face);
    return kStatusDone;
  }
  if (given("--version")) {
    out << command << " " << platform::ProgramVersion() << "\n";
    return kStatusDone;
  }
  if (const std::optional<std::string> second = SecondCommand(arguments, face)) {
    err << command << " : " << *second << "\n";
    WriteUsage(err, face);
    return kStatusUsage;
  }
  CLI::App app;
  // Called without a name, this removes the parser's own help option; --help has been answered
  // above.
  app.set_help_flag();
  if (face.declare) face.declare(app);
  // The parser takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    err << command << " : " << FrenchParseError(error) << "\n";
    WriteUsage(err, face);
    return kStatusUsage;
  }
  if (face.run) {
    bool ran = false;
    const int status = RunCommand(face, out, err, ran);
    if (ran) return status;
  }
  if (const std::optional<std::string> alone = OptionWithoutCommand(arguments, face)) {
    err << command << " : " << *alone << "\n";
    WriteUsage(err, face);
    return kStatusUsage;
  }
  // Reached when the parser took the line but nothing ran and no option could be named, so the
  // arguments are repeated in full.
  err << command << " : argument";
  for (const std::string& argument : arguments) err << " " << argument;
  err << " non reconnu\n";
  WriteUsage(err, face);
  return kStatusUsage;
}

}  // namespace toolkit
