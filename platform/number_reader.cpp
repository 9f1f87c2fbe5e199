// The ordinary number reader of data files.
#include "platform/number_reader.h"

#include <cmath>
#include <cstdlib>

#include "platform/cp437.h"
#include "platform/file_error.h"
#include "platform/text_file.h"

namespace platform {

// Holds the whole text in memory and cuts it into blank-separated tokens, converting each one only
// when asked. Real and Integer both start with NextToken, which advances pos_ and records the
// token's line, text and rank for later messages. An empty token means the end of the text and is
// handed to Missing, which decides between 0 and a refusal.
NumberReader NumberReader::Open(const std::string& name) {
  return NumberReader(name, ReadTextFile(name));
}

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

}  // namespace

bool NumberReader::AtEnd() const {
  for (std::size_t i = pos_; i < content_.size(); ++i)
    if (!Blank(content_[i])) return false;
  return true;
}

int NumberReader::Missing() const {
  // NextToken has already counted the read that failed, hence count_ - 1. With 9 expected and 4
  // present, the fifth read makes count_ 5 and reports 4 out of 9; the tenth read of a full file
  // returns 0. With expected_ left at 0, a missing number always reads as 0.
  if (count_ <= expected_)
    throw FileError(file_, Cp437FromUtf8("fichier incomplet : " + std::to_string(count_ - 1) +
                                         " nombres sur " + std::to_string(expected_)));
  return 0;
}

std::string NumberReader::NextToken() {
  while (pos_ < content_.size() && Blank(content_[pos_])) {
    if (content_[pos_] == '\n') ++line_;
    ++pos_;
  }
  std::size_t start = pos_;
  while (pos_ < content_.size() && !Blank(content_[pos_])) ++pos_;
  ++count_;
  // A token holds no line end, so line_ is still the line it starts on.
  token_line_ = line_;
  token_ = content_.substr(start, pos_ - start);
  return token_;
}

FileError NumberReader::RefusedValue(const Place& place, std::string_view reason,
                                     int column) const {
  std::string where = "ligne " + std::to_string(place.line);
  if (column != 0) where += ", colonne " + std::to_string(column);
  return FileError(file_, Cp437FromUtf8(where + ", valeur " + place.text.substr(0, 20) + " : " +
                                        std::string(reason)));
}

std::string NumberReader::TokenPlace() const {
  return "ligne " + std::to_string(token_line_) + ", le nombre n° " + std::to_string(count_);
}

bool ParseNumberToken(const std::string& token, double& value) {
  // The character filter turns away forms strtod would accept, such as "inf", "nan" and "0x1F".
  if (token.empty() || token.find_first_not_of("0123456789+-.eE") != std::string::npos)
    return false;
  char* end = nullptr;
  value = std::strtod(token.c_str(), &end);
  // The whole token must be consumed: "1-2" stops after the 1 and is refused. "1E999" overflows to
  // infinity and is refused too.
  return end == token.c_str() + token.size() && std::isfinite(value);
}

double NumberReader::Real() {
  std::string token = NextToken();
  if (token.empty()) return Missing();
  double value;
  if (!ParseNumberToken(token, value))
    throw FileError(file_, Cp437FromUtf8(TokenPlace() + " (\"" + token.substr(0, 20) +
                                         "\") n'est pas un nombre"));
  return value;
}

long NumberReader::Integer() {
  std::string token = NextToken();
  if (token.empty()) return Missing();
  // At most nine characters, sign included, so the value fits even a 32-bit long and strtol cannot
  // overflow. "4.0" is refused for its point.
  if (token.find_first_not_of("+-0123456789") == std::string::npos && token.size() < 10) {
    char* end = nullptr;
    long value = std::strtol(token.c_str(), &end, 10);
    if (end == token.c_str() + token.size()) return value;
  }
  throw FileError(file_, Cp437FromUtf8(TokenPlace() + " (\"" + token.substr(0, 20) +
                                       "\") n'est pas un entier"));
}

}  // namespace platform
