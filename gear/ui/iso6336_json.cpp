// The JSON object of a method B rating.
#include "gear/ui/iso6336_json.h"

#include <cmath>

namespace gear {
namespace {

using iso6336::PerGear;
using iso6336::Result;

// A quantity of the pair, or of one gear (index 0 the pinion, 1 the wheel), with its unit.
struct Key {
  const char* name;
  // Null for a per-gear quantity. Exactly one of pair and perGear is set, and Iso6336Json tests
  // this one to choose which to read.
  double Result::*pair;
  PerGear Result::*perGear;
  // Index into the PerGear value; P leaves it at 0, where it is not read.
  int gear;
  const char* unit;
};

constexpr Key P(const char* name, double Result::*value, const char* unit = "") {
  return {name, value, nullptr, 0, unit};
}
// The name and the index are given separately and must agree: "ZL2" goes with 1, since the wheel
// is the second element.
constexpr Key G(const char* name, PerGear Result::*value, int gear, const char* unit = "") {
  return {name, nullptr, value, gear, unit};
}

// Must stay UTF-8, like "√MPa" below: the JSON library by default throws when it serializes a
// string that is not.
constexpr const char* kStiffness = "N/(mm.µm)";

// Row order is the order of the output, because ordered_json keeps insertion order. Names must be
// unique, or a later row would overwrite an earlier value.
constexpr Key kKeys[] = {
    P("Ft", &Result::Ft, "N"),
    P("v", &Result::v, "m/s"),
    P("Kv", &Result::Kv),
    P("KHbeta", &Result::KHbeta),
    P("KFbeta", &Result::KFbeta),
    P("KHalpha", &Result::KHalpha),
    P("KFalpha", &Result::KFalpha),
    P("ZH", &Result::ZH),
    P("ZE", &Result::ZE, "√MPa"),
    P("Zeps", &Result::Zeps),
    P("Zbeta", &Result::Zbeta),
    P("ZB", &Result::ZB),
    P("ZD", &Result::ZD),
    G("ZL1", &Result::ZL, 0),
    G("ZL2", &Result::ZL, 1),
    G("ZV1", &Result::ZV, 0),
    G("ZV2", &Result::ZV, 1),
    G("ZR1", &Result::ZR, 0),
    G("ZR2", &Result::ZR, 1),
    P("ZW", &Result::ZW),
    P("ZX", &Result::ZX),
    G("ZNT1", &Result::ZNT, 0),
    G("ZNT2", &Result::ZNT, 1),
    P("sigmaH0", &Result::sigmaH0, "MPa"),
    G("sigmaH1", &Result::sigmaH, 0, "MPa"),
    G("sigmaH2", &Result::sigmaH, 1, "MPa"),
    G("sigmaHG1", &Result::sigmaHG, 0, "MPa"),
    G("sigmaHG2", &Result::sigmaHG, 1, "MPa"),
    G("SH1", &Result::SH, 0),
    G("SH2", &Result::SH, 1),
    G("YF1", &Result::YF, 0),
    G("YF2", &Result::YF, 1),
    G("YS1", &Result::YS, 0),
    G("YS2", &Result::YS, 1),
    P("Ybeta", &Result::Ybeta),
    P("YB", &Result::YB),
    P("YDT", &Result::YDT),
    G("YNT1", &Result::YNT, 0),
    G("YNT2", &Result::YNT, 1),
    G("YdeltarelT1", &Result::YdeltarelT, 0),
    G("YdeltarelT2", &Result::YdeltarelT, 1),
    G("YRrelT1", &Result::YRrelT, 0),
    G("YRrelT2", &Result::YRrelT, 1),
    G("YX1", &Result::YX, 0),
    G("YX2", &Result::YX, 1),
    G("sigmaF01", &Result::sigmaF0, 0, "MPa"),
    G("sigmaF02", &Result::sigmaF0, 1, "MPa"),
    G("sigmaF1", &Result::sigmaF, 0, "MPa"),
    G("sigmaF2", &Result::sigmaF, 1, "MPa"),
    G("sigmaFG1", &Result::sigmaFG, 0, "MPa"),
    G("sigmaFG2", &Result::sigmaFG, 1, "MPa"),
    G("SF1", &Result::SF, 0),
    G("SF2", &Result::SF, 1),
    G("zn1", &Result::zn, 0),
    G("zn2", &Result::zn, 1),
    P("epsalphan", &Result::epsalphan),
    G("sFn1", &Result::sFn, 0, "mm"),
    G("sFn2", &Result::sFn, 1, "mm"),
    G("rhoF1", &Result::rhoF, 0, "mm"),
    G("rhoF2", &Result::rhoF, 1, "mm"),
    G("hFe1", &Result::hFe, 0, "mm"),
    G("hFe2", &Result::hFe, 1, "mm"),
    G("alphaFen1", &Result::alphaFen, 0, "rad"),
    G("alphaFen2", &Result::alphaFen, 1, "rad"),
    P("cprime", &Result::cprime, kStiffness),
    P("cgammaalpha", &Result::cgammaalpha, kStiffness),
    P("N", &Result::N),
};

}  // namespace

nlohmann::ordered_json Iso6336Json(const Result& r) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  nlohmann::ordered_json units = nlohmann::ordered_json::object();
  for (const Key& k : kKeys) {
    // The parentheses matter, as [] binds tighter than .*; for "sigmaH2" pair is null, so this
    // reads r.sigmaH[1].
    const double v = k.pair ? r.*k.pair : (r.*k.perGear)[k.gear];
    // JSON has no NaN or infinity, so such a value becomes null even in a defined rating, and its
    // key remains. The explicit ordered_json gives both branches a common type, which double and
    // nullptr lack.
    json[k.name] = r.defined && std::isfinite(v) ? nlohmann::ordered_json(v) : nullptr;
    units[k.name] = k.unit;
  }
  json["edition"] = r.edition;
  units["edition"] = "";
  // Assignment copies the object, so this comes after the last unit is filled in.
  json["unites"] = units;
  return json;
}

}  // namespace gear
