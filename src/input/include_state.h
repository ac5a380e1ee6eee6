// The include state: the stack of open source files, each with its line
// count, and the names that the token reader keeps (the open include files,
// the name after the word function). The token reader owns it; reports and
// line markers read it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input/chars.h"
#include "input/tokens.h"
#include "translator_limits.h"

namespace ratfor {

/// The stack of open source files and the names of the open include files.
struct IncludeState {
  static constexpr int kMaxLevel = limits::kMaxIncludeLevel;       ///< deepest include level; 7 files in all
  static constexpr int kNamesSize = 352;     ///< bytes of the name stack

  int include_level = 0;                     ///< 0 the main source; -1 after its end
  InputStream* input_file[kMaxLevel + 1] = {};
  std::unique_ptr<InputStream> owned[kMaxLevel + 1];  ///< the include files' streams
  int64_t line_number[kMaxLevel + 1] = {};
  /// For line markers: what the line count leaves out of the file's own lines
  /// (line ends joined inside strings or read in a definition) less what it
  /// counts that the file does not hold (line ends of replacement texts and of
  /// cut strings, and those the push-back stack carries into an include
  /// file), so that the two together give the line in the file.
  int64_t uncounted_lines[kMaxLevel + 1] = {};
  /// For line markers: replacement texts with line ends lie on the push-back
  /// stack above this index, and no file character has been read since they
  /// were pushed (the character source's chars_read() was `replacement_read_at`).
  bool replacement_pending = false;
  int replacement_base = -1;
  uint64_t replacement_read_at = 0;
  bool name_recorded[kMaxLevel + 1] = {};    ///< the level's name is on the name stack
  char file_names[kNamesSize] = {};
  int file_names_length = 0;
  char function_name[kNameSize] = {};        ///< the word after the last word function
  std::string opened_path[kMaxLevel + 1];    ///< the path each include level was opened by
  std::vector<std::string> opened_includes;  ///< every include file opened, by path, in order (repeats kept)
  /// Each level's file as its place in opened_includes plus 1; 0 for the main source.
  std::size_t opened_number[kMaxLevel + 1] = {};

  /// The level whose line is the current one: include_level, or 0 (the main
  /// source) once the input has ended.
  int current_level() const { return include_level < 0 ? 0 : include_level; }
  /// The path the current level's file was opened by; `source_name` for the
  /// main source.
  const std::string& current_path(const std::string& source_name) const {
    const int level = current_level();
    return level > 0 ? opened_path[level] : source_name;
  }
};

}  // namespace ratfor
