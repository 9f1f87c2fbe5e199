// The inputs of the ISO 6336 method B rating that the gear record does not hold (basic rack,
// tip alteration and relief, elastic constants, gear bodies, and the choices the standard
// leaves open), as iso6336.don keeps them: their names, ranges and dialogue questions.
#pragma once

#include <span>
#include <string_view>

#include "gear/calc/field_rules.h"

namespace gear::iso6336 {

// Values as the file holds them; the defaults are those of an ordinary hobbed steel pair.
struct Input {
  double edition = 2019;  // 2019 or 2006
  // Basic rack of the gears in modules: addendum, dedendum (the hob's addendum) and root
  // fillet radius (the hob's tip radius).
  double haP = 1, hfP = 1.25, rhofP = 0.38;
  double kmn = 0;  // tip alteration, mm, the same on both gears (negative shortens)
  double Ca = 0;   // tip relief, µm
  double KHb = 0;  // face load factor given; 0 computes it
  double E = 206000, nu = 0.3;
  double di1 = 0, di2 = 0;  // bores, mm; 0 for a solid gear
  // Web width over face width and rim thickness over module of the webbed gear (the
  // wheel); 0 for a solid one.
  double bsb = 0, sRmn = 0;
  double sig02 = 600;   // 0.2 % proof stress of through-hardened steel, MPa
  double piqure = 1;    // 1: limited pitting permitted (through-hardened life curve)
  double KHaEcart = 1;  // deviation of KHalpha: 1 base pitch, 2 the larger of pitch and form
  double fZCa = 1;      // tip relief factor of ZB and ZD for helical gears (2019)
  double RzF = 0;       // root roughness, µm; 0 takes the flanks' Rtm
};

// One value of the file: its name (also for --donnee), where it lives, its range and the
// dialogue's question (UTF-8) with the number format of its default.
struct InputField {
  std::string_view name;
  double Input::*value;
  FieldRule rule;
  std::string_view question;
  int width, decimals;
};

// Every value, in the order of the delivered file and of the dialogue.
std::span<const InputField> InputFields();

// The field of that name, or nullptr.
const InputField* FindInputField(std::string_view name);

}  // namespace gear::iso6336
