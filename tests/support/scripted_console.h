// Test fixture: the program console driven by a string of keys, with the
// screen log captured, and helpers to read the screen back as UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/scripted_backend.h"
#include "toolkit/palette.h"
#include "toolkit/program_identity.h"

class ScriptedConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Scr().Reset();
    toolkit::SetProgram(toolkit::Program::Analyser);
    toolkit::LoadPalette();
    Keys("");
  }
  void TearDown() override { platform::Con().SetBackend(nullptr); }

  // Replaces the pending keys.
  void Keys(const std::string& keys) {
    input_ = std::make_unique<std::istringstream>(keys);
    log_.str("");
    platform::Con().SetBackend(std::make_unique<platform::ScriptedBackend>(*input_, log_));
  }

  // Screen row (1-based) as UTF-8, trailing blanks kept.
  static std::string Row(int row) { return platform::Utf8FromCp437(platform::Scr().RowText(row)); }
  // Part of a screen row: columns from..to inclusive, as UTF-8.
  static std::string Cells(int row, int from, int to) {
    return platform::Utf8FromCp437(platform::Scr().RowText(row).substr(from - 1, to - from + 1));
  }
  static std::uint8_t AttrAt(int col, int row) { return platform::Scr().At(col, row).attr; }
  std::string Log() const { return log_.str(); }

 private:
  std::unique_ptr<std::istringstream> input_;
  std::ostringstream log_;
};
