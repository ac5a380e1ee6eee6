// Files for the tests: reading and writing them whole, fresh scratch
// directories, the end-to-end cases found in a directory, and running the
// translator binary under test (RATFOR_BINARY, which the test build
// defines). Every test that works on real files on disk shares these, so
// that each reads and writes bytes alike (binary, no translation of line
// ends).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ratfor_test {

/// Sets `*text` to the bytes of the file at `path`; false when it cannot be
/// opened.
inline bool read_file(const std::filesystem::path& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *text = s.str();
  return true;
}

/// The bytes of the file at `path`; empty when it cannot be opened.
inline std::string read_file(const std::filesystem::path& path) {
  std::string text;
  read_file(path, &text);
  return text;
}

/// Writes `text` as the whole file at `path`, making its directory first.
inline void write_file(const std::filesystem::path& path, const std::string& text) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

/// A new empty directory for one test: ratfor_NAME_PID in the temporary
/// directory, emptied first if an earlier run left it behind.
inline std::filesystem::path fresh_dir(const std::string& name) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("ratfor_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

/// The name of the test that is running, for fresh_dir.
inline std::string current_test_name() {
  return testing::UnitTest::GetInstance()->current_test_info()->name();
}

/// In a child process: runs the translator binary under test (or the copy
/// of it at `binary`) with `args` after the program name; exits with 127
/// when it cannot be run.
[[noreturn]] inline void exec_translator(const std::vector<std::string>& args, const char* binary = RATFOR_BINARY) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("ratfor"));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(binary, argv.data());
  ::_exit(127);
}

/// The names of the cases in `dir`: each NAME.r there, without its `.r`,
/// sorted.
inline std::vector<std::string> case_names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".r") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

/// A case's name as a test name: every character but letters and digits
/// becomes an underscore.
inline std::string case_test_name(const testing::TestParamInfo<std::string>& info) {
  std::string s = info.param;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s;
}

}  // namespace ratfor_test
