// The help menu, its pager for text files and the show-again loop.
#pragma once

#include <string>

namespace toolkit {

// Shows a text file in the active window, 19 lines a screen.
// How the pager waits between pages: for Enter, or, in a dialogue, for Enter with Escape
// leaving the dialogue (toolkit::DialogueLeft).
enum class PageWait { Enter, EnterOrEscape };
void ShowTextFile(const std::string& name, PageWait wait = PageWait::Enter);
// Shows one help file, then asks whether to show it again. Escape at any page's pause or at
// the question leaves it (toolkit::DialogueLeft).
void HelpLoop(const std::string& name);
// The "AIDE" menu; returns when "Quitter" is chosen.
void HelpMenu();

// A help file's bytes as code page 437: a file in UTF-8 (valid and not
// plain ASCII) is decoded, any other file is taken as it is.
std::string HelpTextAsCp437(const std::string& bytes);
// The box-drawing character shown for a character of a help file.
unsigned char TranslateHelpChar(unsigned char c);

}  // namespace toolkit
