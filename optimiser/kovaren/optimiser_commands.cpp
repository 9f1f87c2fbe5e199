// kovaren's command line: options, the search and the run from the files, and their output.
#include "optimiser/kovaren/optimiser_commands.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gear/calc/field_rules.h"
#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/input_overrides.h"
#include "gear/calc/iso6336_file.h"
#include "gear/calc/rating_methods.h"
#include "optimiser/design/best_file.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_front.h"
#include "optimiser/design/design_objective.h"
#include "optimiser/design/design_search.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/power_files.h"
#include "optimiser/design/run_inputs.h"
#include "optimiser/design/run_name.h"
#include "optimiser/design/search_follower.h"
#include "optimiser/design/search_listing.h"
#include "optimiser/design/search_writers.h"
#include "optimiser/ga/convergence_chart.h"
#include "optimiser/ga/genetic_run.h"
#include "optimiser/ga/run_parameters.h"
#include "platform/file_error.h"
#include "platform/number_format.h"
#include "platform/number_reader.h"
#include "platform/stop_request.h"

namespace optimiser {
namespace {

using toolkit::UsageError;

// The defaults and ranges quoted here are typed by hand. They repeat the initial values in Options
// and the limits passed to WholeOf, such as 1 to 80 for --population and 1 to 70 for
// --generations, so a change on one side must be made on the other.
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
    "  --methode simplifiee|iso6336\n"
    "                        capacité de --recherche et --compromis : calcul simplifié\n"
    "                        (par défaut) ou ISO 6336 méthode B avec iso6336.don,\n"
    "                        admissible si SH ≥ √Csecu et SF ≥ Csecu ; la puissance\n"
    "                        portée est cherchée sur P à 1e-6 près (Kv, KHalpha et\n"
    "                        KHbeta dépendent de la charge)\n"
    "                          kovaren --compromis 2 --methode iso6336\n"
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
    "                        typedenture (1), menante (1), menee (1) ; répétable ;\n"
    "                        avec --methode iso6336, aussi ceux d'iso6336.don (edition,\n"
    "                        hfP, Ca, KHb, ...)\n"
    "                          kovaren --recherche 1 --donnee Ptrans=20\n"
    "  --fils N              fils de calcul de --recherche et --compromis (par défaut :\n"
    "                        tous les coeurs)\n"
    "                          kovaren --recherche 1 --fils 2\n"
    "  --silencieux          pas de ligne d'avancement sur la sortie d'erreur\n"
    "                          kovaren --recherche 1 --silencieux\n"
    "--rangs et --toutes vont avec --recherche seule ; --format, --fils et --methode avec\n"
    "--recherche et --compromis ; --objectif et --poids avec --recherche et --ag ;\n"
    "--population, --generations, --croisement, --mutation et --graine avec --ag seule.\n"
    "Une seule commande à la fois. Le JSON de --recherche et de --compromis a une seule forme\n"
    "(statut complete, arretee ou aucune ; conceptions en nombres, liste vide sans conception\n"
    "admissible) ; les CSV écrivent les entiers en entiers, le reste avec dix chiffres.\n"
    "Un fichier de résultat impossible à écrire : les résultats vont tout de même sur la\n"
    "sortie standard, le fichier est nommé sur la sortie d'erreur et le statut est 2.\n"
    "Statut : 0 fait, 1 aucune conception admissible, 2 erreur d'usage ou de données,\n"
    "130 interrompu (Ctrl-C ou SIGTERM).\n";

// Numbers are kept as the text that was typed, so that a refusal can quote it, and the defaults go
// through the same checks as typed values. An empty string means not given: no such command, the
// weights of choix.obj for poids, all cores for fils.
struct Options {
  std::string recherche, ag, compromis;
  std::string objectif = "o";
  std::string poids, rangs = "20", format = "texte";
  std::string population = "30", generations = "30";
  std::string croisement = "0.6", mutation = "0.0333", graine = "0.5";
  std::string fils;
  std::string methode = "simplifiee";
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
  // The test is whether the option was typed, not whether its value differs from the default: --ag
  // 1 --rangs 20 is refused although 20 is the default. The masks are bit sets: --format carries 1
  // + 4 = 5, and 5 & 2 is 0, so it is refused with --ag. --donnee and --silencieux are not in
  // belongs and go with each command.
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

// Checked as a real number before it becomes an int, so that no value is converted out of range.
int WholeOf(const std::string& option, const std::string& text, int low, int high) {
  const double value = NumberOf(option, text);
  // The range test is written as a negation so that a NaN, for which both comparisons are false,
  // is refused too. A value such as 2.5 passes a range of 1 to 3 but differs from its floor, 2,
  // and is refused as well.
  if (!(value >= low && value <= high) || value != std::floor(value))
    throw UsageError(option + " " + text + " : un entier de " + std::to_string(low) + " à " +
                     std::to_string(high) + " est attendu");
  return static_cast<int>(value);
}

// A probability or the seed, refused with its option, its value and its rule.
double ProbabilityOf(const std::string& option, const std::string& text, bool (*accepts)(double),
                     const char* rule) {
  const double value = NumberOf(option, text);
  // The caller passes the test together with the sentence that states it, so the two must be
  // changed as a pair.
  if (!accepts(value)) throw UsageError(option + " " + text + " : " + rule);
  return value;
}

// The progress line goes to standard error only when a person watches it there.
bool ShowProgress(const Options& o) { return !o.silencieux && isatty(STDERR_FILENO) == 1; }

// The mode, the objective, the rating and the run's inputs: the tables, the weights, the power
// data and, for method B, iso6336.don, with the values given by name.
struct RunSetUp {
  int mode = 0;
  ObjectiveSettings objective;
  gear::RatingMethod rating = gear::RatingMethod::Simplified;
  // Filled for method B only; with the simplified rating it keeps its default values, and
  // WholeSpace copies it all the same.
  gear::iso6336::Input iso6336;
};

bool IsIso6336Name(std::string_view name) {
  return std::find(gear::kIso6336Names.begin(), gear::kIso6336Names.end(), name) !=
         gear::kIso6336Names.end();
}

// The names of both files are taken, so that a value of iso6336.don given to a simplified
// rating is refused for what it is rather than as an unknown name.
std::vector<std::string_view> AcceptedNames() {
  // A copy, so that appending the second list leaves the shared kOptimiserNames as it is.
  std::vector<std::string_view> names = gear::kOptimiserNames;
  names.insert(names.end(), gear::kIso6336Names.begin(), gear::kIso6336Names.end());
  return names;
}

RunSetUp SetUp(const Options& o, const std::string& option, const std::string& mode) {
  RunSetUp r;
  r.mode = WholeOf(option, mode, 1, 3);
  if (o.objectif != "o" && o.objectif != "p")
    throw UsageError("--objectif " + o.objectif + " : o (multiobjectif) ou p (pénalisation)");
  // The check above leaves only the one-letter strings o and p, so the first character is the
  // whole answer.
  r.objective.scoreKind = o.objectif[0];
  const std::optional<gear::RatingMethod> rating = gear::RatingMethodNamed(o.methode);
  if (!rating)
    throw UsageError("--methode " + o.methode + " : méthode inconnue (simplifiee ou iso6336)");
  r.rating = *rating;
  const bool methodB = r.rating == gear::RatingMethod::Iso6336B;
  gear::InputOverrides overrides;
  const std::vector<std::string_view> accepted = AcceptedNames();
  for (const std::string& donnee : o.donnees) {
    // Add records the value and returns an error text when it refuses it. Since it accepts the
    // names of both files, the two tests below decide whether this mode and this method read the
    // name at all.
    if (auto error = overrides.Add(donnee, accepted)) throw UsageError(*error);
    // The name is what stands before the first equals sign: Ptrans=20 gives Ptrans.
    const std::string name = donnee.substr(0, donnee.find('='));
    // The part about mat_opt.don is left out in mode 3, where the materials come from the power
    // file itself.
    const std::string reads = "le mode " + std::to_string(r.mode) + " lit " + PowerFile(r.mode) +
                              (r.mode == 3 ? "" : " et prend ses matériaux dans mat_opt.don");
    if (IsIso6336Name(name) && !methodB)
      throw UsageError("--donnee " + donnee + " : le calcul simplifié ne lit pas " + name +
                       " d'iso6336.don ; " + reads +
                       " ; iso6336.don se lit avec --recherche ou --compromis et --methode "
                       "iso6336");
    if (!IsIso6336Name(name) && !ModeReads(name, r.mode))
      throw UsageError("--donnee " + donnee + " : le mode " + std::to_string(r.mode) +
                       " ne lit pas " + name + " ; il lit " + PowerFile(r.mode) +
                       " et prend ses matériaux dans mat_opt.don");
  }
  LoadDesignTables();
  // The overrides go in with the files, so a value given by name replaces the one read, for this
  // run only.
  if (auto error = loadRunInputs(gear::Gear(), r.mode, r.objective, overrides))
    throw UsageError("données refusées : " + *error);
  // iso6336.don is opened for method B only, so a simplified rating does not need the file. The
  // same overrides object serves here a second time, now for the names that belong to this file,
  // and has to be applied after the load or the file would win.
  if (methodB) {
    r.iso6336 = gear::iso6336::LoadInputFile();
    overrides.ApplyTo(r.iso6336);
  }
  // Comes after loadRunInputs, so that the weights typed on the command line replace those of
  // choix.obj.
  if (!o.poids.empty()) {
    if (r.objective.scoreKind != 'o')
      throw UsageError("--poids " + o.poids + " : les poids ne vont qu'avec --objectif o");
    // Pointers to the three fields let the loop fill w1, w2 and w3 in the order they were typed.
    double* const weights[] = {&r.objective.w1, &r.objective.w2, &r.objective.w3};
    std::string rest = o.poids;
    for (int i = 0; i < 3; ++i) {
      const std::size_t comma = rest.find(',');
      // The first two numbers must be followed by a comma and the third must not. With 1,2 the
      // second pass finds no comma in the remaining 2 and throws; with 1,2,3,4 the third pass
      // still finds one in 3,4 and throws too.
      if ((i < 2) == (comma == std::string::npos))
        throw UsageError("--poids " + o.poids + " : trois nombres séparés par des virgules");
      // For the last weight comma is npos, and substr then takes all that remains.
      const double w = NumberOf("--poids", rest.substr(0, comma));
      if (!gear::kWeight.accepts(w))
        throw UsageError("--poids " + o.poids + " : " + std::string(gear::kWeight.message));
      *weights[i] = w;
      rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
  }
  return r;
}

// The upper limit of 256 applies to a typed value only; without --fils the count is whatever
// allCores returns.
int Threads(const Options& o) {
  return o.fils.empty() ? allCores() : WholeOf("--fils", o.fils, 1, 256);
}

// Both callers run this first, so a misspelt format is refused before the files are read and the
// search is started, not after a long computation.
void CheckFormat(const Options& o) {
  if (o.format != "texte" && o.format != "csv" && o.format != "json")
    throw UsageError("--format " + o.format + " : format inconnu (texte, csv ou json)");
}

// The whole space of the mode from the loaded files and the values given.
SearchInput WholeSpace(const RunSetUp& r) {
  // Takes the power data from the shared record that SetUp has just filled. The rating and the ISO
  // 6336 input are added by hand because wholeModeInput is not given them.
  SearchInput input = wholeModeInput(gear::Gear(), r.objective, r.mode);
  input.rating = r.rating;
  input.iso6336 = r.iso6336;
  return input;
}

// Follows a search to its end: its progress on standard error when a person watches it there,
// and a stop when a signal comes; returns the seconds it took.
double Follow(SearchThreads& search, bool progress, std::ostream& err) {
  // Length of the line last written. The carriage return goes back to the start without erasing,
  // so a shorter line is padded with blanks: after 40 characters, a line of 35 gets 5 spaces.
  std::size_t shown = 0;
  const double seconds = followSearch(search, [&](const SearchProgress& p) {
    if (progress) {
      const std::string line = p.line();
      err << "\r" << line << std::string(shown > line.size() ? shown - line.size() : 0, ' ')
          << std::flush;
      shown = line.size();
    }
    // Asked at each call, with or without a progress line, so that --silencieux does not make a
    // search deaf to Ctrl-C.
    return platform::StopRequested();
  });
  // Overwrites the last progress line with blanks, so that what is printed next starts on a clean
  // line.
  if (progress) err << "\r" << std::string(shown, ' ') << "\r" << std::flush;
  return seconds;
}

// Writes a result file; when it cannot be written, the error is kept for after the results
// are printed, so that they are not lost.
std::optional<platform::FileError> TryWrite(const std::function<void()>& write) {
  // Only a FileError is held back; any other exception goes straight through and the results are
  // not printed.
  try {
    write();
  } catch (const platform::FileError& error) {
    return error;
  }
  return std::nullopt;
}

// The order matters: options, inputs, search, stop test, file, printed results, and only then the
// error of the file. The stop test has to come before optimum.txt is written and before anything
// is printed, since the ranking of an interrupted search is incomplete.
int RunSearch(const Options& o, std::ostream& out, std::ostream& err) {
  CheckFormat(o);
  const int ranks = WholeOf("--rangs", o.rangs, 1, kRankedCount);
  const RunSetUp r = SetUp(o, "--recherche", o.recherche);
  SearchInput input = WholeSpace(r);
  // The default list keeps the best design of each toothing; --toutes lifts that restriction,
  // hence the negation.
  input.onePerToothing = !o.toutes;
  DesignSearch search(input, Threads(o));
  const double seconds = Follow(search, ShowProgress(o), err);
  const SearchResult result = search.result();
  // A search stopped by a signal leaves optimum.txt as it was.
  if (platform::StopRequested()) return toolkit::kStatusInterrupted;
  const auto failed = TryWrite([&] { writeOptimumFile(result, input, seconds); });
  // The power a design must carry is the transmitted power times the safety coefficient: with
  // Ptrans = 20 and Csecu = 1.5 it is 30 kW.
  const double required = input.start.Csecu * input.start.Ptrans;
  // Without an admissible design the summary goes to standard error, and a CSV or a JSON
  // still to standard output: its header, or the object with an empty list.
  const std::string text =
      rankedDesignsText(result, ranks, r.mode, r.objective.scoreKind, seconds, required, r.rating);
  // The summary is printed at most once: here when there is no design, or in the last branch
  // below, which therefore tests that the list is not empty. With designs and a CSV or JSON format
  // it is not printed at all.
  if (result.best.empty()) err << text;
  if (o.format == "csv")
    out << rankedDesignsCsv(result, ranks, r.mode, r.rating);
  else if (o.format == "json")
    out << rankedDesignsJson(result, ranks, input, seconds);
  else if (!result.best.empty())
    out << text;
  // Thrown only now, after the results are out. It takes precedence over the status below, so a
  // run whose file failed does not end as done.
  if (failed) throw *failed;
  return result.best.empty() ? toolkit::kStatusNoDesign : toolkit::kStatusDone;
}

// The front of the mode: its four files written, then printed; a front without a point
// (no design within the geometric limits) names the limit that excluded the most.
int RunFront(const Options& o, std::ostream& out, std::ostream& err) {
  CheckFormat(o);
  const RunSetUp r = SetUp(o, "--compromis", o.compromis);
  const SearchInput input = WholeSpace(r);
  FrontSearch search(input, Threads(o));
  const double seconds = Follow(search, ShowProgress(o), err);
  FrontResult front = search.result();
  // A search stopped by a signal leaves the front's files as they were.
  if (platform::StopRequested()) return toolkit::kStatusInterrupted;
  // Has to be set before the files are written, because the writers and the printed forms receive
  // the duration through front alone.
  front.seconds = seconds;
  const auto failed = TryWrite([&] { writeFrontFiles(front, input); });
  // The explanation goes to standard error so that a CSV or JSON on standard output remains
  // readable by a program; the text form then prints nothing there.
  if (front.points.empty()) err << emptyFrontText(front, input);
  if (o.format == "csv")
    writeFrontCsv(out, front, input);
  else if (o.format == "json")
    out << frontJson(front, input);
  else if (!front.points.empty())
    out << frontText(front, input);
  // As in RunSearch, the file error waits until the front has been printed.
  if (failed) throw *failed;
  return front.points.empty() ? toolkit::kStatusNoDesign : toolkit::kStatusDone;
}

// The best individual of each generation as meilleur.ind holds it, then the run's best:
// the generation whose best scored highest.
void PrintRun(const OptimiserState& s, int mode, std::ostream& out) {
  // The designs are read back from the file the run has just written, while the scores come from
  // memory. The tables are indexed from 1 and this list from 0, so generation gen is
  // designs.at(gen - 1); at() throws if the file holds fewer generations than the run.
  const std::vector<ListedDesign> designs = readBestFile(mode);
  int best = 1;
  for (int gen = 1; gen <= s.maxgen; ++gen) {
    out << "génération " << platform::FormatFixed(gen, 2, 0) << "  meilleur "
        << platform::FormatExponent(s.statistics.maxTable[gen]) << "  moyenne "
        << platform::FormatExponent(s.statistics.moyTable[gen]) << "  "
        << listedText(designs.at(gen - 1), mode) << "\n";
    // The strict comparison keeps the earliest generation when two share the highest score: with
    // bests of 3, 5 and 5 the run's best is generation 2.
    if (s.statistics.maxTable[gen] > s.statistics.maxTable[best]) best = gen;
  }
  out << "meilleur de la course : génération " << best << ", score "
      << platform::FormatExponent(s.statistics.maxTable[best]) << "\n  "
      << listedText(designs.at(best - 1), mode) << "\n";
}

// The generation reached, on standard error when a person watches it there.
class ProgressReporter : public RunReporter {
 public:
  // err is kept by reference, so the stream must outlive the reporter.
  ProgressReporter(bool shown, std::ostream& err) : shown_(shown), err_(err) {}
  // Wipes the counter when the reporter goes out of scope. Twenty blanks are enough: the longest
  // line, génération 70/70, takes 16 columns.
  ~ProgressReporter() override {
    if (shown_) err_ << "\r" << std::string(20, ' ') << "\r" << std::flush;
  }
  void generation(const OptimiserState& s, const std::vector<ReportLine>&) override {
    // No padding is needed between two lines, because the generation number only grows and the
    // text never gets shorter.
    if (shown_) err_ << "\rgénération " << s.gen << "/" << s.maxgen << std::flush;
  }
  // Nothing to show during the run: PrintRun lists the best designs once it is over.
  void bestRecord(const OptimiserState&, const std::vector<std::string>&) override {}

 private:
  bool shown_;
  std::ostream& err_;
};

// Its own numbers are checked before SetUp, so a wrong option is refused without reading a file.
// Unlike the two searches it has no status for a run without an admissible design: a run that
// reaches its end is reported as done.
int RunGenetic(const Options& o, std::ostream& out, std::ostream& err) {
  RunParameters p;
  p.popsize = WholeOf("--population", o.population, 1, 80);
  p.maxgen = WholeOf("--generations", o.generations, 1, 70);
  p.pcross = ProbabilityOf("--croisement", o.croisement, IsProbability, kProbabilityRule);
  p.pmutation = ProbabilityOf("--mutation", o.mutation, IsProbability, kProbabilityRule);
  p.seed = ProbabilityOf("--graine", o.graine, IsSeed, kSeedRule);
  const RunSetUp r = SetUp(o, "--ag", o.ag);
  // s keeps only a pointer to this object. Declared before s, it is destroyed after it and stays
  // valid for the whole run.
  DesignObjective objective;
  objective.setSettings(r.objective);
  OptimiserState s;
  s.gearObjective = &objective;
  s.designMode = r.mode;
  // The objective and the mode must be in s before this call, and the parameters are set after it,
  // in the same order as a run on the screen, where runSetup starts the run and enterParameters
  // follows.
  startRun(s, kGearObjective);
  setParameters(s, p);
  bool done = false;
  {
    // The inner block ends the reporter's life right after the run, so its destructor has erased
    // the counter before PrintRun writes or the function returns.
    ProgressReporter reporter(ShowProgress(o), err);
    done = runGenerations(s, reporter, [] { return platform::StopRequested(); });
  }
  // An interrupted run leaves here, before the chart is drawn and the generations are listed.
  if (!done) return toolkit::kStatusInterrupted;
  // A chart that cannot be written must not cost the user the listing, so its error is kept until
  // PrintRun is done.
  const auto failed = TryWrite(
      [&] { saveConvergenceChart(s.statistics, s.maxgen, lastRunName(s, r.objective.scoreKind)); });
  PrintRun(s, r.mode, out);
  if (failed) throw *failed;
  return toolkit::kStatusDone;
}

}  // namespace

toolkit::CommandFace OptimiserCommands() {
  // Shared by the two lambdas below, which run after this function has returned: the parser writes
  // into these fields through the references taken in declare, and run reads them afterwards. A
  // local Options would be gone by then.
  auto o = std::make_shared<Options>();
  toolkit::CommandFace face;
  face.help = kHelp;
  face.commands = {"--recherche", "--ag", "--compromis"};
  face.declare = [o](CLI::App& app) {
    // The exclusions cover the three pairs of commands, so the parser itself refuses two at a time
    // and run never has to choose between them.
    CLI::Option* search = app.add_option("--recherche", o->recherche);
    CLI::Option* genetic = app.add_option("--ag", o->ag)->excludes(search);
    app.add_option("--compromis", o->compromis)->excludes(search)->excludes(genetic);
    // Without this, an option that fills a vector would also swallow the arguments after its
    // value. Each --donnee takes exactly one NAME=VALUE and is repeated for more.
    app.add_option("--donnee", o->donnees)->allow_extra_args(false);
    app.add_flag("--silencieux", o->silencieux);
    const auto add = [&](const char* name, std::string& value, int commands) {
      // Declares the option and records its command set in one step, so that RefuseOthers knows of
      // it. An option added directly on app escapes that check.
      o->belongs.emplace_back(app.add_option(name, value), commands);
    };
    add("--objectif", o->objectif, kSearch | kGenetic);
    add("--poids", o->poids, kSearch | kGenetic);
    add("--rangs", o->rangs, kSearch);
    // A flag fills a bool, not a string, so it cannot go through add and is recorded by hand.
    o->belongs.emplace_back(app.add_flag("--toutes", o->toutes), kSearch);
    add("--format", o->format, kSearch | kFront);
    add("--fils", o->fils, kSearch | kFront);
    add("--methode", o->methode, kSearch | kFront);
    // Only the first entry names std::pair; it fixes the type of the list, and the braces after it
    // follow. All five belong to --ag alone.
    for (auto [name, value] : {std::pair{"--population", &o->population},
                               {"--generations", &o->generations},
                               {"--croisement", &o->croisement},
                               {"--mutation", &o->mutation},
                               {"--graine", &o->graine}})
      add(name, *value, kGenetic);
  };
  // Without a command the other options alone are refused as unknown arguments.
  face.run = [o](std::ostream& out, std::ostream& err) -> std::optional<int> {
    // A command is recognised by its mode text being non-empty. RefuseOthers comes first in each
    // branch, before any value is interpreted or any file opened.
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
    // An empty result, as opposed to a status, tells the caller that no command was carried out.
    return std::nullopt;
  };
  return face;
}

}  // namespace optimiser
