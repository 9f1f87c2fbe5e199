// The text and JSON writers of a pair's results.
#include "gear/ui/result_writers.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "gear/calc/generating_rack.h"
#include "gear/calc/interference.h"
#include "gear/calc/safety_factors.h"
#include "gear/calc/tip_clearance.h"
#include "gear/calc/tip_thickness.h"
#include "gear/calc/undercut_limit.h"
#include "gear/ui/iso6336_json.h"
#include "gear/ui/iso6336_pages.h"
#include "gear/ui/summary_page.h"
#include "platform/cp437.h"
#include "toolkit/program_identity.h"

namespace gear {
namespace {

using Json = nlohmann::ordered_json;

// One field of the record with its unit.
struct UnitField {
  // Serves as the key twice, for the value and for its unit under "unites", so a name has to be
  // unique across all the lists.
  std::string_view name;
  double GearData::*value;
  std::string_view unit;
};

// These keys do not depend on the program: Z2 is present for the optimiser too, although its pages
// drop that line.
constexpr UnitField kInputs[] = {
    {"Z1", &GearData::Z1, ""},        {"Z2", &GearData::Z2, ""},      {"u", &GearData::u, ""},
    {"x1", &GearData::x1, ""},        {"x2", &GearData::x2, ""},      {"mno", &GearData::mno, "mm"},
    {"alpha", &GearData::alpha, "°"}, {"beta", &GearData::beta, "°"}, {"K", &GearData::K, ""},
    {"N1", &GearData::N1, "tr/min"},
};

// Angles keep the unit of the record: alphaw is in degrees, alphawt and betaw are in radians. The
// page converts betaw to degrees, so its figure there differs from the one here.
constexpr UnitField kGeometry[] = {
    {"alphaw", &GearData::alphaw, "°"},  {"alphawt", &GearData::alphawt, "rad"},
    {"mw", &GearData::mw, "mm"},         {"aw", &GearData::aw, "mm"},
    {"dw1", &GearData::dw1, "mm"},       {"dw2", &GearData::dw2, "mm"},
    {"betaw", &GearData::betaw, "rad"},  {"epsalpha", &GearData::epsalpha, ""},
    {"epsbeta", &GearData::epsbeta, ""}, {"epsgamma", &GearData::epsgamma, ""},
    {"gT1", &GearData::gT1, ""},         {"gT2", &GearData::gT2, ""},
    {"b", &GearData::b, "mm"},           {"d1", &GearData::d1, "mm"},
    {"d2", &GearData::d2, "mm"},         {"ra1", &GearData::ra1, "mm"},
    {"ra2", &GearData::ra2, "mm"},
};

// The material indices are given as recorded, without the page's replacement of the pinion's
// index. Q and the two type answers are not double members, so AddSafeties writes them.
constexpr UnitField kPowerData[] = {
    {"indicechlim1", &GearData::indicechlim1, ""},
    {"indicechlim2", &GearData::indicechlim2, ""},
    {"sigHlim1", &GearData::sigHlim1, "daN/mm2"},
    {"sigHlim2", &GearData::sigHlim2, "daN/mm2"},
    {"sigFE1", &GearData::sigFE1, "daN/mm2"},
    {"sigFE2", &GearData::sigFE2, "daN/mm2"},
    {"kHlim1", &GearData::kHlim1, ""},
    {"kHlim2", &GearData::kHlim2, ""},
    {"Ptrans", &GearData::Ptrans, "kW"},
    {"Csecu", &GearData::Csecu, ""},
    {"H", &GearData::H, "h"},
    {"Rtm", &GearData::Rtm, "µm"},
    {"HBroue", &GearData::HBroue, "HB"},
    {"Fiab", &GearData::Fiab, ""},
    {"visc50", &GearData::visc50, "cSt"},
    {"visc40", &GearData::visc40, "cSt"},
};

// Factors have no unit, yet each still gets an entry with an empty string under "unites".
constexpr UnitField kFactors[] = {
    {"Zh", &GearData::Zh, ""},           {"Zpsi", &GearData::Zpsi, ""},
    {"Zbeta", &GearData::Zbeta, ""},     {"Zn1", &GearData::Zn1, ""},
    {"Zn2", &GearData::Zn2, ""},         {"Zl1", &GearData::Zl1, ""},
    {"Zl2", &GearData::Zl2, ""},         {"Zv1", &GearData::Zv1, ""},
    {"Zv2", &GearData::Zv2, ""},         {"Zr1", &GearData::Zr1, ""},
    {"Zr2", &GearData::Zr2, ""},         {"Zw", &GearData::Zw, ""},
    {"Ka", &GearData::Ka, ""},           {"Kv", &GearData::Kv, ""},
    {"Kr", &GearData::Kr, ""},           {"Khb", &GearData::Khb, ""},
    {"Kha", &GearData::Kha, ""},         {"Ypsi", &GearData::Ypsi, ""},
    {"Ybeta", &GearData::Ybeta, ""},     {"Yfa1", &GearData::Yfa1, ""},
    {"Yfa2", &GearData::Yfa2, ""},       {"Ysa1", &GearData::Ysa1, ""},
    {"Ysa2", &GearData::Ysa2, ""},       {"Ynt1", &GearData::Ynt1, ""},
    {"Ynt2", &GearData::Ynt2, ""},       {"Yrrelt", &GearData::Yrrelt, ""},
    {"Yx", &GearData::Yx, ""},           {"Ysrelt1", &GearData::Ysrelt1, ""},
    {"Ysrelt2", &GearData::Ysrelt2, ""},
};

// PadmH and PadmF close the list; the pages use them for their verdicts without printing them.
constexpr UnitField kAdmissible[] = {
    {"FadmH1", &GearData::FadmH1, "N"},   {"FadmH2", &GearData::FadmH2, "N"},
    {"CadmH1", &GearData::CadmH1, "N.m"}, {"CadmH2", &GearData::CadmH2, "N.m"},
    {"PadmH1", &GearData::PadmH1, "kW"},  {"PadmH2", &GearData::PadmH2, "kW"},
    {"FadmF1", &GearData::FadmF1, "N"},   {"FadmF2", &GearData::FadmF2, "N"},
    {"CadmF1", &GearData::CadmF1, "N.m"}, {"CadmF2", &GearData::CadmF2, "N.m"},
    {"PadmF1", &GearData::PadmF1, "kW"},  {"PadmF2", &GearData::PadmF2, "kW"},
    {"PadmH", &GearData::PadmH, "kW"},    {"PadmF", &GearData::PadmF, "kW"},
};

// A value that is not a number (only refused inputs give one) becomes null.
Json Number(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

// Gathers values and units in two ordered objects that Done joins. Keys come out in the order they
// were first added, so the order of the calls is the order of the JSON text.
class JsonBuilder {
 public:
  // A name added again replaces the earlier value and unit but keeps its first place. A value that
  // turns into null keeps its unit.
  void Add(std::string_view name, double value, std::string_view unit) {
    values_[std::string(name)] = Number(value);
    units_[std::string(name)] = unit;
  }
  void Add(std::span<const UnitField> fields, const GearData& g) {
    for (const UnitField& f : fields) Add(f.name, g.*f.value, f.unit);
  }
  // Direct access for entries without a unit, such as verdicts, warnings and nested objects; they
  // get no entry under "unites".
  Json& values() { return values_; }
  // Moves the values out, so it must be the last call on the builder. The units are added here so
  // that they come after all the values.
  Json Done() {
    values_["unites"] = units_;
    return std::move(values_);
  }

 private:
  Json values_ = Json::object();
  Json units_ = Json::object();
};

// Adds values worked out from the record rather than stored in it, with the same calls for both
// result sets.
void AddSummary(JsonBuilder& json, const GearData& g, int resultSet) {
  const GeneratingRack rack = RackOf(g.mno, g.alpha);
  // The record holds tip radii, so they are doubled: ra1 = 25.5 gives da1 = 51.
  json.Add("da1", 2 * g.ra1, "mm");
  json.Add("da2", 2 * g.ra2, "mm");
  json.Add("df1", RootDiameter(rack, g.d1, g.x1), "mm");
  json.Add("df2", RootDiameter(rack, g.d2, g.x2), "mm");
  json.Add("sa1", PinionTipThickness(g), "mm");
  json.Add("sa2", WheelTipThickness(g), "mm");
  // The steel type counts only when the power results are included; for any other result set 0 is
  // passed in its place.
  json.Add("samin", SmallestTipThickness(g.mno, resultSet == 2 ? g.typeacier : 0), "mm");
  json.Add("x1min", PinionUndercutLimit(g), "");
  json.Add("x2min", WheelUndercutLimit(g), "");
  json.Add("c", TipClearance(g), "mm");
  json.Add("cmin", SmallestTipClearance(g.mno), "mm");
  json.values()["interferenceApproche"] = InterferesInApproach(g);
  json.values()["interferenceRetrait"] = InterferesInRecess(g);
}

void AddSafeties(JsonBuilder& json, const GearData& g) {
  json.values()["Q"] = g.Q;
  // The answers are digits: a script reads them as the numbers they are.
  json.values()["typeacier"] = g.typeacier - '0';
  json.values()["typedenture"] = g.typedenture - '0';
  json.Add("SHmin", RequiredPittingSafety(g), "");
  json.Add("SFmin", RequiredBendingSafety(g), "");
  // One row for each safety: the key of the factor, the key of its yes or no, the admissible power
  // it is judged on, and whether the pitting or the bending functions apply.
  struct Safety {
    const char* name;
    const char* verdict;
    double admissible;
    bool pitting;
  };
  const Safety safeties[] = {{"SH1", "SH1suffisante", g.PadmH1, true},
                             {"SH2", "SH2suffisante", g.PadmH2, true},
                             {"SF1", "SF1suffisante", g.PadmF1, false},
                             {"SF2", "SF2suffisante", g.PadmF2, false}};
  for (const Safety& s : safeties) {
    // For the first row this gives "SH1" from PittingSafety with PadmH1, then "SH1suffisante" from
    // PittingSafe with the same power. The factor goes through Add and gets an empty unit; the
    // verdict is a plain boolean.
    json.Add(s.name, s.pitting ? PittingSafety(g, s.admissible) : BendingSafety(g, s.admissible),
             "");
    json.values()[s.verdict] =
        s.pitting ? PittingSafe(g, s.admissible) : BendingSafe(g, s.admissible);
  }
  // The verdicts for the pair as a whole rest on PadmH and PadmF, the same values as the two
  // messages of the admissible page.
  json.values()["puissancePressionSuffisante"] = PittingSafe(g, g.PadmH);
  json.values()["puissanceFlexionSuffisante"] = BendingSafe(g, g.PadmF);
}

}  // namespace

// Each page is asked for as OutputKind::File, so none waits for Enter. The output is not closed
// here: a caller with a file output has to call Close itself. The record may change, since the
// geometry page stores Vol1 for the analyser.
void WriteResultPages(ResultOutput& out, GearData& g, int resultSet,
                      const iso6336::Result* methodB) {
  const toolkit::Program program = toolkit::CurrentProgram();
  ShowInputData(out, OutputKind::File, g, program);
  ShowWorkingGeometry(out, OutputKind::File, g, program);
  // The power pages are written for result set 2 only; the two geometry pages and the summary come
  // in every case.
  if (resultSet == 2) {
    ShowPowerData(out, OutputKind::File, g);
    ShowFactors(out, OutputKind::File, g, program);
    ShowAdmissible(out, OutputKind::File, g);
  }
  ShowSummary(out, OutputKind::File, g, resultSet, methodB);
  // A null methodB leaves out the ISO 6336 pages; it is also handed to the summary as it is.
  if (methodB) ShowIso6336Pages(out, OutputKind::File, g, *methodB);
}

// Draws the pages through a Memory output, so it needs no console and writes no file, and returns
// them in UTF-8.
std::string ResultPagesText(GearData& g, int resultSet, const iso6336::Result* methodB) {
  ResultOutput out = ResultOutput::Memory();
  WriteResultPages(out, g, resultSet, methodB);
  return out.Utf8Text();
}

// Leaves the record unchanged, unlike the page writer. The power data, factors, admissible values
// and safeties are present only for result set 2, so a reader of the JSON must allow for their
// absence.
nlohmann::ordered_json ResultJson(const GearData& g, int resultSet,
                                  const iso6336::Result* methodB) {
  JsonBuilder json;
  json.Add(kInputs, g);
  json.Add(kGeometry, g);
  AddSummary(json, g, resultSet);
  if (resultSet == 2) {
    json.Add(kPowerData, g);
    json.Add(kFactors, g);
    json.Add(kAdmissible, g);
    AddSafeties(json, g);
  }
  // The array is written even when it is empty. The tooth warnings come in code page 437 and are
  // converted, because JSON text has to be UTF-8.
  Json warnings = Json::array();
  for (const std::string& warning : ToothWarnings(g, resultSet))
    warnings.push_back(platform::Utf8FromCp437(warning));
  // Adds one more warning when method B was rated and its result has outside set.
  if (methodB && methodB->outside) warnings.push_back("ISO 6336 B : " + *methodB->outside);
  json.values()["avertissements"] = warnings;
  // The key is left out, not set to null, when there is no method B result.
  if (methodB) json.values()["iso6336"] = Iso6336Json(*methodB);
  return json.Done();
}

}  // namespace gear
