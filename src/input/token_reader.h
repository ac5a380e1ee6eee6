// Token reader: the tokens that statement code sees. It acts on include
// statements, passes over the end of include files, and remembers the name
// that follows the word function.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "input/chars.h"
#include "input/tokens.h"
#include "translator_limits.h"

namespace ratfor {

struct Context;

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
};

/// Opens `path` as an include file: null when it cannot be opened for reading
/// or is a file the run writes, else the file is recorded as read. Every
/// attempt to open an include file goes through here.
std::unique_ptr<InputStream> open_include_file(Context& cx, const std::string& path);

/// The next token, blanks included, with includes and function names handled.
int read_token(Context& cx, char* buf, int n);

/// read_token once its first expand_token has given `kind`.
int read_token_after(Context& cx, char* buf, int n, int kind);

/// The next token that is not a blank.
int read_nonblank_token(Context& cx, char* buf, int n);

/// Pushes back the token of `kind` and `text` that the reader returned, to be
/// read again. A line end is taken off the line count, as it counts again
/// when it is read again.
void push_back_token(Context& cx, int kind, const char* text);

}  // namespace ratfor
