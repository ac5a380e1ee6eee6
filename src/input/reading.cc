// The reading chain's state: its start values.
#include "input/reading.h"

#include <utility>

namespace ratfor {

Reading::Reading(InputStream* main_source, Settings run_settings) : settings(std::move(run_settings)) {
  chars.fast = settings.fast_paths;
  chars.stream = main_source;
  chars.report_to(reporter);
  include.input_file[0] = main_source;
  include.line_number[0] = 1;
  origins.markers = settings.line_markers;
  const char mark[2] = {DEFINE_MARK, 0};
  defs.install_definition("define", mark);
  defs.install_definition("DEFINE", mark);
  for (const Definition& d : settings.definitions) defs.install_definition(d.name.c_str(), d.text.c_str());
}

}  // namespace ratfor
