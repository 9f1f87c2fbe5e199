// The dialogue of iso6336.don.
#include "gear/ui/iso6336_entry.h"

#include "gear/calc/iso6336_file.h"
#include "gear/ui/entry_prompts.h"
#include "platform/console.h"
#include "platform/cp437.h"

namespace gear {

void Iso6336Entry() {
  // Loaded once, before the loop: loading inside it would throw away the values just typed each
  // time confirmation is refused.
  iso6336::Input input = iso6336::LoadInputFile();
  do {
    platform::WriteLine();
    for (const iso6336::InputField& field : iso6336::InputFields())
      AskField(platform::Cp437FromUtf8(field.question), field.width, field.decimals,
               input.*field.value, field.rule);
  } while (!Confirmed());
  // Reached only once the answers are confirmed.
  iso6336::SaveInputFile(input);
}

}  // namespace gear
