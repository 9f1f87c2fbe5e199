// The help pager on arbitrary file bytes: the text taken as UTF-8 or code page 437, the
// line ends mended, and every page shown on the scripted console.
#include "fuzz_support.h"
#include "platform/backend.h"
#include "toolkit/help_menu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnterWorkFolder();
  const std::string bytes(fuzz::Text(data, size));
  const std::string text = toolkit::HelpTextAsCp437(bytes);
  // Every line feed has its carriage return in front of it.
  for (std::size_t i = 0; i < text.size(); ++i)
    FUZZ_CHECK(text[i] != '\n' || (i > 0 && text[i - 1] == '\r'));

  fuzz::WriteFile("help.gen", bytes);
  // One Enter a page is enough: a page holds at least one character of the file.
  fuzz::ScriptedKeys keys(std::string(size + 1, '\r'));
  try {
    toolkit::ShowTextFile("help.gen");
  } catch (const platform::InputEnded&) {
    FUZZ_CHECK(!"the pager asked for more pages than the file has characters");
  }
  return 0;
}
