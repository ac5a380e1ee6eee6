// A generator of valid Ratfor programs for the output invariants: random
// nesting of every statement kind, defines and their uses, include files,
// string declarations, long and continued lines, comments and labels. The
// same seed always gives the same program, and every program it makes is
// also a set of Fortran program units that gfortran compiles.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ratfor_test {

/// A generated program: the main source and the files it includes, each
/// named relative to the directory the translation runs in.
struct GeneratedProgram {
  std::string source;
  std::vector<std::pair<std::string, std::string>> files;  ///< name, contents
};

/// Makes the program of `seed`.
GeneratedProgram generate_program(uint64_t seed);

}  // namespace ratfor_test
