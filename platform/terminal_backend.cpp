// Terminal backend: ncursesw set-up, drawing of the screen model, keys,
// and giving the terminal back on every way out, signals included.
#define NCURSES_WIDECHAR 1
#include "platform/terminal_backend.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "platform/braille_render.h"
#include "platform/cp437.h"
#include "platform/sixel_output.h"

namespace platform {
namespace {

constexpr auto kRenderInterval = std::chrono::milliseconds(33);  // about 30 screens a second
constexpr int kEscapeDelayMs = 25;
// A terminal that has not answered the device attributes query by then is taken not to
// draw sixel graphics.
constexpr int kAttributesWaitMs = 300;

// What a signal handler needs to give the terminal back without curses,
// which is not safe inside a handler: the terminal's own reset strings,
// gathered beforehand, and the modes the shell had.
struct Restore {
  char sequence[512];
  std::size_t length = 0;
  termios modes;
  bool have_modes = false;
};
Restore g_restore;
bool g_in_use = false;  // one terminal backend at a time

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction g_previous_quit[std::size(kQuitSignals)];
struct sigaction g_previous_crash[std::size(kCrashSignals)];

void RestoreFromHandler() {
  const char* p = g_restore.sequence;
  std::size_t left = g_restore.length;
  while (left > 0) {
    ssize_t n = write(STDOUT_FILENO, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (g_restore.have_modes) tcsetattr(STDIN_FILENO, TCSANOW, &g_restore.modes);
}

void OnQuitSignal(int sig) {
  RestoreFromHandler();
  _exit(128 + sig);
}

// Installed with SA_RESETHAND and SA_NODEFER: raising the signal again
// ends the program with the default action (core dump and all).
void OnCrashSignal(int sig) {
  RestoreFromHandler();
  raise(sig);
}

void AppendRestore(std::string_view text) {
  std::size_t room = sizeof g_restore.sequence - g_restore.length;
  std::size_t n = std::min(room, text.size());
  std::memcpy(g_restore.sequence + g_restore.length, text.data(), n);
  g_restore.length += n;
}

// Padding ($<5>) is for tputs only and is left out.
void AppendCapability(const char* cap) {
  if (cap == nullptr || cap == reinterpret_cast<const char*>(-1)) return;
  std::string_view text(cap);
  for (std::size_t pad; (pad = text.find("$<")) != std::string_view::npos;) {
    AppendRestore(text.substr(0, pad));
    std::size_t close = text.find('>', pad);
    text.remove_prefix(close == std::string_view::npos ? text.size() : close + 1);
  }
  AppendRestore(text);
}

// What endwin sends, in the terminal's own strings: original colours,
// plain text, cursor to the bottom line (where the shell goes on when
// there is no alternate screen), visible cursor, keypad off, main screen.
// Signals are held meanwhile so that no handler sees half a sequence.
void PrepareRestore(int rows) {
  sigset_t all, previous;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &previous);
  g_restore.length = 0;
  AppendCapability(tigetstr("op"));
  AppendCapability(tigetstr("sgr0"));
  const char* cup = tigetstr("cup");
  if (cup != nullptr && cup != reinterpret_cast<const char*>(-1))
    AppendCapability(tiparm(cup, rows - 1, 0));
  for (const char* name : {"cnorm", "rmkx", "rmcup"}) AppendCapability(tigetstr(name));
  if (g_restore.length == 0) AppendRestore("\033[?1049l\033[0m\033[?25h");
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Sends the Primary Device Attributes query and reads the answer, ESC [ ? ... c, straight
// from the terminal; curses, in raw mode, leaves it alone.
bool TerminalDrawsSixel() {
  WriteAll(kDeviceAttributesQuery);
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kAttributesWaitMs);
  std::string answer;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd entry{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&entry, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char c;
    if (read(STDIN_FILENO, &c, 1) != 1) break;
    answer += c;
    if (c == 'c' && answer.find("\033[?") != std::string::npos) break;
  }
  return AnswerMeansSixel(answer);
}

// Taken before newterm: curses puts its own SIGINT and SIGTERM handlers
// in, and those must not outlive the curses screen.
void SaveHandlers() {
  for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
    sigaction(kQuitSignals[i], nullptr, &g_previous_quit[i]);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
    sigaction(kCrashSignals[i], nullptr, &g_previous_crash[i]);
}

void InstallHandlers() {
  struct sigaction action {};
  sigfillset(&action.sa_mask);
  action.sa_handler = OnQuitSignal;
  for (int sig : kQuitSignals) sigaction(sig, &action, nullptr);
  action.sa_handler = OnCrashSignal;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int sig : kCrashSignals) sigaction(sig, &action, nullptr);
}

void RemoveHandlers() {
  for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
    sigaction(kQuitSignals[i], &g_previous_quit[i], nullptr);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
    sigaction(kCrashSignals[i], &g_previous_crash[i], nullptr);
}

// The glyphs need a UTF-8 locale; numbers are still written and read
// with a decimal point whatever the user's language.
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_ALL, "C.UTF-8");
  std::setlocale(LC_NUMERIC, "C");
}

void DefinePairs(Palette palette) {
  for (short pair = 1; pair < PairsNeeded(palette); ++pair) {
    PairColours colours = ColoursOfPair(palette, pair);
    init_pair(pair, colours.foreground, colours.background);
  }
}

}  // namespace

