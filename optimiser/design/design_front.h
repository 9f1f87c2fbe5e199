// The trade-off between size and capacity of a design mode: every design that passes the
// hard limits other than the required power, and among them those that no other beats on
// both the pinion volume and the power it can carry, found in one pass over the space on
// worker threads, with the smallest design for a power and the files that give the front.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "optimiser/design/design_decoding.h"
#include "optimiser/design/design_limits.h"
#include "optimiser/design/design_search.h"

namespace optimiser {

// A design of the front as rated with the run's data (lengths in mm, powers in kW).
struct FrontDesign {
  double capacity = 0;  // min(PadmH, PadmF) / Csecu
  double volume = 0;    // Vol1 = (mno Z1)^2 b, mm^3
  double aw = 0, Z1 = 0, Z2 = 0, x1 = 0, x2 = 0, mno = 0;
  double indicechlim1 = 0, indicechlim2 = 0;  // the material row(s), as the record holds them
  double K = 0, b = 0, dw1 = 0;
  double PadmH = 0, PadmF = 0;
  std::uint32_t chromosome = 0;  // the bits read as a binary number, bit 1 first
  DesignGenes genes;
};

struct FrontResult {
  // Sorted by capacity, ascending; the volume rises with it, both strictly.
  std::vector<FrontDesign> points;
  std::uint64_t examined = 0;
  std::uint64_t feasible = 0;  // designs that pass every limit but the two powers
  LimitCounts excluded{};      // the designs each limit excluded first (never the powers)
  bool stopped = false;        // stopped before the whole space was examined
  double seconds = 0;          // set by the caller that timed the search
};

// Whether a beats b: a volume no larger and a capacity no smaller, one of them strictly; of
// two designs equal in both, the one with the smaller chromosome.
bool dominates(const FrontDesign& a, const FrontDesign& b);

class FrontSearch : public SearchThreads {
 public:
  // Starts the workers at once. The objective of the input is not read.
  FrontSearch(SearchInput input, int threads);
  ~FrontSearch();

  // Waits for the workers and merges their fronts.
  FrontResult result();

 private:
  struct Worker;
  void work(Worker& worker, WalkState& s);
  // The walk rated by ISO 6336 method B.
  void workMethodB(Worker& worker, WalkState& s);

  const SearchInput input_;
  std::vector<std::unique_ptr<Worker>> workers_;
};

// Runs the whole front search on this many threads and returns its result.
FrontResult searchFront(const SearchInput& input, int threads);

// The first point of the front whose capacity reaches power (kW, before Csecu: the capacity
// already holds it), the smallest design that carries it; none when no point does.
const FrontDesign* smallestCarrying(const FrontResult& front, double power);

// File names of the front road.
inline constexpr const char* kFrontCsv = "front.csv";
inline constexpr const char* kFrontText = "front.txt";
inline constexpr const char* kFrontImage = "front.png";
inline constexpr const char* kFrontDrawing = "front.svg";

// front.csv (UTF-8): the header row
//   rang,P (kW),Vol1 (mm3),aw (mm),Z1,Z2,x1,x2,mno (mm),mat,K,b (mm),dw1 (mm),PadmH (kW),PadmF (kW)
// then one row a point, by capacity; whole numbers as integers, the others with ten
// significant digits. A front rated by method B adds the last column "methode" (iso6336).
void writeFrontCsv(std::ostream& out, const FrontResult& front, const SearchInput& input);

// front.txt (UTF-8): the mode, the inputs that shaped the front with their units, the counts,
// the duration and whether it is complete or stopped.
void writeFrontText(std::ostream& out, const FrontResult& front, const SearchInput& input);

// The chart: capacity along x and Vol1 along y on logarithmic scales, the front's staircase,
// the user's Ptrans as a vertical line, the smallest design that carries it circled, and a
// title naming the mode, the materials, the data and the limits. PNG (640 x 480, its bytes)
// and SVG.
std::string frontPng(const FrontResult& front, const SearchInput& input);
void writeFrontSvg(std::ostream& out, const FrontResult& front, const SearchInput& input);

// The four files written together, all or nothing: each is complete before any replaces its
// old file, and on a failure none does and no temporary file stays. Throws
// platform::FileError naming the file that failed.
void writeFrontFiles(const FrontResult& front, const SearchInput& input);

}  // namespace optimiser
