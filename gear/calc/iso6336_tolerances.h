// Deviations of a gear of accuracy grade Q (ISO 1328-1:1995), in µm: single pitch, profile
// form and helix slope, from the grade 5 formulas scaled by the grade.
#pragma once

namespace gear::iso6336 {

// Rounded as the standard tables are: above 10 µm to the micrometre, from 5 to 10 µm to the
// half micrometre, below 5 µm to the tenth.
double RoundedDeviation(double f);

// The geometric mean of the standard's range that holds the value: the range whose upper
// bound is the first one at or above it (the first and last ranges for values beyond them).
double DiameterRangeMean(double d);
double ModuleRangeMean(double mn);
double WidthRangeMean(double b);

// Deviations of a gear of reference diameter d, normal module mn and face width b (mm).
double SinglePitchDeviation(double d, double mn, int Q);  // fpt
double ProfileFormDeviation(double d, double mn, int Q);  // ffalpha
double HelixSlopeDeviation(double d, double b, int Q);    // fHbeta

}  // namespace gear::iso6336
