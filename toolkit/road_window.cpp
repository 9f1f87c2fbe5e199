// The framed window of a road and its dialogue window.
#include "toolkit/road_window.h"

#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "toolkit/frames.h"
#include "toolkit/palette.h"

namespace toolkit {

void OpenRoadWindow(std::string_view title) {
  platform::SetWindow(2, 2, 80, 25);
  OpenTitledScreen(true, platform::Cp437FromUtf8(std::string(title)));
}

void EnterDialogueWindow() {
  platform::SetWindow(4, 4, 78, 23);
  platform::TextColor(kWhite);
}

}  // namespace toolkit
