// The translation context: the stages of one translation put together. The
// reading chain's state (input/reading.h) with the writing side's (the output
// line, the open for statements, the parse loop's look-ahead): what the
// statement code works on. The driver gives it its sinks and its reporter.
//
// It sits at the top of the translation layer, above the reading chain and
// the output, below the driver; tests/layers/check_layers.cmake holds the
// order of the layers and checks that no file includes from above its own.
#pragma once

#include "input/reading.h"
#include "translate/fast/renderings.h"
#include "translate/for_loop.h"
#include "translate/output.h"
#include "translate/parser.h"
#include "translate/switch_case.h"

namespace ratfor {

/// The output's side of the include lines the token reader passes through.
class OutputIncludeLines final : public IncludeLines {
 public:
  explicit OutputIncludeLines(Output& out) : out_(out) {}
  void begin_include_line(const char* text) override;
  void add_to_include_line(char c) override;
  void end_include_line() override;

 private:
  Output& out_;
};

/// Everything one translation reads and writes.
struct Context : Reading {
  /// Starts a translation of `main_source`; output and reports go nowhere
  /// until their sinks are set.
  explicit Context(InputStream* main_source, Settings run_settings = {});

  /// Sends the reports of every stage to `r`.
  void report_to(Reporter* r) {
    Reading::report_to(r);
    out.reporter = r;
  }

  Output out;
  ForState fors;
  ParserState parser;
  SwitchState switches;
  fast::Renderings renderings;  ///< the statement copiers' fast path's own state, told of changes to defs

 private:
  OutputIncludeLines passed_{out};
};

}  // namespace ratfor
