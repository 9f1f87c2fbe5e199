// Which of the two programs is running, for the few rules that differ between them.
#pragma once

namespace gear {

enum class Variant { Analyser, Optimiser };

}  // namespace gear
