// The translation context: the state of every subsystem for one run, each
// part owned by the struct of its subsystem.
#pragma once

#include "driver/diagnostics.h"
#include "driver/output_file.h"
#include "input/chars.h"
#include "input/definitions.h"
#include "input/include_state.h"
#include "settings.h"
#include "translate/for_loop.h"
#include "translate/output.h"
#include "translate/parser.h"
#include "translate/switch_case.h"

namespace ratfor {

/// Everything one translation reads and writes.
struct Context {
  /// Starts a translation of `main_source`; output and reports go nowhere
  /// until their sinks are set.
  explicit Context(InputStream* main_source, Settings run_settings = {});
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Settings settings;
  Diagnostics diag;
  CharSource chars;
  IncludeState include;
  RunFiles files;  ///< what the run writes, and every file it has read
  DefinitionTable defs;
  MacroState macros;
  Output out;
  ForState fors;
  ParserState parser;
  SwitchState switches;
};

}  // namespace ratfor
