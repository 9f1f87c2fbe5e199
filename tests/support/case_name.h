// The test name of a parameterised case: its param's name with every character that is not a
// letter or a digit made an underscore, as GoogleTest requires.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace testing_support {

template <class Info>
std::string CaseName(const Info& info) {
  std::string name = info.param.name;
  std::replace_if(
      name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
}

}  // namespace testing_support
