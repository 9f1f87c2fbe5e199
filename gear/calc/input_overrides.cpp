// Inputs given by name for one run from the command line.
#include "gear/calc/input_overrides.h"

#include <algorithm>

#include "gear/calc/field_rules.h"
#include "gear/calc/gear_tables.h"
#include "gear/calc/pui_file.h"
#include "platform/number_reader.h"

namespace gear {
namespace {

// A name of the record with its field (nullptr: not a real field of the record, such as Q,
// the choices and the typed limits, which are applied otherwise) and its range rule.
struct NamedField {
  std::string_view name;
  double GearData::*real;
  const FieldRule* rule;
};

// Each name in the three hand-written lists below needs a row here, since RuleOf finds its range
// rule through it. The same row tells ApplyTo whether to write the value: a nullptr field is
// skipped there, apart from Q.
constexpr NamedField kNamedFields[] = {
    {"Z1", &GearData::Z1, &kTeeth},
    {"Z2", &GearData::Z2, &kTeeth},
    {"u", &GearData::u, &kRatio},
    {"x1", &GearData::x1, &kShift},
    {"x2", &GearData::x2, &kShift},
    {"mno", &GearData::mno, &kModule},
    {"alpha", &GearData::alpha, &kPressureAngle},
    {"beta", &GearData::beta, &kHelixAngle},
    {"K", &GearData::K, &kWidth},
    {"N1", &GearData::N1, &kSpeed},
    {"indicechlim1", &GearData::indicechlim1, &kMaterialIndex},
    {"indicechlim2", &GearData::indicechlim2, &kMaterialIndex},
    {"sigHlim1", nullptr, &kEnduranceLimit},
    {"sigFlim1", nullptr, &kEnduranceLimit},
    {"sigHlim2", nullptr, &kEnduranceLimit},
    {"sigFlim2", nullptr, &kEnduranceLimit},
    {"Ptrans", &GearData::Ptrans, &kPower},
    {"Csecu", &GearData::Csecu, &kSafety},
    {"H", &GearData::H, &kLife},
    {"Rtm", &GearData::Rtm, &kRoughness},
    {"HBroue", &GearData::HBroue, &kHardness},
    {"Fiab", &GearData::Fiab, &kReliability},
    {"Q", nullptr, &kQuality},
    {"visc50", &GearData::visc50, &kViscosity},
    {"visc40", &GearData::visc40, &kViscosity},
    {"bmax", &GearData::bmax, &kEnvelope},
    {"d1max", &GearData::d1max, &kEnvelope},
    {"typeacier", nullptr, &kSteelType},
    {"typedenture", nullptr, &kToothType},
    {"menante", nullptr, &kMachineClass},
    {"menee", nullptr, &kMachineClass},
};

const NamedField* FindField(std::string_view name) {
  for (const NamedField& field : kNamedFields)
    if (field.name == name) return &field;
  return nullptr;
}

// The range rule of a record's name or of a name of iso6336.don.
const FieldRule& RuleOf(std::string_view name) {
  // The name has to be in one of the two tables: the iso6336.don lookup gives nullptr for any
  // other, and its result is dereferenced untested. Add meets this by checking the accepted names
  // first.
  if (const NamedField* field = FindField(name)) return *field->rule;
  return iso6336::FindInputField(name)->rule;
}

std::string NameList(std::span<const std::string_view> names) {
  std::string list;
  for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

}  // namespace

const std::vector<std::string_view> kGeometryNames = {"Z1",    "Z2",   "x1", "x2", "mno",
                                                      "alpha", "beta", "K",  "N1"};
// Holds the nine geometry names as well, so one run can replace both the geometry and the load.
const std::vector<std::string_view> kPowerNames = {
    "Z1",           "Z2",       "x1",       "x2",       "mno",
    "alpha",        "beta",     "K",        "N1",       "indicechlim1",
    "indicechlim2", "sigHlim1", "sigFlim1", "sigHlim2", "sigFlim2",
    "Ptrans",       "Csecu",    "H",        "Rtm",      "HBroue",
    "Fiab",         "Q",        "visc50",   "visc40",   "typeacier",
    "typedenture",  "menante",  "menee"};
// Tooth counts, shifts, module and K are not accepted here; u, bmax and d1max are. The typed
// endurance limits are not accepted either.
const std::vector<std::string_view> kOptimiserNames = {
    "indicechlim1", "indicechlim2", "bmax",        "d1max",   "Ptrans", "Csecu", "u", "alpha",
    "beta",         "N1",           "H",           "Rtm",     "HBroue", "Fiab",  "Q", "visc50",
    "visc40",       "typeacier",    "typedenture", "menante", "menee"};

// Built from InputFields at program start, so a field added there becomes an accepted name with no
// second list to edit. The views refer to the names those fields hold, which have to outlive this
// vector.
const std::vector<std::string_view> kIso6336Names = [] {
  std::vector<std::string_view> names;
  for (const iso6336::InputField& field : iso6336::InputFields()) names.push_back(field.name);
  return names;
}();

// Each refusal returns before values_ is touched, so a bad assignment leaves an earlier value of
// the same name in force. "Ptrans=15" splits into the name Ptrans and the text 15, which is
// parsed, checked against its rule and then stored.
std::optional<std::string> InputOverrides::Add(std::string_view assignment,
                                               std::span<const std::string_view> accepted) {
  const std::string quoted = "--donnee " + std::string(assignment);
  // The first '=' splits; a later one stays in the value text and is left to the number parser.
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) return quoted + " : la forme attendue est NOM=VALEUR";
  const std::string_view name = assignment.substr(0, equals);
  const std::string text(assignment.substr(equals + 1));
  if (std::find(accepted.begin(), accepted.end(), name) == accepted.end())
    return quoted + " : nom inconnu « " + std::string(name) +
           " » ; noms admis : " + NameList(accepted);
  double value = 0;
  if (!platform::ParseNumberToken(text, value))
    return quoted + " : la valeur « " + text + " » n'est pas un nombre";
  if (const auto refusal = RuleOf(name).Refusal(value))
    return quoted + " : valeur " + text + " : " + std::string(*refusal);
  // Dropping the earlier entry keeps at most one per name, which Value relies on when it returns
  // the first match: H=100 then H=200 leaves 200 alone.
  std::erase_if(values_, [&](const auto& v) { return v.first == name; });
  values_.emplace_back(std::string(name), value);
  return std::nullopt;
}

bool InputOverrides::Has(std::string_view name) const { return Value(name).has_value(); }

// An empty result means the name was not given, which a caller can tell from a given 0.
std::optional<double> InputOverrides::Value(std::string_view name) const {
  for (const auto& [given, value] : values_)
    if (given == name) return value;
  return std::nullopt;
}

void InputOverrides::ApplyTo(GearData& g) const {
  for (const auto& [name, value] : values_) {
    // FindField gives nullptr for a name that only iso6336.don has, and such a value is passed
    // over.
    const NamedField* field = FindField(name);
    if (field && field->real)
      g.*field->real = value;
    else if (name == "Q")
      g.Q = QualityGrade(value);
  }
}

void InputOverrides::ApplyTo(iso6336::Input& input) const {
  // Names of the gear record that are not in iso6336.don are passed over. Inputs not named keep
  // the value they had, so the file has to be loaded before this call.
  for (const auto& [name, value] : values_)
    if (const iso6336::InputField* field = iso6336::FindInputField(name))
      input.*field->value = value;
}

// Reads g.visc50, so the file values and ApplyTo have to be in g beforehand. With visc50 = 150 a
// given visc40 is wiped; with visc50 = 0 it stays, and CaseOf then passes it on as nu40.
void InputOverrides::ApplyAnswers(GearData& g) const {
  // The dialogue asks visc40 only when visc50 is 0, and keeps 0 for it otherwise.
  if (g.visc50 != 0) g.visc40 = 0;
  const auto answer = [this](std::string_view name) {
    return static_cast<int>(Value(name).value_or(1));
  };
  // The choice number becomes its digit character, 3 giving '3', which works for one-digit
  // choices. SteelOf and CaseOf compare with these characters.
  g.typeacier = static_cast<char>('0' + answer("typeacier"));
  g.typedenture = static_cast<char>('0' + answer("typedenture"));
  // Ka is overwritten even when neither machine is given, from choices 1 and 1.
  g.Ka = ApplicationFactor(answer("menante"), answer("menee"));
}

}  // namespace gear
