// Frames, boxes, centred texts, titled screens and the program banner.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace toolkit {

int WindowWidth();
int WindowHeight();
void RepeatChar(int count, std::uint8_t c);
void VerticalRun(int count, std::uint8_t c);
int CentreColumn(int length);
// Text in code page 437, cut to 75 characters.
void WriteCentred(int row, std::string_view text);
void DrawFrame();
void DrawBox(int x, int y, int width, int height);
void OpenTitledScreen(bool framed, std::string_view title);
void DrawBanner(int y);
// Writes code page 437 text at a window position.
void WriteAt(int x, int y, std::string_view text);

}  // namespace toolkit
