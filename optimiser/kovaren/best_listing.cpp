// Listing, re-analysing and printing the best individuals of a gear run.
#include "optimiser/kovaren/best_listing.h"

#include <optional>

#include "gear/calc/gear_tables.h"
#include "gear/calc/geometry_checks.h"
#include "gear/calc/rating_checks.h"
#include "gear/ui/entry_prompts.h"
#include "optimiser/design/best_file.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_score.h"
#include "optimiser/design/optimiser_tables.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/text_file.h"
#include "toolkit/frames.h"
#include "toolkit/numeric_entry.h"
#include "toolkit/palette.h"
#include "toolkit/prompts.h"

namespace optimiser {
namespace {

constexpr const char* kListingFile = "meilleu.ind";

void CopyIntoGear(const ListedDesign& d, int designMode, gear::GearData& g) {
  g.Z1 = d.Z1;
  g.x1 = d.x1;
  g.mno = d.mno;
  g.K = d.K;
  if (HasSecondShift(designMode)) g.x2 = d.x2;
  if (HasMaterial(designMode)) g.sigHlim2 = d.mat;
}

// Asks the line number until it lies in 0..last; a line that is not a number, or a number
// out of the list, is refused and asked again.
int AskLineNumber(int last) {
  for (;;) {
    platform::WriteLine();
    platform::Write("                              choix (0 pour terminer): ");
    platform::TextColor(toolkit::kGreen);
    const std::optional<double> answer = toolkit::ReadNumberLine();
    platform::TextColor(toolkit::kWhite);
    if (!answer) continue;
    if (*answer >= 0 && *answer <= last && *answer == static_cast<int>(*answer))
      return static_cast<int>(*answer);
    toolkit::ShowRefusal(
        platform::Cp437FromUtf8("Le choix doit être un entier de 0 à " + std::to_string(last)));
  }
}

// The listed design's whole material, as its evaluation applied it: in modes 1 and 2 the
// first row of mat_opt.don whose contact limit is the listed mat, in mode 3 the rows typed
// for the run.
std::optional<std::string> ApplyListedMaterial(gear::GearData& g) {
  if (HasMaterial(g.designMode)) {
    const std::optional<int> row = optMaterialRowOf(g.sigHlim2, Tables());
    if (!row) return "Aucun matériau de mat_opt.don n'a la limite mat de cette ligne";
    chooseOptMaterial(g, *row, Tables());
  }
  applyMaterial(g, Tables(), gear::Materials());
  return std::nullopt;
}

// Why a chosen design cannot go to the pages, each of which must show every value: its
// geometry out of range, a material the table does not hold, a result left undefined.
std::optional<std::string> ReanalysisRefusal(gear::GearData& g) {
  constexpr gear::CalcVariant kOptimiser = gear::CalcVariant::Optimiser;
  const std::string geometry = gear::CheckGeometryInput(g, kOptimiser);
  if (!geometry.empty()) return geometry;
  if (auto material = ApplyListedMaterial(g)) return material;
  return gear::RatingPassError(g, kOptimiser);
}

const char* ListingTitle(int designMode, char scoreKind) {
  static const char* const kTitles[3][2] = {
      {"OPTIMISATION A ENTRAXE VARIABLE - FONCTION MULTIOBJECTIFS",
       "OPTIMISATION A ENTRAXE VARIABLE - FONCTION DE PENALISATION"},
      {"OPTIMISATION SANS VARIATION D'ENTRAXE - FONCTION MULTIOBJECTIFS",
       "OPTIMISATION SANS VARIATION D'ENTRAXE - FONCTION DE PENALISATION"},
      {"OPTIMISATION CHOIX DU MATERIAU - FONCTION MULTIOBJECTIFS",
       "OPTIMISATION CHOIX DU MATERIAU - FONCTION DE PENALISATION"},
  };
  if (designMode < 1 || designMode > 3) return "AUCUNE OPTIMISATION D'ENGRENAGE A LISTER";
  return kTitles[designMode - 1][IsMultiObjective(scoreKind) ? 0 : 1];
}

}  // namespace

int chooseListed(gear::GearData& g) {
  platform::ClearWindow();
  const std::vector<ListedDesign> designs = readBestFile(g.designMode);
  // Every wait, the pause and the choice alike, shows an empty line and its prompt under
  // the lines written since the last wait: the window holds that many lines before one
  // would scroll off unseen.
  const int lines_per_wait = platform::Scr().WindowHeight() - 2;
  int n = 1;
  for (const ListedDesign& d : designs) {
    if (n > 1 && (n - 1) % lines_per_wait == 0) {
      platform::WriteLine();
      platform::TextColor(toolkit::kLightRed);
      platform::Write("                        retour chariot pour continuer");
      platform::TextColor(toolkit::kWhite);
      platform::ReadLine();
    }
    platform::TextColor(toolkit::kGreen);
    platform::Write(platform::FormatFixed(n, 3, 0));
    platform::TextColor(toolkit::kWhite);
    platform::WriteLine("  " + listedText(d, g.designMode));
    ++n;
  }
  const int answer = AskLineNumber(n);
  if (answer < 1 || answer >= n) return 0;
  CopyIntoGear(designs[answer - 1], g.designMode, g);
  return answer;
}

void reanalyseBest(gear::GearData& g, const std::function<void()>& showResults) {
  g.RunMode = '0';
  toolkit::OpenTitledScreen(true, "Meilleurs Individus");
  while (chooseListed(g) != 0) {
    if (gear::PassRefused(ReanalysisRefusal(g))) continue;
    showResults();
    platform::SetWindow(2, 2, 80, 25);
    toolkit::DrawFrame();
    platform::ClearWindow();
    toolkit::OpenTitledScreen(true, "Meilleurs Individus");
    platform::SetWindow(4, 4, 78, 23);
  }
}

platform::PrintedTo printListing(int designMode, char scoreKind) {
  std::string listing = std::string("\r\n") + ListingTitle(designMode, scoreKind) + "\r\n\r\n";
  if (designMode >= 1 && designMode <= 3) {
    for (const ListedDesign& d : readBestFile(designMode))
      listing += listedText(d, designMode) + "\r\n";
  }
  platform::WriteTextFile(kListingFile, platform::Utf8LinesFromCp437(listing));
  return platform::PrintTextFile(kListingFile);
}

}  // namespace optimiser
