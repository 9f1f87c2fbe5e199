// The exact design search: every chromosome of a design mode (or of a smaller space), rated
// as a gear run rates it, checked against the hard limits and ranked by its score, on
// worker threads while the caller keeps the screen and the keyboard.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "gear/calc/gear_data.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/iso6336_input.h"
#include "gear/calc/rating_methods.h"
#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_limits.h"
#include "optimiser/design/design_score.h"
#include "optimiser/design/optimiser_tables.h"
#include "optimiser/design/search_threads.h"

namespace optimiser {

// The values a gene takes in the search, first to last (its bit field, DesignGenes).
struct GeneRange {
  int first = 0, last = 0;
  int count() const { return last - first + 1; }
};

struct SearchSpace {
  GeneRange k, z1, x1, x2, module, material;
};

// Every chromosome of designMode: 2^30, 2^23 or 2^27 designs.
SearchSpace fullSearchSpace(int designMode);

std::uint64_t designCount(const SearchSpace& space);

// How many designs the result lists.
inline constexpr int kRankedCount = 20;

// An admissible design as rated.
struct RankedDesign {
  double score = 0;
  std::uint32_t chromosome = 0;  // the bits read as a binary number, bit 1 first
  DesignGenes genes;
  double Z1 = 0, Z2 = 0, x1 = 0, x2 = 0, mno = 0, K = 0, b = 0, dw1 = 0;
  double indicechlim1 = 0, indicechlim2 = 0;  // the material row(s)
  double PadmH = 0, PadmF = 0;                // kW
};

struct SearchResult {
  std::vector<RankedDesign> best;  // at most kRankedCount, best first
  std::uint64_t examined = 0, admissible = 0;
  LimitCounts excluded{};  // the designs each limit excluded first
  bool stopped = false;    // stopped before the whole space was examined
  // The highest min(PadmH, PadmF) / Csecu (kW) of the designs that pass every limit but the
  // powers: the most the geometry allows; minus infinity when no design gets so far.
  double bestPower = -std::numeric_limits<double>::infinity();
};

// What the search reads, copied so that the workers share nothing that anyone writes.
struct SearchInput {
  gear::GearData start;  // the power data and designMode of the run
  ObjectiveSettings objective;
  OptimiserTables tables;
  gear::MaterialTable materials{};
  SearchSpace space;
  // How the designs' load capacity is rated; method B reads its own inputs (iso6336.don).
  gear::RatingMethod rating = gear::RatingMethod::Simplified;
  gear::iso6336::Input iso6336;
  // The ranked list keeps only the best design of each toothing (sameToothing): the
  // designs that differ only by their shifts are one design to the user. The counts still
  // take in every design.
  bool onePerToothing = false;
};

// The search of every design of the mode with the run's record, objective and tables as
// loaded (the optimiser's tables and the material table).
SearchInput wholeModeInput(const gear::GearData& start, const ObjectiveSettings& objective,
                           int designMode);

// The pinion's volume Vol1 = (mno Z1)^2 b, in mm^3.
double pinionVolume(const RankedDesign& d);

// Higher score first; for equal scores the smaller Vol1 first, then the larger
// min(PadmH, PadmF), then the smaller chromosome.
bool ranksBefore(const RankedDesign& a, const RankedDesign& b);

// Whether two designs share their toothing: the same Z1, Z2, mno, K (so b) and materials,
// whatever their shifts.
bool sameToothing(const RankedDesign& a, const RankedDesign& b);

class DesignSearch : public SearchThreads {
 public:
  // Starts the workers at once.
  DesignSearch(SearchInput input, int threads);
  ~DesignSearch();

  // Waits for the workers and merges what they found.
  SearchResult result();

 private:
  struct Worker;
  void work(Worker& worker, WalkState& s);
  // The walk rated by ISO 6336 method B.
  void workMethodB(Worker& worker, WalkState& s);

  const SearchInput input_;
  std::vector<std::unique_ptr<Worker>> workers_;
  // The best power any worker has found so far: a design that cannot pass it need not have
  // its capacity sought.
  std::atomic<double> bestPowerFound_{-std::numeric_limits<double>::infinity()};
};

// Runs the whole search on this many threads and returns its result.
SearchResult searchDesigns(const SearchInput& input, int threads);

}  // namespace optimiser