TerminalBackend::TerminalBackend() {
  if (g_in_use) throw std::logic_error("a terminal backend is already in use");
  UseUtf8Locale();
  CheckTerminal();
  g_restore.have_modes = tcgetattr(STDIN_FILENO, &g_restore.modes) == 0;
  SaveHandlers();
  terminal_ = newterm(nullptr, stdout, stdin);
  if (terminal_ == nullptr) throw TerminalUnusable("le terminal ne peut pas être initialisé");
  g_in_use = true;
  set_term(terminal_);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  DefineKeySequences();
  intrflush(stdscr, FALSE);
  set_escdelay(kEscapeDelayMs);
  // COLORS and COLOR_PAIRS are known once start_color has run.
  if (has_colors()) start_color();
  palette_ = ChoosePalette(has_colors(), COLORS, COLOR_PAIRS);
  DefinePairs(palette_);
  PrepareRestore(LINES);
  InstallHandlers();
}

TerminalBackend::~TerminalBackend() { Shutdown(); }

void TerminalBackend::Shutdown() {
  if (terminal_ == nullptr) return;
  endwin();
  RemoveHandlers();
  delscreen(terminal_);
  terminal_ = nullptr;
  g_in_use = false;
}

bool TerminalBackend::TooSmall() const { return COLS < Screen::kCols || LINES < Screen::kRows; }

void TerminalBackend::Render(const Screen& screen) {
  if (terminal_ == nullptr) return;
  shown_ = &screen;
  last_render_ = Clock::now();
  if (TooSmall()) {
    if (redraw_) DrawTooSmall();
    redraw_ = false;
    return;
  }
  if (graphics_ != nullptr) {
    if (redraw_) DrawGraphics();
    redraw_ = false;
    return;
  }
  const bool cells_changed = redraw_ || screen.Version() != drawn_version_;
  const bool cursor_moved = screen.CursorCol() != drawn_col_ || screen.CursorRow() != drawn_row_;
  if (!cells_changed && !cursor_moved) return;
  if (redraw_) {
    erase();
    curs_set(1);
  }
  if (cells_changed) DrawCells(screen);
  move(screen.CursorRow() - 1, screen.CursorCol() - 1);
  refresh();
  redraw_ = false;
  drawn_version_ = screen.Version();
  drawn_col_ = screen.CursorCol();
  drawn_row_ = screen.CursorRow();
}

void TerminalBackend::RenderIfDue() {
  if (shown_ != nullptr && Clock::now() - last_render_ >= kRenderInterval) Render(*shown_);
}

void TerminalBackend::DrawCells(const Screen& screen) {
  cchar_t line[Screen::kCols];
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      const Cell& cell = screen.At(col, row);
      CellLook look = LookOfAttr(cell.attr, palette_);
      attr_t video =
          (look.bold ? A_BOLD : 0) | (look.blink ? A_BLINK : 0) | (look.reverse ? A_REVERSE : 0);
      const wchar_t glyph[2] = {cell.ch == 0 ? L' ' : static_cast<wchar_t>(Cp437ToUnicode(cell.ch)),
                                L'\0'};
      setcchar(&line[col - 1], glyph, video, look.pair, nullptr);
    }
    mvadd_wchnstr(row - 1, 0, line, Screen::kCols);
  }
}

void TerminalBackend::DrawTooSmall() {
  erase();
  curs_set(0);
  std::vector<std::wstring> lines = WrapText(TooSmallMessage(COLS, LINES), COLS);
  int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  for (int i = 0; i < static_cast<int>(lines.size()) && top + i < LINES; ++i) {
    int left = std::max(0, (COLS - static_cast<int>(lines[i].size())) / 2);
    mvaddnwstr(top + i, left, lines[i].c_str(), COLS - left);
  }
  refresh();
}

void TerminalBackend::DrawGraphics() {
  erase();
  curs_set(0);
  clearok(curscr, TRUE);
  if (*sixel_) {
    DrawSixel();
  } else {
    DrawBraille();
  }
}

