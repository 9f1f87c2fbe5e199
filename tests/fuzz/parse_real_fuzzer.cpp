// Typed numbers: the decimal reader, the note on what follows a number, and the entry
// with a default, which shows every accepted number again as the next default.
#include <cmath>

#include "fuzz_support.h"
#include "platform/backend.h"
#include "toolkit/dialogue_exit.h"
#include "toolkit/numeric_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const toolkit::ParsedReal parsed = toolkit::ParseReal(text);
  FUZZ_CHECK(parsed.end <= text.size());
  FUZZ_CHECK(parsed.empty == (parsed.end == 0));
  FUZZ_CHECK(!std::isnan(parsed.number));
  (void)toolkit::NumberReadNote(text);

  // The same bytes typed at the prompts, line after line, until the keys run out; Escape
  // leaves a prompt and the next one is asked.
  fuzz::ScriptedKeys keys(std::string(text) + "\r");
  double value = 1;
  try {
    for (;;) {
      try {
        toolkit::AskReal("x = ", 10, 4, value);
        FUZZ_CHECK(std::isfinite(value));
        (void)toolkit::ReadNumberLine();
      } catch (const toolkit::DialogueLeft&) {
      }
    }
  } catch (const platform::InputEnded&) {
  }
  return 0;
}
