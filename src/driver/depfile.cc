// Dependency rules in the form make and the build generators read.
#include "driver/depfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "driver/diagnostics.h"

namespace ratfor {

// Builds the text of a make rule and writes it to a file. dependency_rule passes each target and
// file name through make_escape, and write_dependency_file stores the finished text. make_escape
// counts the backslashes just copied, because only a run directly before a blank, tab or hash is
// doubled: one backslash and a blank become three backslashes and a blank.
std::string make_escape(const std::string& name) {
  std::string out;
  std::size_t backslashes = 0;  // the run of backslashes just copied
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == '#') {
      out.append(backslashes, '\\');  // each one that precedes the escape is doubled
      out += '\\';
    } else if (c == '$') {
      out += '$';
    }
    out += c;
    backslashes = c == '\\' ? backslashes + 1 : 0;
  }
  return out;
}

std::string dependency_rule(const std::vector<std::string>& targets, const std::string& source,
                            const std::vector<std::string>& includes, bool phony_includes) {
  std::string rule;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (i > 0) rule += ' ';
    rule += make_escape(targets[i]);
  }
  rule += ':';
  std::vector<std::string> files;  // the prerequisites, each once
  if (!source.empty()) files.push_back(source);
  std::vector<std::string> phony;
  for (const std::string& path : includes) {
    // The search covers the source as well, so a source that includes itself is neither listed
    // twice nor given an empty rule.
    if (std::find(files.begin(), files.end(), path) != files.end()) continue;
    files.push_back(path);
    phony.push_back(path);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    rule += i == 0 ? " " : " \\\n  ";
    rule += make_escape(files[i]);
  }
  rule += '\n';
  if (phony_includes)
    for (const std::string& path : phony) rule += "\n" + make_escape(path) + ":\n";
  return rule;
}

std::string write_dependency_file(const std::string& path, const std::string& rule,
                                  const std::vector<std::string>& keep, bool gnu) {
  for (const std::string& file : keep) {
    std::error_code ec;
    // With an error code this yields false when path does not exist yet, so a new file passes; an
    // existing one is caught under another spelling or link too.
    if (std::filesystem::equivalent(path, file, ec))
      return file_failure(gnu, path, "cannot create", "it is a file that the translation reads or writes");
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return file_failure(gnu, path, "cannot create", std::strerror(errno));
  bool failed = false;
  int error = 0;  // the reason of the first step that failed
  // Keeps errno of the first failure only; the later steps still run, so the stream is closed in
  // each case.
  auto step = [&](bool ok) {
    if (!ok && !failed) error = errno;
    failed = failed || !ok;
  };
  step(std::fwrite(rule.data(), 1, rule.size(), f) == rule.size());
  step(std::fflush(f) == 0);
  step(std::fclose(f) == 0);
  if (failed) return file_failure(gnu, path, "write error", std::strerror(error));
  return "";
}

}  // namespace ratfor
