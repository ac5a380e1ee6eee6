// The Fortran of switch statements compiles under gfortran -Wall with no
// message of its own. The end-to-end cases compile their programs with
// warnings off, as the other statements leave unused labels (every loop
// writes the continue line that break would reach); here the Fortran of
// the switch cases is compiled with -Wall, and the only messages allowed
// are those unused labels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "test_files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCases = RATFOR_CASES_DIR;

// gfortran's messages for the Fortran file `name` of the cases, one a line.
std::string compiler_messages(const std::string& name) {
  const fs::path tmp = ratfor_test::fresh_dir("switch_fortran_" + name);
  const fs::path log = tmp / "gfortran.txt";
  const std::string compile = "cd '" + tmp.string() + "' && gfortran -std=legacy -ffixed-form -Wall -c '" +
                              (kCases / (name + ".f")).string() + "' > '" + log.string() + "' 2>&1";
  EXPECT_EQ(std::system(compile.c_str()), 0) << compile << "\n" << ratfor_test::read_file(log);
  std::string messages = ratfor_test::read_file(log);
  fs::remove_all(tmp);
  return messages;
}

TEST(SwitchFortran, CompilesUnderWallWithNoMessageOfItsOwn) {
  for (const char* name : {"switch_forms", "prog_switch"}) {
    std::istringstream messages(compiler_messages(name));
    std::string line;
    while (std::getline(messages, line)) {
      const bool message = line.find("Warning:") != std::string::npos || line.find("Error:") != std::string::npos;
      if (message) {
        EXPECT_NE(line.find("[-Wunused-label]"), std::string::npos) << name << ": " << line;
      }
    }
  }
}

}  // namespace
