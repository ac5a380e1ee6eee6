// Where output lines come from, for line markers.
#include "translate/origin.h"

namespace ratfor {

void take_origin_now(Context& cx) {
  const IncludeState& inc = cx.include;
  int level = inc.include_level < 0 ? 0 : inc.include_level;
  cx.out.origin.name = level == 0 ? cx.settings.source_name : inc.opened_path[level];
  cx.out.origin.line = inc.line_number[level];
}

}  // namespace ratfor
