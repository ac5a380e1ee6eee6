// The output file of a run, and the identity of the files a run reads and
// writes.
//
// A named output that is a regular file is written to a new temporary file
// beside it and moved over it when the run ends, so that the old file stays
// whole until then: an include file that is the output is read as it was, a
// run that reads a file it is about to replace keeps that file, and a run
// killed by SIGINT, SIGTERM or SIGHUP leaves the old output and no temporary
// file. Outputs that cannot be replaced that way (a device, a pipe, a file
// in a directory the run cannot write, a file already open as a standard
// stream) are written in place.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "input/reading.h"

namespace ratfor {

/// A file by device and inode: two names of one file have the same identity.
struct FileId {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileId&) const = default;
};

/// The identity of the file under an open stream. None for a character
/// device (a terminal, /dev/null), which never gives back what is written to
/// it, and when the stream has no file.
std::optional<FileId> file_id_of(std::FILE* stream);

/// The files of one run by identity: what the Fortran is written to, and
/// every file the translation has read.
struct RunFiles final : FileRecord {
  std::vector<FileId> written;  ///< never opened for reading
  std::vector<FileId> read;     ///< the source and every include file opened

  /// True when the file under `stream` is one the run writes.
  bool is_written(std::FILE* stream) const;
  /// Records the file under `stream` as read.
  void add_read(std::FILE* stream);
  /// False when the file under `stream` is one the run writes; else records it as read.
  bool admit(std::FILE* stream) override {
    if (is_written(stream)) return false;
    add_read(stream);
    return true;
  }
};

/// Where the Fortran of one run goes.
class OutputFile {
 public:
  OutputFile() = default;
  /// Removes a temporary file that was never moved.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  /// Opens the output named `name`: a temporary file beside the file it
  /// names, or that file itself, emptied. False when neither can be written.
  bool open(const char* name);
  /// Writes to `stream` (the standard output), which is flushed, not closed.
  void use(std::FILE* stream);

  /// The stream the Fortran goes to.
  std::FILE* stream() const { return stream_; }
  /// The identity of what is written, when it could be read back.
  std::optional<FileId> id() const { return id_; }

  /// Flushes and closes the stream; false when a write failed.
  bool close();
  /// Moves the temporary file over the output, unless the file it would
  /// replace is one of `read`; false when the move is refused or fails, and
  /// the temporary file is removed. True at once for an output written in place.
  bool commit(const std::vector<FileId>& read);

 private:
  void discard();

  std::FILE* stream_ = nullptr;
  bool owned_ = false;      // the stream is closed by close()
  std::string temp_path_;   // the temporary file, while it exists
  std::string target_;      // the file it is moved over
  std::optional<FileId> id_;
};

}  // namespace ratfor