void TerminalBackend::DrawBraille() {
  const BrailleImage image = RenderBraille(*graphics_, COLS, LINES);
  for (int row = 0; row < image.rows; ++row) {
    for (int col = 0; col < image.cols; ++col) {
      const BrailleCell& cell = image.At(col, row);
      if (cell.glyph == U' ') continue;
      const CellLook look = LookOfAttr(cell.colour, palette_);
      const wchar_t glyph[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
      cchar_t drawn;
      setcchar(&drawn, glyph, look.bold ? A_BOLD : 0, look.pair, nullptr);
      mvadd_wch(row, col, &drawn);
    }
  }
  refresh();
}

// The blank screen first, through curses; then the image from the top left corner,
// written past curses, which will clear it away when the text screen comes back.
void TerminalBackend::DrawSixel() {
  refresh();
  std::fflush(stdout);
  WriteAll("\033[H");
  WriteAll(SixelImage(*graphics_));
}

Key TerminalBackend::ShowGraphics(const GraphicsScreen& picture, const Screen& screen) {
  if (!sixel_) sixel_ = TerminalDrawsSixel();
  graphics_ = &picture;
  redraw_ = true;
  // The text screen comes back however the wait ends.
  struct TextAgain {
    TerminalBackend& backend;
    ~TextAgain() {
      backend.graphics_ = nullptr;
      backend.redraw_ = true;
      if (backend.terminal_ != nullptr) clearok(curscr, TRUE);
    }
  };
  Key key;
  {
    TextAgain again{*this};
    key = NextKey(screen);
  }
  Render(screen);
  return key;
}

void TerminalBackend::BeginWait(const Screen& screen) { Render(screen); }

void TerminalBackend::Changed(const Screen& screen) {
  shown_ = &screen;
  RenderIfDue();
}

void TerminalBackend::Delay(const Screen& screen, int milliseconds) {
  Render(screen);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::optional<Key> TerminalBackend::Take(int status, std::uint32_t value) {
  TerminalInput input = DecodeTerminalInput(status == KEY_CODE_YES, value);
  switch (input.kind) {
    case TerminalInput::Kind::kQuit:
      throw Interrupted();
    case TerminalInput::Kind::kResize:
      PrepareRestore(LINES);
      redraw_ = true;
      if (shown_ != nullptr) Render(*shown_);
      return std::nullopt;
    case TerminalInput::Kind::kIgnored:
      return std::nullopt;
    case TerminalInput::Kind::kKey:
      break;
  }
  // Keys typed while the notice is shown are dropped: the program
  // would act on a screen the user cannot see.
  if (TooSmall()) return std::nullopt;
  return input.key;
}

Key TerminalBackend::NextKey(const Screen& screen) {
  Render(screen);
  while (pending_.empty()) {
    if (terminal_ == nullptr) throw InputEnded();
    wint_t value = 0;
    errno = 0;
    int status = get_wch(&value);
    if (status == ERR) {
      if (errno == EINTR) continue;
      throw InputEnded();
    }
    if (std::optional<Key> key = Take(status, value)) pending_.push_back(*key);
  }
  Key key = pending_.front();
  pending_.pop_front();
  return key;
}

// A program busy computing polls here; the throttled render shows what
// it wrote last even when it writes nothing more for a while.
bool TerminalBackend::KeyWaiting() {
  if (terminal_ == nullptr) return !pending_.empty();
  RenderIfDue();
  nodelay(stdscr, TRUE);
  while (pending_.empty()) {
    wint_t value = 0;
    int status = get_wch(&value);
    if (status == ERR) break;
    if (std::optional<Key> key = Take(status, value)) pending_.push_back(*key);
  }
  nodelay(stdscr, FALSE);
  return !pending_.empty();
}

std::wstring TooSmallMessage(int cols, int rows) {
  return L"Agrandissez la fenêtre du terminal à au moins 80 colonnes sur 25 lignes "
         L"(actuellement " +
         std::to_wstring(cols) + L" × " + std::to_wstring(rows) + L").";
}

std::vector<std::wstring> WrapText(std::wstring_view text, int width) {
  const std::size_t max = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::wstring> lines;
  std::wstring line;
  auto flush = [&] {
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(L' ', pos);
    if (end == std::wstring_view::npos) end = text.size();
    std::wstring_view word = text.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > max) flush();
    if (!line.empty()) line += L' ';
    while (line.size() + word.size() > max) {
      std::size_t take = max - line.size();
      line += word.substr(0, take);
      word.remove_prefix(take);
      flush();
    }
    line += word;
  }
  flush();
  return lines;
}

}  // namespace platform
