// Checks of Fortran written with line markers, against the same translation
// without them and against the Ratfor sources the markers name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ratfor_test {

/// What is wrong with `marked`, one message per fault (empty when nothing):
///  - without its markers it is not exactly `plain`;
///  - a marker not of the form `# N "NAME"`, with N from 1 to the line that
///    the end of NAME is read on (one past its last line when it ends with a
///    line end), NAME being `source_name` (whose text is `source`) or a file
///    under `dir`;
///  - the first line not a marker; a marker as the last line, before another
///    marker or before a continuation line; a marker where the compiler
///    already counts the line it names;
///  - when `origins` is set, a line whose Ratfor line does not hold what made
///    it: the keyword of a test (if, while, until, for), of a do, a string or
///    an include, or the first word of a plain statement.
std::vector<std::string> check_line_markers(const std::string& marked, const std::string& plain,
                                            const std::filesystem::path& dir, const std::string& source_name,
                                            const std::string& source, bool origins);

}  // namespace ratfor_test
