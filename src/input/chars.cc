// Character source: buffer refills, text-mode translation and push-back.
#include "input/chars.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>


namespace ratfor {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

InputStream::InputStream(std::string_view text)
    : start_(reinterpret_cast<const unsigned char*>(text.data())),
      p_(start_),
      end_(start_ + text.size()) {}

InputStream::InputStream(std::FILE* file, bool close_file)
    : file_(file), close_file_(close_file), buffer_(new unsigned char[kBufferSize]) {
  start_ = p_ = end_ = buffer_.get();
}

InputStream::~InputStream() {
  if (file_ && close_file_) std::fclose(file_);
}

std::unique_ptr<InputStream> InputStream::open(const char* path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    errno = EISDIR;
    return nullptr;
  }
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return nullptr;
  return std::make_unique<InputStream>(f);
}

bool InputStream::refill() {
  if (!file_ || failed_) return false;
  std::size_t n = std::fread(buffer_.get(), 1, kBufferSize, file_);
  if (n == 0) {
    // A read error ends the input as the end of the file does, but it is
    // reported, once: what was read is translated, and the run fails.
    if (std::ferror(file_)) {
      failed_ = true;
      const int error = errno;
      if (reporter_) reporter_->read_error(error);
    }
    return false;
  }
  if (p_ > start_) before_start_ = p_[-1];
  base_ += static_cast<uint64_t>(p_ - start_);
  start_ = p_ = buffer_.get();
  end_ = start_ + n;
  return true;
}

int InputStream::at_end() {
  // Whatever ends the text, a last line without its line end gets one, read
  // once before the end.
  at_end_ = true;
  unsigned char last = p_ > start_ ? p_[-1] : before_start_;
  if (ends_with_line_end_ && last != '\n') {
    supplied_ = 1;
    return '\n';
  }
  return END_OF_FILE;
}

int InputStream::get_slow() {
  if (at_end_) return END_OF_FILE;
  if (p_ >= end_ && !refill()) return at_end();
  unsigned char c = *p_;
  if (c == kCtrlZ || c == kEndByte) {  // ends the file, whatever follows
    end_ = p_;
    return at_end();
  }
  ++p_;
  if (c != '\r') return c;
  if (p_ >= end_ && !refill()) return '\r';
  if (*p_ == '\n') {
    ++p_;
    return '\n';
  }
  return '\r';
}

void CharSource::push_back_string(const char* s) { push_back_text(s, std::strlen(s)); }

void CharSource::push_back_text(const char* s, std::size_t n) {
  // The last two characters one at a time: the first may step the stream
  // back, and the second then moves that byte onto the stack. The rest go
  // straight on top, as push_back_char would put them, after one test of
  // the room.
  for (int k = 0; k < 2 && n > 0; ++k) push_back_char(s[--n]);
  if (n == 0) return;
  if (n > static_cast<std::size_t>(kPushbackSize - 1 - pushback_top)) {
    while (n > 0) push_back_char(s[--n]);  // fills the stack, then ends the run as it would
    return;
  }
  char* top = pushback_buffer + pushback_top;
  for (std::size_t i = n; i > 0; --i) *++top = s[i - 1];
  pushback_top += static_cast<int>(n);
}

void CharSource::skip_blanks() {
  if (reads_straight()) {
    // Blanks straight from the buffer. Leaving the first other byte there
    // unread is the same as reading it and pushing it back: every caller
    // reads it next.
    stream->skip_while(kBlankChars.table);
    if (stream->pos() < stream->limit()) return;
  }
  char c;
  int k;
  do {
    k = get_char(&c);
  } while (k == ' ' || k == '\t');
  push_back_char(k);
}

void CharSource::settle_unread() {
  unread_at = 0;
  const unsigned char* p = stream->pos();
  stream->skip_to(p + 1);
  pushback_buffer[++pushback_top] = static_cast<char>(*p);
}

void CharSource::switch_stream(InputStream* next) {
  if (unread_live()) settle_unread();
  other_streams_ += stream->consumed();
  other_streams_ -= next->consumed();
  stream = next;
  stream->report_to(reporter);
}

void CharSource::overflow() {
  reporter->fatal_error("too many characters pushed back.");
  std::abort();  // a reporter's fatal_error does not return
}

}  // namespace ratfor
