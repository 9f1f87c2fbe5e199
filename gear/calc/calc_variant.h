// Which of the two programs' calculations runs: they differ in how the wheel's teeth are
// given, in two factor formulas and in the layout of two data files.
#pragma once

namespace gear {

enum class CalcVariant { Analyser, Optimiser };

}  // namespace gear
