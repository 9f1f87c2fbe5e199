// The usage and version texts of the running program.
#include "toolkit/command_line.h"

#include "toolkit/program_identity.h"

namespace toolkit {
namespace {

// The version of both programs; the build sets it from the project's.
#ifndef PROGRAM_VERSION
#define PROGRAM_VERSION "1.0.0"
#endif

constexpr int kStatusBadArguments = 2;

void WriteUsage(std::ostream& out) {
  const std::string command = Texts().command;
  out << "Usage : " << command << " [--help | --version]\n"
      << Texts().summary << "\n\n"
      << "Sans argument, " << command
      << " s'ouvre sur son écran de titre, dans un terminal d'au moins\n"
         "80 colonnes sur 25 lignes. Un fichier de données absent du dossier de travail est\n"
         "lu dans la copie installée avec le programme ; tout ce que le programme écrit va\n"
         "dans le dossier de travail.\n\n"
         "  --help     affiche cette aide\n"
         "  --version  affiche la version\n\n"
         "Manuel : man "
      << command << "\n";
}

}  // namespace

std::optional<int> AnswerArguments(const std::vector<std::string>& arguments, std::ostream& out,
                                   std::ostream& err) {
  if (arguments.empty()) return std::nullopt;
  if (arguments.size() == 1 && arguments[0] == "--help") {
    WriteUsage(out);
    return 0;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    out << Texts().command << " " << PROGRAM_VERSION << "\n";
    return 0;
  }
  err << Texts().command << " : argument";
  for (const std::string& argument : arguments) err << " " << argument;
  err << " non reconnu\n";
  WriteUsage(err);
  return kStatusBadArguments;
}

}  // namespace toolkit
