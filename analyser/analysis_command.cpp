// telimor's command line: options, the analysis from the data files, and its output.
#include "analyser/analysis_command.h"

#include <memory>
#include <string>
#include <vector>

#include "gear/calc/gear_data.h"
#include "gear/calc/input_overrides.h"
#include "gear/calc/pair_from_files.h"
#include "gear/calc/rating_methods.h"
#include "gear/ui/result_writers.h"

namespace analyser {
namespace {

// Runs the analysis without a screen, from the parsed options to the printed result.
// AnalysisCommand fills a CommandFace: its declare callback binds the options to a shared Options,
// and its run callback reads them, so parsing has to come before run. RunAnalysis then checks the
// options, collects the overrides, rates the pair in the shared gear record and writes pages or
// JSON. Bad options and refused data both leave as toolkit::UsageError.
constexpr const char* kHelp =
    "Commande (sans écran) :\n"
    "  --calcul              analyse la paire des fichiers de données du dossier (pui.don)\n"
    "                        et écrit les pages du résultat, puis la synthèse\n"
    "                          telimor --calcul > paire.pui\n"
    "  --geometrie           la géométrie seule, d'après geo.don\n"
    "                          telimor --calcul --geometrie\n"
    "  --format texte|json   les pages (texte, par défaut) ou un objet JSON de toutes les\n"
    "                        valeurs, avec leurs unités dans « unites »\n"
    "                          telimor --calcul --format json | jq .PadmH\n"
    "  --methode simplifiee|iso6336\n"
    "                        le calcul simplifié seul (par défaut), ou aussi l'ISO 6336\n"
    "                        méthode B : ses deux pages après la synthèse, qui gagne la\n"
    "                        colonne « ISO 6336 B » ; en JSON, l'objet « iso6336 »\n"
    "                          telimor --calcul --methode iso6336 --format json\n"
    "  --donnee NOM=VALEUR   remplace une donnée pour ce calcul seul (les fichiers restent\n"
    "                        inchangés) ; répétable. Noms : ceux des fichiers (Ptrans, Csecu,\n"
    "                        Z1, x1, mno, ...), sigHlim1, sigFlim1, sigHlim2, sigFlim2\n"
    "                        (matériau 0), typeacier (1), typedenture (1), menante (1),\n"
    "                        menee (1) ; entre parenthèses la valeur prise sans --donnee ;\n"
    "                        et ceux d'iso6336.don (edition, hfP, Ca, KHb, ...)\n"
    "                          telimor --calcul --donnee Ptrans=15 --donnee typeacier=2\n"
    "Statut : 0 fait, 2 erreur d'usage ou de données, 130 interrompu.\n";

// The defaults are those the help text announces: text pages and the simplified method when
// --calcul stands alone.
struct Options {
  bool calcul = false;
  bool geometrie = false;
  std::string format = "texte";
  std::string methode = "simplifiee";
  std::vector<std::string> donnees;
};

// The usage errors are thrown before anything is written to out, so refused input leaves no
// partial result there.
int RunAnalysis(const Options& o, std::ostream& out) {
  if (o.format != "texte" && o.format != "json")
    throw toolkit::UsageError("--format " + o.format + " : format inconnu (texte ou json)");
  const std::optional<gear::RatingMethod> method = gear::RatingMethodNamed(o.methode);
  if (!method)
    throw toolkit::UsageError("--methode " + o.methode +
                              " : méthode inconnue (simplifiee ou iso6336)");
  const bool methodB = *method == gear::RatingMethod::Iso6336B;
  if (methodB && o.geometrie)
    throw toolkit::UsageError(
        "--methode iso6336 : la capacité de charge se calcule sans "
        "--geometrie");
  const gear::AnalysisRoad road =
      o.geometrie ? gear::AnalysisRoad::Geometry : gear::AnalysisRoad::Full;
  // A copy, because the ISO 6336 names are appended to it below. They are accepted with either
  // method, since only --geometrie leaves them out.
  std::vector<std::string_view> names = o.geometrie ? gear::kGeometryNames : gear::kPowerNames;
  if (!o.geometrie)
    names.insert(names.end(), gear::kIso6336Names.begin(), gear::kIso6336Names.end());
  gear::InputOverrides overrides;
  for (const std::string& donnee : o.donnees)
    if (auto error = overrides.Add(donnee, names)) throw toolkit::UsageError(*error);
  gear::GearData& g = gear::Gear();
  g.RunMode = '1';
  gear::iso6336::Result rating;
  // Null for the simplified method. The same pointer goes to the calculation and to the writers,
  // so both agree on whether there is an ISO 6336 result.
  gear::iso6336::Result* const rated = methodB ? &rating : nullptr;
  if (auto error =
          gear::AnalysePairFromFiles(g, gear::CalcVariant::Analyser, road, overrides, rated))
    throw toolkit::UsageError("données refusées : " + *error);
  // Must follow the road chosen above: 1 goes with Geometry, 2 with Full.
  const int resultSet = o.geometrie ? 1 : 2;
  if (o.format == "json")
    out << gear::ResultJson(g, resultSet, rated).dump(2) << "\n";
  else
    out << gear::ResultPagesText(g, resultSet, rated);
  return toolkit::kStatusDone;
}

}  // namespace

toolkit::CommandFace AnalysisCommand() {
  // Owned jointly by the two callbacks, which outlive this function; a local Options captured by
  // reference would dangle.
  auto options = std::make_shared<Options>();
  toolkit::CommandFace face;
  face.help = kHelp;
  face.commands = {"--calcul"};
  face.declare = [options](CLI::App& app) {
    CLI::Option* calcul = app.add_flag("--calcul", options->calcul);
    // With needs(calcul) the parser refuses the option when --calcul is absent, instead of
    // ignoring it.
    app.add_flag("--geometrie", options->geometrie)->needs(calcul);
    app.add_option("--format", options->format)->needs(calcul);
    app.add_option("--methode", options->methode)->needs(calcul);
    // Each --donnee takes one value and may be repeated. Without allow_extra_args(false) the
    // vector option would also take the plain words that follow its value.
    app.add_option("--donnee", options->donnees)->needs(calcul)->allow_extra_args(false);
  };
  face.run = [options](std::ostream& out, std::ostream&) -> std::optional<int> {
    // The empty result says that the command was not asked for, as distinct from any exit status.
    if (!options->calcul) return std::nullopt;
    return RunAnalysis(*options, out);
  };
  return face;
}

}  // namespace analyser
