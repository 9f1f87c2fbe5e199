// The ranges of the values that the dialogues of both programs ask and that their data files
// hold: each keeps a value inside the domain where the rating's formulas and charts hold, or
// out of the calculation's way when it has no finite result there; upper bounds where no
// formula sets one keep out values that no gear has, whose digits would push the result
// pages off their lines. Each message names the range (UTF-8).
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "gear/calc/gear_math.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/rating_checks.h"

namespace gear {

// What a value must satisfy, and the French message (UTF-8) shown when it does not.
struct FieldRule {
  bool (*inRange)(double);
  std::string_view message;
  // A count (of teeth) must be whole too; this is said when a value in range is not.
  std::string_view notWhole = {};

  // The message of a value the rule refuses; nothing when it accepts it.
  std::optional<std::string_view> Refusal(double v) const {
    if (!inRange(v)) return message;
    if (!notWhole.empty() && v != std::floor(v)) return notWhole;
    return std::nullopt;
  }
  bool accepts(double v) const { return !Refusal(v); }
};

inline constexpr FieldRule kTeeth{[](double z) { return z >= 1 && z <= 1000; },
                                  "Le nombre de dents doit être entre 1 et 1000",
                                  "Le nombre de dents est un nombre entier"};
// The split curves of the shift proposal start at u = 1, and the analyser expects z2 > z1.
inline constexpr FieldRule kRatio{[](double u) { return u >= 1 && u <= 1000; },
                                  "Le rapport u doit être entre 1 et 1000"};
inline constexpr FieldRule kModule{[](double m) { return m > 0 && m <= 100; },
                                   "Le module doit être positif et au plus 100 mm"};
// The zone factor divides by a fixed 0.94 (the cosine of 20 degrees) and the form-factor
// charts are drawn for the 20 degree basic rack: the usual racks from 14.5 to 30 degrees
// stay near enough to them.
inline constexpr FieldRule kPressureAngle{[](double a) { return a >= 10 && a <= 30; },
                                          "L'angle de pression doit être entre 10 et 30 degrés"};
// The helix factor, the overlap ratio and the contact ratio factor are written for a
// positive helix angle; past 45 degrees no helical pair is cut.
inline constexpr FieldRule kHelixAngle{[](double b) { return b >= 0 && b <= 45; },
                                       "L'angle d'inclinaison doit être entre 0 et 45 degrés"};
// The form-factor charts are drawn from -0.5 to 0.5; past 1 the tooth tip of any usual
// pinion is pointed.
inline constexpr FieldRule kShift{[](double x) { return x >= -0.5 && x <= 1; },
                                  "Le déport doit être entre -0.5 et 1"};
// A face width of zero carries no load.
inline constexpr FieldRule kWidth{[](double k) { return k > 0 && k <= 100; },
                                  "Le coefficient de largeur doit être positif et au plus 100"};
inline constexpr FieldRule kSpeed{
    [](double n) { return n > 0 && n <= 1e6; },
    "La vitesse de rotation doit être positive et au plus 1000000 tr/mn"};

inline constexpr FieldRule kMaterialIndex{IsMaterialIndex,
                                          "Indice de matériau : 0, ou une ligne de 1 à 32"};
// The material-choice mode of the optimiser reads its two rows of the table directly: there
// is no index 0 for typed limits there.
inline constexpr FieldRule kTableRow{
    [](double index) { return index != 0 && IsMaterialIndex(index); },
    "Indice de matériau : une ligne de 1 à 32"};
inline constexpr FieldRule kEnduranceLimit{
    [](double v) { return v > 0 && v <= kMaxEnduranceLimit; },
    "La limite d'endurance doit être positive et au plus 1000 daN/mm2"};
// Zero power or safety makes every verdict pass.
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
// The work hardening line starts at 130 HB; a Brinell test reads no more than 650 HB.
inline constexpr FieldRule kHardness{[](double hb) { return hb >= 130 && hb <= 650; },
                                     "La dureté Brinell doit être entre 130 et 650"};
// The reliability factor is tabled for four settings only; a setting that rounds to one of
// them (0.00996 is 0.01) takes its factor.
inline constexpr FieldRule kReliability{[](double f) {
                                          const double k = RoundHalfAway(f * 10000);
                                          return k == 1 || k == 10 || k == 100 || k == 1000;
                                        },
                                        "La fiabilité doit être 0.0001, 0.001, 0.01 ou 0.1"};
inline constexpr FieldRule kViscosity{[](double v) { return v >= 0 && v <= 10000; },
                                      "La viscosité doit être entre 0 et 10000 cSt"};

// The answers chosen by their number: steel type (through-hardened, case-hardened,
// nitrided), tooth type (without or with adjustment), and the classes of the driving and
// driven machines.
inline constexpr FieldRule kSteelType{[](double t) { return t == 1 || t == 2 || t == 3; },
                                      "Le type d'acier doit être 1, 2 ou 3"};
inline constexpr FieldRule kToothType{[](double t) { return t == 1 || t == 2; },
                                      "Le type de denture doit être 1 ou 2"};
inline constexpr FieldRule kMachineClass{IsMachineClass, "Choix : 1, 2 ou 3"};

// The optimiser's envelope of a design and the weights of its multi-objective score: a
// negative weight would reward the fault it stands for.
inline constexpr FieldRule kEnvelope{[](double v) { return v > 0 && v <= 1e5; },
                                     "La dimension doit être positive et au plus 100000 mm"};
inline constexpr FieldRule kWeight{[](double w) { return w >= 0 && w <= 1e6; },
                                   "Le coefficient de pondération doit être entre 0 et 1000000"};

// The columns of the material tables: pitting strength coefficient, bending strength and
// contact endurance limit, as a typed endurance limit of at most 1000 daN/mm2 gives them,
// and the optimiser's material factor, a divisor of its score.
inline constexpr FieldRule kPittingCoefficient{
    [](double k) { return k > 0 && k <= 1000; },
    "Le coefficient de résistance à la pression doit être positif et au plus 1000"};
inline constexpr FieldRule kBendingStrength{
    [](double s) { return s > 0 && s <= 2.1 * kMaxEnduranceLimit; },
    "La résistance à la rupture doit être positive et au plus 2100 daN/mm2"};
inline constexpr FieldRule kMaterialFactor{
    [](double c) { return c > 0 && c <= 100; },
    "Le facteur de matériau doit être positif et au plus 100"};
inline constexpr FieldRule kApplicationFactor{[](double ka) { return ka > 0; },
                                              "Le facteur d'application Ka doit être positif"};

}  // namespace gear
