// The translation context: the stages of one translation joined up.
#include "context.h"

#include <new>
#include <utility>

namespace ratfor {

Context::Context(InputStream* main_source, Settings run_settings)
    : Reading(main_source, std::move(run_settings)) {
  out.reporter = reporter;
  out.line_markers = settings.line_markers;
  // A bounded run counts its output by the KiB, not by the 60 KiB block.
  if (settings.stop_after_bytes) out.flush_sooner(1024);
  out.origin = &origins.origin;
  include_lines = &passed_;
  if (!defs.set_watch(&renderings)) throw std::bad_alloc();
}

void OutputIncludeLines::begin_include_line(const char* text) {
  out_.out_tab();
  out_.out_literal("include");
  out_.out_string(text);
}

void OutputIncludeLines::add_to_include_line(char c) { out_.out_char(c); }

void OutputIncludeLines::end_include_line() { out_.out_line_end(); }

}  // namespace ratfor
