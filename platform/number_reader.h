// Reads the numbers of a data file one after the other, skipping blanks,
// tabs and line ends; a number missing at the end reads as 0.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_error.h"

namespace platform {

class NumberReader {
 public:
  // file names the file in error messages; content is its text.
  NumberReader(std::string file, std::string content)
      : file_(std::move(file)), content_(std::move(content)) {}

  // Opens a file of the current directory; throws FileError.
  static NumberReader Open(const std::string& name);

  // Next real; text that is not a number throws FileError naming the
  // number's line and position in the file.
  double Real();
  // Next whole number.
  long Integer();
  // True when nothing but blanks and line ends is left to read.
  bool AtEnd() const;
  // The file must hold count numbers: reading past its end before the last of them throws
  // FileError ("fichier incomplet : 4 nombres sur 9"), so a file cut short is refused
  // rather than read with zeros.
  void ExpectCount(int count) { expected_ = count; }
  // Where the number read last stands: its line and its text as written.
  struct Place {
    int line = 0;
    std::string text;
  };
  Place LastPlace() const { return {token_line_, token_}; }
  // The refusal of a number read, for a value out of its range: "ligne 6, valeur
  // 4.5000000000E+01 : <reason>", with ", colonne 2" after the line when column is not 0.
  // reason is UTF-8.
  FileError RefusedValue(const Place& place, std::string_view reason, int column = 0) const;

 private:
  std::string NextToken();
  // "ligne 5, le nombre n° 7": where the number read last stands, for a refusal (UTF-8).
  std::string TokenPlace() const;
  // A number missing at the end: 0, or FileError within the expected count.
  int Missing() const;

  std::string file_;
  std::string content_;
  std::size_t pos_ = 0;
  int line_ = 1;        // line of the text at pos_
  int token_line_ = 0;  // line of the number read last
  std::string token_;   // the number read last, as written
  int count_ = 0;
  int expected_ = 0;
};

// Parses one token of a data file or of a typed line as a real.
// Returns false when the token is not a number.
bool ParseNumberToken(const std::string& token, double& value);

}  // namespace platform
