// What a front was computed from, in words (UTF-8): the lines that the chart's title, front.txt
// and the screen share, so that every one of them reads alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "optimiser/design/design_front.h"

namespace optimiser {

// "Mode 2 : Entraxe imposé X1+X2=0 - matériaux 0 à 7 de mat_opt.don"
std::string frontModeLine(const SearchInput& input);
// "u = 2.5  α = 20°  β = 15°  N1 = 1500 tr/min  Csecu = 1.5"
std::string frontDataLine(const SearchInput& input);
// "b ≤ 60 mm  dw1 ≤ 120 mm  ..."
std::string frontLimitsLine(const SearchInput& input);

// The three lines above and the user's Ptrans, with the rest of the power data, for front.txt;
// then, for a front rated by method B, the rating and the values of iso6336.don.
std::vector<std::string> frontFacts(const SearchInput& input);

// "complète" or "arrêtée par Echap à 42.7 %".
std::string frontStatus(const FrontResult& front, std::uint64_t total);

}  // namespace optimiser
