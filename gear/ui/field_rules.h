// The rules of the typed values that the dialogues of both programs ask: each keeps out a
// value for which the calculation has no finite result, and each upper bound one that no
// gear has, whose digits would push the result pages off their lines.
#pragma once

#include <cmath>

#include "gear/calc/gear_math.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/rating_checks.h"
#include "gear/ui/entry_prompts.h"

namespace gear {

inline constexpr FieldRule kTeeth{[](double z) { return z >= 1 && z <= 1000; },
                                  "Le nombre de dents doit être entre 1 et 1000"};
// The split curves of the shift proposal start at u = 1, and the analyser expects z2 > z1.
inline constexpr FieldRule kRatio{[](double u) { return u >= 1 && u <= 1000; },
                                  "Le rapport u doit être entre 1 et 1000"};
inline constexpr FieldRule kModule{[](double m) { return m > 0 && m <= 100; },
                                   "Le module doit être positif et au plus 100 mm"};
inline constexpr FieldRule kPressureAngle{[](double a) { return a > 0 && a < 90; },
                                          "L'angle de pression doit être entre 0 et 90 degrés"};
inline constexpr FieldRule kHelixAngle{[](double b) { return std::abs(b) < 90; },
                                       "L'angle d'inclinaison doit être entre -90 et 90 degrés"};
// A shift above -1 keeps the tip circle above the base circle.
inline constexpr FieldRule kShift{[](double x) { return x > -1 && x <= 10; },
                                  "Le déport doit être supérieur à -1 et au plus 10"};
// A face width of zero carries no load.
inline constexpr FieldRule kWidth{[](double k) { return k > 0 && k <= 100; },
                                  "Le coefficient de largeur doit être positif et au plus 100"};
inline constexpr FieldRule kSpeed{
    [](double n) { return n > 0 && n <= 1e6; },
    "La vitesse de rotation doit être positive et au plus 1000000 tr/mn"};

inline constexpr FieldRule kMaterialIndex{IsMaterialIndex,
                                          "Indice de matériau : 0, ou une ligne de 1 à 32"};
// Zero power or safety makes every verdict pass; the upper bounds keep out values that no
// drive has, whose digits would push the result pages off their lines.
inline constexpr FieldRule kPower{[](double p) { return p > 0 && p <= 1e6; },
                                  "La puissance doit être positive et au plus 1000000 KW"};
inline constexpr FieldRule kSafety{[](double c) { return c > 0 && c <= 100; },
                                   "Le coefficient de sécurité doit être positif et au plus 100"};
inline constexpr FieldRule kLife{[](double h) { return h > 0 && h <= 1e7; },
                                 "La durée de vie doit être positive et au plus 10000000 h"};
inline constexpr FieldRule kRoughness{[](double r) { return r >= 0 && r < kRoughnessLimit; },
                                      "La rugosité doit être entre 0 et 40 (exclu)"};
inline constexpr FieldRule kQuality{[](double q) {
                                      const double grade = RoundHalfAway(q);
                                      return grade >= kBestQuality && grade <= kWorstQuality;
                                    },
                                    "La qualité d'usinage doit être entre 5 et 8"};
inline constexpr FieldRule kHardness{[](double hb) { return hb > 0 && hb <= 1000; },
                                     "La dureté Brinell doit être positive et au plus 1000"};
inline constexpr FieldRule kReliability{[](double f) { return f >= 0 && f <= 1; },
                                        "La fiabilité doit être entre 0 et 1"};
inline constexpr FieldRule kViscosity{[](double v) { return v >= 0 && v <= 10000; },
                                      "La viscosité doit être entre 0 et 10000 cSt"};

}  // namespace gear
