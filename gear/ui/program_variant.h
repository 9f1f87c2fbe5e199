// The calculation variant of the program that runs a road.
#pragma once

#include "gear/calc/calc_variant.h"
#include "toolkit/program_identity.h"

namespace gear {

inline CalcVariant VariantOf(toolkit::Program program) {
  return program == toolkit::Program::Analyser ? CalcVariant::Analyser : CalcVariant::Optimiser;
}

}  // namespace gear
