// Checks of fixed-form Fortran text as the translator writes it: columns,
// continuation lines and statement labels.
#pragma once

#include <string>
#include <vector>

namespace ratfor_test {

/// What is wrong with `fortran`, one message per fault (empty when nothing):
///  - a line longer than 72 columns or shorter than 7, or text after the last line end;
///  - columns 1-5 not a label's digits followed by blanks, column 6 neither
///    blank nor '*', a continuation line with a label or with nothing to continue;
///  - within a program unit (ended by the statement "end"), a label defined
///    twice, or a label that a goto or a do names defined not exactly once;
///  - a generated label (23000 and above) defined twice anywhere.
std::vector<std::string> check_fortran(const std::string& fortran);

}  // namespace ratfor_test
