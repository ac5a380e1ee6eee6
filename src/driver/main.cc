// ratfor SOURCE [OUTPUT]: translates a Ratfor source into fixed-form Fortran.
#include <csignal>
#include <cstdio>

#include "driver/translator.h"

int main(int argc, char** argv) {
#ifdef SIGPIPE
  // A closed pipe is seen as EPIPE, on which the run ends quietly and
  // cleans up, rather than a death in the middle of a write.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  ratfor::Settings settings;
#ifdef RATFOR_FAST_PATHS_OFF
  settings.fast_paths = false;  // built to read every token through the reference chain
#endif
  return ratfor::run_command_line(argc, argv, stdout, stderr, settings);
}
