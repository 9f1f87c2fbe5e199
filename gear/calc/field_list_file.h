// Data files that hold a list of fields of the gear record, one number after the other:
// geo.don, pui.don and the optimiser's pui2.don and pui3.don.
#pragma once

#include <span>
#include <string>

#include "gear/calc/gear_data.h"

namespace gear {

struct FieldRule;

// One number of such a file: a real field in the exponent notation of width 17, or the
// machining grade Q as a bare whole number; most end their line, a few run on.
struct FileField {
  double GearData::*real = nullptr;  // nullptr: the field is Q
  const FieldRule* rule = nullptr;   // the range of the value, as typed
  bool ends_line = true;
};

// Reads the fields in order with the ordinary number reader (Q is read as a real, then
// QualityGrade). A file with fewer numbers than fields, one cut short, is refused, and so is
// a value out of its field's range ("ligne 6, valeur 4.5000000000E+01 : L'angle de pression
// doit être entre 10 et 30 degrés"). Throws platform::FileError.
void LoadFieldList(const std::string& file, std::span<const FileField> fields, GearData& g);

// Writes the fields in order, DOS line ends. Throws platform::FileError.
void SaveFieldList(const std::string& file, std::span<const FileField> fields, const GearData& g);

}  // namespace gear
