// iso6336.don: the inputs of the ISO 6336 method B rating, one value a line after its name.
#include "gear/calc/iso6336_file.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/number_reader.h"
#include "platform/text_file.h"

namespace gear::iso6336 {
namespace {

// Only builds the error; each caller has to throw it. The messages are written in UTF-8 and turned
// into code page 437 here.
platform::FileError Refused(const std::string& reason) {
  return platform::FileError(kInputFile, platform::Cp437FromUtf8(reason));
}

// The shortest text that reads back as the same value, so that a value saved is never refused
// when read again: 1.25, 206000, 0.49999999999999.
std::string Exact(double v) {
  // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
  // no terminating zero, hence the string built from the two ends.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

// The words of one line, blanks and tabs apart.
std::vector<std::string> Words(const std::string& line) {
  // A carriage return counts as a blank here, so DOS line ends do not stick to the value.
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

Input LoadInputFile() {
  const std::string text = platform::ReadTextFile(kInputFile);
  const auto fields = InputFields();
  Input input;
  // The line each field was read from, by its place in InputFields. Lines count from 1, so 0 means
  // not yet seen; this serves both the duplicate and the missing-name tests.
  std::vector<int> lineOf(fields.size(), 0);
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines are skipped, so that messages give the line as an editor shows
    // it.
    ++number;
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    const std::string where = "ligne " + std::to_string(number);
    if (words.size() != 2) throw Refused(where + " : un nom et sa valeur par ligne (« hfP 1.25 »)");
    double value = 0;
    if (!platform::ParseNumberToken(words[1], value))
      throw Refused(where + " (\"" + words[1].substr(0, 20) + "\") n'est pas un nombre");
    const InputField* field = FindInputField(words[0]);
    if (!field) throw Refused(where + " : nom inconnu « " + words[0].substr(0, 20) + " »");
    // The subtraction is valid only while FindInputField returns a pointer into the same array
    // that InputFields spans.
    const auto index = static_cast<std::size_t>(field - fields.data());
    if (lineOf[index] != 0)
      throw Refused(where + " : " + words[0] + " déjà donné ligne " +
                    std::to_string(lineOf[index]));
    // Checked before the value is stored. As input is local, a throw anywhere leaves the caller
    // with no half-read record.
    if (!field->rule.accepts(value))
      throw Refused(where + ", valeur " + words[1].substr(0, 20) + " : " +
                    std::string(field->rule.message));
    lineOf[index] = number;
    input.*field->value = value;
  }
  int given = 0;
  for (int line : lineOf) given += line != 0 ? 1 : 0;
  // Names the first missing field in the order of InputFields, whatever the order of the file.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (lineOf[i] == 0)
      throw Refused("fichier incomplet : " + std::to_string(given) + " valeurs sur " +
                    std::to_string(fields.size()) + ", " + std::string(fields[i].name) + " manque");
  }
  return input;
}

std::string InputFileText(const Input& input) {
  std::string text;
  for (const InputField& field : InputFields()) {
    std::string name(field.name);
    // Pads the name to ten columns, "hfP" getting seven blanks. A name of ten characters or more
    // would lose its tail or run into the value, and LoadInputFile could not read the line back.
    name.resize(10, ' ');
    text += name + Exact(input.*field.value) + "\r\n";
  }
  return text;
}

void SaveInputFile(const Input& input) {
  platform::WriteTextFile(kInputFile, InputFileText(input));
}

}  // namespace gear::iso6336
