// The output file of a run: a temporary file moved over the output at the
// end, or the output written in place; and file identities.
//
// The standard library can neither create a file only if it is new, nor
// give a file's device and inode, nor clean up on a signal, so this file
// uses the POSIX calls for them.
#include "driver/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ratfor {

namespace {

constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = sizeof kCleanupSignals / sizeof kCleanupSignals[0];
constexpr std::size_t kTempPathSize = 4096;
constexpr int kMaxLinkHops = 40;  // as many as the system follows in a path

// The temporary file of the run, for the signal handler, which can use
// nothing but a path held in static storage. One output at a time has one.
char g_temp_path[kTempPathSize];
struct sigaction g_old_action[kSignalCount];
bool g_handled[kSignalCount];

// A run ended by a signal leaves no temporary file: remove it, then die of
// the signal as the process would have without the handler.
extern "C" void remove_temp_and_die(int sig) {
  if (g_temp_path[0]) ::unlink(g_temp_path);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// Installs the handler for the signals that end a run, leaving alone those
// that the caller chose to ignore (as nohup does with SIGHUP).
void install_handlers() {
  struct sigaction action {};
  action.sa_handler = remove_temp_and_die;
  sigemptyset(&action.sa_mask);
  for (int sig : kCleanupSignals) sigaddset(&action.sa_mask, sig);
  for (int i = 0; i < kSignalCount; ++i) {
    g_handled[i] = false;
    if (::sigaction(kCleanupSignals[i], nullptr, &g_old_action[i]) != 0) continue;
    if (g_old_action[i].sa_handler == SIG_IGN) continue;
    g_handled[i] = ::sigaction(kCleanupSignals[i], &action, nullptr) == 0;
  }
}

void restore_handlers() {
  for (int i = 0; i < kSignalCount; ++i)
    if (g_handled[i]) ::sigaction(kCleanupSignals[i], &g_old_action[i], nullptr);
}

// Holds the cleanup signals back while the temporary file changes hands, so
// that a signal comes either before the move, or after it and the cleanup.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : kCleanupSignals) sigaddset(&held, sig);
    ::sigprocmask(SIG_BLOCK, &held, &old_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t old_;
};

FileId id_of(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

bool contains(const std::vector<FileId>& ids, const FileId& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// True when `st` is the file under the standard input, output or error:
// replaced, it would go on receiving the caller's stream in its old form.
bool is_standard_stream(const struct stat& st) {
  for (int fd = 0; fd <= 2; ++fd) {
    struct stat s;
    if (::fstat(fd, &s) == 0 && id_of(s) == id_of(st)) return true;
  }
  return false;
}

// The file a write to `name` reaches: symbolic links followed to their last
// target, a relative link taken from the directory that holds it.
std::filesystem::path final_target(const char* name) {
  namespace fs = std::filesystem;
  fs::path p = name;
  std::error_code ec;
  for (int hops = 0; hops < kMaxLinkHops && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
    fs::path link = fs::read_symlink(p, ec);
    if (ec) break;
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  return p;
}

// True when a file may be written but not replaced: in a directory with the
// sticky bit (as /tmp), only the owner of the file or of the directory may.
bool may_not_replace(const std::filesystem::path& target, const struct stat& file) {
  std::filesystem::path dir = target.parent_path();
  struct stat st;
  if (::stat(dir.empty() ? "." : dir.c_str(), &st) != 0 || !(st.st_mode & S_ISVTX)) return false;
  uid_t me = ::geteuid();
  return me != 0 && file.st_uid != me && st.st_uid != me;
}

// Creates a new file beside `target`, with the permission bits a new output
// would get; -1 when the directory does not allow it.
int create_temp(const std::filesystem::path& target, std::string* path) {
  const std::string base = target.filename().string().substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = target.parent_path() /
        ("." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp");
    *path = candidate.string();
    if (path->size() >= kTempPathSize) return -1;
    int fd = ::open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::optional<FileId> file_id_of(std::FILE* stream) {
  struct stat st;
  if (!stream || ::fstat(::fileno(stream), &st) != 0 || S_ISCHR(st.st_mode)) return std::nullopt;
  return id_of(st);
}

bool RunFiles::is_written(std::FILE* stream) const {
  std::optional<FileId> id = file_id_of(stream);
  return id && contains(written, *id);
}

void RunFiles::add_read(std::FILE* stream) {
  if (std::optional<FileId> id = file_id_of(stream)) read.push_back(*id);
}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::open(const char* name) {
  struct stat old;
  bool exists = ::stat(name, &old) == 0;
  bool replaceable = exists ? S_ISREG(old.st_mode) && !is_standard_stream(old) : errno == ENOENT;
  int fd = -1;
  if (replaceable) {
    if (exists) {
      // A file the run may not write is refused, as when it is written in place.
      int probe = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (probe < 0) return false;
      ::close(probe);
    }
    std::filesystem::path target = final_target(name);
    SignalsHeld held;  // no signal between the file's creation and its handler
    if (!(exists && may_not_replace(target, old))) fd = create_temp(target, &temp_path_);
    if (fd >= 0) {
      target_ = target.string();
      if (exists) ::fchmod(fd, old.st_mode & 0777);
      std::memcpy(g_temp_path, temp_path_.c_str(), temp_path_.size() + 1);
      install_handlers();
      stream_ = ::fdopen(fd, "wb");
      if (!stream_) {
        ::close(fd);
        discard();
      }
    } else {
      temp_path_.clear();
    }
  }
  if (!stream_) stream_ = std::fopen(name, "wb");
  if (!stream_) return false;
  owned_ = true;
  id_ = file_id_of(stream_);
  return true;
}

void OutputFile::use(std::FILE* stream) {
  stream_ = stream;
  owned_ = false;
  id_ = file_id_of(stream);
}

bool OutputFile::close() {
  if (!stream_) return true;
  bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
  if (owned_ && std::fclose(stream_) != 0) ok = false;
  if (owned_) stream_ = nullptr;
  return ok;
}

bool OutputFile::commit(const std::vector<FileId>& read) {
  if (owned_ && stream_) close();
  if (temp_path_.empty()) return true;
  SignalsHeld held;
  struct stat st;
  bool replaces_read = ::stat(target_.c_str(), &st) == 0 && contains(read, id_of(st));
  bool moved = !replaces_read && ::rename(temp_path_.c_str(), target_.c_str()) == 0;
  if (moved) {
    temp_path_.clear();
    g_temp_path[0] = 0;
    restore_handlers();
  } else {
    discard();
  }
  return moved;
}

void OutputFile::discard() {
  if (owned_ && stream_) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (temp_path_.empty()) return;
  SignalsHeld held;
  ::unlink(temp_path_.c_str());
  temp_path_.clear();
  g_temp_path[0] = 0;
  restore_handlers();
}

}  // namespace ratfor
