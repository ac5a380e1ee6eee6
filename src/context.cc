// The translation context: start values of a run.
#include "context.h"

#include <utility>

namespace ratfor {

Context::Context(InputStream* main_source, Settings run_settings) : settings(std::move(run_settings)) {
  diag.include = &include;
  diag.stop_after_bytes = settings.stop_after_bytes;
  diag.settings = &settings;
  chars.diag = &diag;
  chars.fast = settings.fast_paths;
  chars.stream = main_source;
  out.diag = &diag;
  out.line_markers = settings.line_markers;
  include.input_file[0] = main_source;
  include.line_number[0] = 1;
  const char mark[2] = {DEFINE_MARK, 0};
  defs.install_definition("define", mark);
  defs.install_definition("DEFINE", mark);
  for (const Definition& d : settings.definitions) defs.install_definition(d.name.c_str(), d.text.c_str());
}

}  // namespace ratfor
