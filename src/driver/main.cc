// ratfor SOURCE [OUTPUT]: translates a Ratfor source into fixed-form Fortran.
#include <cstdio>

#include "driver/translator.h"

int main(int argc, char** argv) { return ratfor::run_command_line(argc, argv, stdout, stderr); }
