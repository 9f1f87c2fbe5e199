// The two pages of the ISO 6336 method B rating (pitting, then tooth-root bending), written
// line by line to the screen or to a text file after the summary page, and the cell of the
// summary page's "ISO 6336 B" column.
#pragma once

#include <string>

#include "gear/calc/gear_data.h"
#include "gear/calc/iso6336_result.h"
#include "gear/ui/result_pages.h"

namespace gear {

// Pitting: speed and load, load factors with Kv's resonance range, the Z factors, and per
// gear the life-dependent factors, sigmaH, sigmaHG and SH, with the verdict against
// SHmin = sqrt(Csecu). The minimum safety factors are read from g.
void ShowIso6336Pitting(ResultOutput& out, OutputKind kind, const GearData& g,
                        const iso6336::Result& r);

// Bending: the load factors of bending, Ybeta, YB, YDT and per gear YF, YS, YNT, YdeltarelT,
// YRrelT, YX, sigmaF, sigmaFG and SF, with the verdict against SFmin = Csecu.
void ShowIso6336Bending(ResultOutput& out, OutputKind kind, const GearData& g,
                        const iso6336::Result& r);

// Both pages; on screen the window is cleared between them.
void ShowIso6336Pages(ResultOutput& out, OutputKind kind, const GearData& g,
                      const iso6336::Result& r);

// The summary's method B cell for a safety factor (code page 437), at most 16 characters:
// the value and "suff." or "insuff." against the minimum; the value and "résonance" in
// Kv's main resonance range, where there is no verdict; "hors domaine" without a value.
std::string Iso6336SafetyCell(const iso6336::Result& r, double safety, double minimum);

}  // namespace gear
