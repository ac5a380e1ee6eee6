// Dependency rules: the make rule that says which files a translation read,
// so that a build translates again when the source or any include file
// changes.
#pragma once

#include <string>
#include <vector>

namespace ratfor {

/// `name` as make reads it in a rule: blanks and '#' escaped with a
/// backslash (backslashes before them doubled), '$' written as "$$".
std::string make_escape(const std::string& name);

/// The rule `TARGET...: SOURCE INCLUDE...`, one prerequisite a line, each
/// file once in the order given; `source` empty leaves it out (the standard
/// input). With `phony_includes`, an empty rule follows for each include
/// file, so that a build goes on when one of them has been deleted.
std::string dependency_rule(const std::vector<std::string>& targets, const std::string& source,
                            const std::vector<std::string>& includes, bool phony_includes);

/// Writes `rule` to the file `path`, unless `path` is one of `keep` (the
/// files the run read or wrote, which it would destroy). Returns the message
/// of the failure (see file_failure), or an empty text when the rule is
/// written.
std::string write_dependency_file(const std::string& path, const std::string& rule,
                                  const std::vector<std::string>& keep, bool gnu);

}  // namespace ratfor
