// kovaren's command line: options, the search and the run from the files, and their output.
#include "optimiser/kovaren/optimiser_commands.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gear/calc/field_rules.h"
#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/input_overrides.h"
#include "optimiser/design/best_file.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_front.h"
#include "optimiser/design/design_objective.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/run_inputs.h"
#include "optimiser/design/run_name.h"
#include "optimiser/design/search_listing.h"
#include "optimiser/design/search_writers.h"
#include "optimiser/ga/convergence_chart.h"
#include "optimiser/kovaren/optimisation_run.h"
#include "optimiser/kovaren/parameter_dialogue.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/stop_request.h"

namespace optimiser {
namespace {

using toolkit::UsageError;

constexpr const char* kHelp =
    "Commandes (sans écran), MODE étant 1, 2 ou 3 (entraxe variable, entraxe imposé,\n"
    "entraxe variable avec choix du matériau) :\n"
    "  --recherche MODE      recherche exacte classée avec pui2.don (pui3.don en mode 3),\n"
    "                        choix.obj et les tables ; écrit aussi optimum.txt\n"
    "                        (à l'écran : Recherche exhaustive du menu des modes)\n"
    "                          kovaren --recherche 1 --rangs 5\n"
    "  --ag MODE             une course de l'algorithme génétique, qui écrit les mêmes\n"
    "                        fichiers qu'une course à l'écran et le tracé convergence.png\n"
    "                          kovaren --ag 1 --objectif p --population 40 --generations 30\n"
    "  --compromis MODE      le front volume-puissance du mode : les conceptions qu'aucune\n"
    "                        autre ne bat à la fois en volume du pignon et en puissance ;\n"
    "                        écrit aussi front.csv, front.txt, front.png et front.svg\n"
    "                          kovaren --compromis 1 --format csv > front-1.csv\n"
    "  --objectif o|p        fonction multiobjectif (o, par défaut) ou de pénalisation (p)\n"
    "                          kovaren --recherche 2 --objectif p\n"
    "  --poids a,b,c         les trois coefficients de pondération (sinon ceux de choix.obj)\n"
    "                          kovaren --recherche 1 --poids 1,2,0.5\n"
    "  --toutes              toutes les conceptions dans la liste de --recherche (sinon la\n"
    "                        meilleure de chaque denture : Z1, Z2, mno, b, matériaux)\n"
    "                          kovaren --recherche 1 --toutes\n"
    "  --rangs N             nombre de conceptions classées écrites (1 à 20, 20 par défaut)\n"
    "                          kovaren --recherche 1 --rangs 3\n"
    "  --format texte|csv|json  forme de la liste de --recherche ou --compromis (texte par\n"
    "                        défaut)\n"
    "                          kovaren --recherche 1 --format csv > classement.csv\n"
    "  --population N        taille de la population de --ag (1 à 80, 30 par défaut)\n"
    "                          kovaren --ag 3 --population 80\n"
    "  --generations N       nombre de générations de --ag (1 à 70, 30 par défaut)\n"
    "                          kovaren --ag 1 --generations 70\n"
    "  --croisement p        probabilité de croisement (0.6 par défaut)\n"
    "                          kovaren --ag 1 --croisement 0.8\n"
    "  --mutation p          probabilité de mutation (0.0333 par défaut)\n"
    "                          kovaren --ag 1 --mutation 0.01\n"
    "  --graine s            nombre entre 0 et 1 qui fixe le tirage (0.5 par défaut)\n"
    "                          kovaren --ag 1 --graine 0.25\n"
    "  --donnee NOM=VALEUR   remplace une donnée de pui2.don ou pui3.don pour cette fois\n"
    "                        (bmax, d1max, Ptrans, Csecu, u, ...), ou typeacier (1),\n"
    "                        typedenture (1), menante (1), menee (1) ; répétable\n"
    "                          kovaren --recherche 1 --donnee Ptrans=20\n"
    "  --fils N              fils de calcul de --recherche et --compromis (par défaut :\n"
    "                        tous les coeurs)\n"
    "                          kovaren --recherche 1 --fils 2\n"
    "  --silencieux          pas de ligne d'avancement sur la sortie d'erreur\n"
    "                          kovaren --recherche 1 --silencieux\n"
    "--rangs et --toutes vont avec --recherche seule ; --format et --fils avec\n"
    "--recherche et --compromis ; --objectif et --poids avec --recherche et --ag ;\n"
    "--population, --generations, --croisement, --mutation et --graine avec --ag\n"
    "seule.\n"
    "Statut : 0 fait, 1 aucune conception admissible, 2 erreur d'usage ou de données,\n"
    "130 interrompu (Ctrl-C ou SIGTERM).\n";

struct Options {
  std::string recherche, ag, compromis;
  std::string objectif = "o";
  std::string poids, rangs = "20", format = "texte";
  std::string population = "30", generations = "30";
  std::string croisement = "0.6", mutation = "0.0333", graine = "0.5";
  std::string fils;
  std::vector<std::string> donnees;
  bool silencieux = false;
  bool toutes = false;
  // The options that go with some commands only, as the parser holds them while the
  // command runs, and the commands they go with.
  std::vector<std::pair<const CLI::Option*, int>> belongs;
};

// The commands, as the bits of the set an option goes with.
enum Command { kSearch = 1, kGenetic = 2, kFront = 4 };

// An option of another command is refused rather than silently ignored.
void RefuseOthers(const Options& o, Command command, const std::string& name) {
  for (const auto& [option, commands] : o.belongs)
    if (option->count() > 0 && (commands & command) == 0)
      throw UsageError(option->get_name() + " : cette option ne va pas avec " + name);
}

double NumberOf(const std::string& option, const std::string& text) {
  double value = 0;
  if (!platform::ParseNumberToken(text, value))
    throw UsageError(option + " " + text + " : la valeur n'est pas un nombre");
  return value;
}

int WholeOf(const std::string& option, const std::string& text, int low, int high) {
  const double value = NumberOf(option, text);
  if (value != static_cast<int>(value) || value < low || value > high)
    throw UsageError(option + " " + text + " : un entier de " + std::to_string(low) + " à " +
                     std::to_string(high) + " est attendu");
  return static_cast<int>(value);
}

// The progress line goes to standard error only when a person watches it there.
bool ShowProgress(const Options& o) { return !o.silencieux && isatty(STDERR_FILENO) == 1; }

// The mode, the objective and the run's inputs: the tables, the weights and the power data,
// with the values given by name.
struct RunSetUp {
  int mode = 0;
  ObjectiveSettings objective;
};

RunSetUp SetUp(const Options& o, const std::string& option, const std::string& mode) {
  RunSetUp r;
  r.mode = WholeOf(option, mode, 1, 3);
  if (o.objectif != "o" && o.objectif != "p")
    throw UsageError("--objectif " + o.objectif + " : o (multiobjectif) ou p (pénalisation)");
  r.objective.scoreKind = o.objectif[0];
  gear::InputOverrides overrides;
  for (const std::string& donnee : o.donnees)
    if (auto error = overrides.Add(donnee, gear::kOptimiserNames)) throw UsageError(*error);
  gear::LoadMaterialTable();
  LoadOptimiserTables();
  gear::LoadMachineTable();
  if (auto error = loadRunInputs(gear::Gear(), r.mode, r.objective, overrides))
    throw UsageError("données refusées : " + *error);
  if (!o.poids.empty()) {
    if (r.objective.scoreKind != 'o')
      throw UsageError("--poids " + o.poids + " : les poids ne vont qu'avec --objectif o");
    double* const weights[] = {&r.objective.w1, &r.objective.w2, &r.objective.w3};
    std::string rest = o.poids;
    for (int i = 0; i < 3; ++i) {
      const std::size_t comma = rest.find(',');
      if ((i < 2) == (comma == std::string::npos))
        throw UsageError("--poids " + o.poids + " : trois nombres séparés par des virgules");
      const double w = NumberOf("--poids", rest.substr(0, comma));
      if (!gear::kWeight.accepts(w))
        throw UsageError("--poids " + o.poids + " : " + std::string(gear::kWeight.message));
      *weights[i] = w;
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
  }
  return r;
}

int Threads(const Options& o) {
  return o.fils.empty() ? allCores() : WholeOf("--fils", o.fils, 1, 256);
}

void CheckFormat(const Options& o) {
  if (o.format != "texte" && o.format != "csv" && o.format != "json")
    throw UsageError("--format " + o.format + " : format inconnu (texte, csv ou json)");
}

// The whole space of the mode from the loaded files and the values given.
SearchInput WholeSpace(const RunSetUp& r) {
  return wholeModeInput(gear::Gear(), r.objective, r.mode);
}

// Waits for the workers of a search, showing the share examined when asked and stopping
// them when a signal comes; returns the seconds since start.
template <class Search>
double Follow(Search& search, std::chrono::steady_clock::time_point start, bool progress,
              std::ostream& err) {
  while (!search.waitFor(std::chrono::milliseconds(250))) {
    if (platform::StopRequested()) search.stop();
    if (progress)
      err << "\r" << platform::FormatFixed(100.0 * search.examined() / search.total(), 5, 1) << " %"
          << std::flush;
  }
  if (progress) err << "\r" << std::string(8, ' ') << "\r" << std::flush;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int RunSearch(const Options& o, std::ostream& out, std::ostream& err) {
  CheckFormat(o);
  const int ranks = WholeOf("--rangs", o.rangs, 1, kRankedCount);
  const RunSetUp r = SetUp(o, "--recherche", o.recherche);
  SearchInput input = WholeSpace(r);
  input.onePerToothing = !o.toutes;
  const auto start = std::chrono::steady_clock::now();
  DesignSearch search(input, Threads(o));
  const double seconds = Follow(search, start, ShowProgress(o), err);
  const SearchResult result = search.result();
  // A search stopped by a signal leaves optimum.txt as it was.
  if (platform::StopRequested()) return toolkit::kStatusInterrupted;
  writeOptimumFile(result, input, seconds);
  const double required = input.start.Csecu * input.start.Ptrans;
  if (result.best.empty()) {
    err << rankedDesignsText(result, ranks, r.mode, r.objective.scoreKind, seconds, required);
    return toolkit::kStatusNoDesign;
  }
  if (o.format == "csv")
    out << rankedDesignsCsv(result, ranks, r.mode);
  else if (o.format == "json")
    out << rankedDesignsJson(result, ranks, r.mode);
  else
    out << rankedDesignsText(result, ranks, r.mode, r.objective.scoreKind, seconds, required);
  return toolkit::kStatusDone;
}

// The front of the mode: its four files written, then printed; a front without a point
// (no design within the geometric limits) names the limit that excluded the most.
int RunFront(const Options& o, std::ostream& out, std::ostream& err) {
  CheckFormat(o);
  const RunSetUp r = SetUp(o, "--compromis", o.compromis);
  const SearchInput input = WholeSpace(r);
  const auto start = std::chrono::steady_clock::now();
  FrontSearch search(input, Threads(o));
  const double seconds = Follow(search, start, ShowProgress(o), err);
  FrontResult front = search.result();
  // A search stopped by a signal leaves the front's files as they were.
  if (platform::StopRequested()) return toolkit::kStatusInterrupted;
  front.seconds = seconds;
  writeFrontCsv(std::filesystem::path(kFrontCsv), front, input);
  writeFrontText(std::filesystem::path(kFrontText), front, input);
  writeFrontPng(kFrontImage, front, input);
  writeFrontSvg(std::filesystem::path(kFrontDrawing), front, input);
  if (front.points.empty()) {
    err << emptyFrontText(front, input);
    return toolkit::kStatusNoDesign;
  }
  if (o.format == "csv")
    writeFrontCsv(out, front, input);
  else if (o.format == "json")
    out << frontJson(front, input);
  else
    out << frontText(front, input);
  return toolkit::kStatusDone;
}

// The best individual of each generation as meilleur.ind holds it, then the run's best:
// the generation whose best scored highest.
void PrintRun(const OptimiserState& s, int mode, std::ostream& out) {
  const std::vector<ListedDesign> designs = readBestFile(mode);
  int best = 1;
  for (int gen = 1; gen <= s.maxgen; ++gen) {
    out << "génération " << platform::FormatFixed(gen, 2, 0) << "  meilleur "
        << platform::FormatExponent(s.statistics.maxTable[gen]) << "  moyenne "
        << platform::FormatExponent(s.statistics.moyTable[gen]) << "  "
        << listedText(designs.at(gen - 1), mode) << "\n";
    if (s.statistics.maxTable[gen] > s.statistics.maxTable[best]) best = gen;
  }
  out << "meilleur de la course : génération " << best << ", score "
      << platform::FormatExponent(s.statistics.maxTable[best]) << "\n  "
      << listedText(designs.at(best - 1), mode) << "\n";
}

int RunGenetic(const Options& o, std::ostream& out, std::ostream& err) {
  RunParameters p;
  p.popsize = WholeOf("--population", o.population, 1, 80);
  p.maxgen = WholeOf("--generations", o.generations, 1, 70);
  p.pcross = NumberOf("--croisement", o.croisement);
  p.pmutation = NumberOf("--mutation", o.mutation);
  p.seed = NumberOf("--graine", o.graine);
  if (auto error = parameterError(p)) throw UsageError(*error);
  const int mode = WholeOf("--ag", o.ag, 1, 3);
  static DesignObjective objective;
  OptimiserState s;
  s.gearObjective = &objective;
  s.designMode = mode;
  gear::Gear().designMode = static_cast<std::uint8_t>(mode);
  runSetup(s, RunRequest::GearRun);
  const RunSetUp r = SetUp(o, "--ag", o.ag);
  objective.setSettings(r.objective);
  setParameters(s, p);
  const bool progress = ShowProgress(o);
  const bool done = runGenerations(s, [&] {
    if (progress) err << "\rgénération " << s.gen << "/" << s.maxgen << std::flush;
    return platform::StopRequested();
  });
  if (progress) err << "\r" << std::string(20, ' ') << "\r" << std::flush;
  if (!done) return toolkit::kStatusInterrupted;
  saveConvergenceChart(s.statistics, s.maxgen, lastRunName(s, r.objective.scoreKind));
  PrintRun(s, mode, out);
  return toolkit::kStatusDone;
}

}  // namespace

toolkit::CommandFace OptimiserCommands() {
  auto o = std::make_shared<Options>();
  toolkit::CommandFace face;
  face.help = kHelp;
  face.declare = [o](CLI::App& app) {
    CLI::Option* search = app.add_option("--recherche", o->recherche);
    CLI::Option* genetic = app.add_option("--ag", o->ag)->excludes(search);
    app.add_option("--compromis", o->compromis)->excludes(search)->excludes(genetic);
    app.add_option("--donnee", o->donnees)->allow_extra_args(false);
    app.add_flag("--silencieux", o->silencieux);
    const auto add = [&](const char* name, std::string& value, int commands) {
      o->belongs.emplace_back(app.add_option(name, value), commands);
    };
    add("--objectif", o->objectif, kSearch | kGenetic);
    add("--poids", o->poids, kSearch | kGenetic);
    add("--rangs", o->rangs, kSearch);
    o->belongs.emplace_back(app.add_flag("--toutes", o->toutes), kSearch);
    add("--format", o->format, kSearch | kFront);
    add("--fils", o->fils, kSearch | kFront);
    for (auto [name, value] : {std::pair{"--population", &o->population},
                               {"--generations", &o->generations},
                               {"--croisement", &o->croisement},
                               {"--mutation", &o->mutation},
                               {"--graine", &o->graine}})
      add(name, *value, kGenetic);
  };
  // Without a command the other options alone are refused as unknown arguments.
  face.run = [o](std::ostream& out, std::ostream& err) -> std::optional<int> {
    if (!o->recherche.empty()) {
      RefuseOthers(*o, kSearch, "--recherche");
      return RunSearch(*o, out, err);
    }
    if (!o->ag.empty()) {
      RefuseOthers(*o, kGenetic, "--ag");
      return RunGenetic(*o, out, err);
    }
    if (!o->compromis.empty()) {
      RefuseOthers(*o, kFront, "--compromis");
      return RunFront(*o, out, err);
    }
    return std::nullopt;
  };
  return face;
}

}  // namespace optimiser
