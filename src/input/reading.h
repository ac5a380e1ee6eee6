// The reading chain's state for one translation: the choices of the run it
// reads, where it reports, and the owner struct of each of its stages (the
// character source, the include state, the definition table, the expansion
// guard, the origins of output lines). The chain's operations take it; the
// context of a whole translation (context.h) is built on it, and what the
// chain needs of the stages above it, it reaches through the interfaces here.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "input/chars.h"
#include "input/definitions.h"
#include "input/include_state.h"
#include "input/reporter.h"
#include "settings.h"

namespace ratfor {

/// A line of Ratfor source: the file's name as it was opened, and the line.
struct LineOrigin {
  std::string name;
  int64_t line = 0;
};

/// Where output lines come from, kept up while the run writes line markers
/// (origin.h).
struct LineOrigins {
  bool markers = false;    ///< the run writes line markers; nothing else here is kept up without
  LineOrigin origin;       ///< where the lines written from now on come from
  bool kept = false;       ///< the statements that complete the pending line keep its origin
  LineOrigin statement;    ///< the origin kept while a passed-through include writes its line
};

/// What the run knows of the files it reads and writes, asked before an
/// include file is read.
class FileRecord {
 public:
  /// False when `file` is one the run writes; else true, and it is recorded as read.
  virtual bool admit(std::FILE* file) = 0;

 protected:
  ~FileRecord() = default;
};

/// Where the token reader writes an include statement that it passes
/// through to the Fortran: one line, begun, added to and ended.
class IncludeLines {
 public:
  /// Begins the line with the word include and `text`, what followed it.
  virtual void begin_include_line(const char* text) = 0;
  /// Appends `c` to the line.
  virtual void add_to_include_line(char c) = 0;
  /// Ends the line.
  virtual void end_include_line() = 0;

 protected:
  ~IncludeLines() = default;
};

/// Include lines that go nowhere: a passed-through include is dropped.
class NoIncludeLines final : public IncludeLines {
 public:
  void begin_include_line(const char*) override {}
  void add_to_include_line(char) override {}
  void end_include_line() override {}
};

/// Everything the reading chain reads and writes.
struct Reading {
  /// Starts reading `main_source`; reports go nowhere until report_to.
  explicit Reading(InputStream* main_source, Settings run_settings = {});
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  /// Sends the reports of the chain to `r`.
  void report_to(Reporter* r) {
    reporter = r;
    chars.report_to(r);
  }

 private:
  NoReporter quiet_;        // the reporter until report_to
  NoIncludeLines dropped_;  // the include lines until the output's are given

 public:
  Settings settings;
  Reporter* reporter = &quiet_;
  CharSource chars;
  IncludeState include;
  DefinitionTable defs;
  MacroState macros;
  LineOrigins origins;
  IncludeLines* include_lines = &dropped_;  ///< where an include passed through is written
  FileRecord* files = nullptr;              ///< null: every include file that opens is read
};

}  // namespace ratfor
