// Character source: buffered source streams read as text, and the one
// push-back stack that stands in front of whichever stream is current.
//
// Every reader of source text goes through CharSource::get_char. Its fast
// path is a test of the push-back stack and a pointer step in the stream's
// buffer; refills, carriage returns and end-of-file bytes take the slow path.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "input/lexicon.h"
#include "input/tokens.h"

namespace ratfor {

/// Where the character source reports what goes wrong under it. The
/// translation's diagnostics implement it; the reading chain's own
/// interface (reporter.h) builds on it.
class CharReporter {
 public:
  /// Reports `message` and ends the translation: it does not return.
  [[noreturn]] virtual void fatal_error(const char* message) = 0;
  /// Reports that reading the current stream failed with the errno `error`;
  /// the stream's input ends there, as at its end.
  virtual void read_error(int error) = 0;

 protected:
  ~CharReporter() = default;
};

/// A source file, or a text held in memory, read one byte at a time as a
/// text stream: CR LF reads as LF, a Ctrl-Z (26) or a byte 255 ends it for good,
/// and so does a failed read, which is reported (report_to).
class InputStream {
 public:
  /// Reads `text`, which must outlive the stream (useful for tests).
  explicit InputStream(std::string_view text);
  /// Reads `file`, which the stream closes unless `close_file` is false
  /// (the standard input).
  explicit InputStream(std::FILE* file, bool close_file = true);
  ~InputStream();
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  /// Opens `path` for reading; null when it cannot be opened or is a
  /// directory, with errno saying why.
  static std::unique_ptr<InputStream> open(const char* path);

  /// Makes the stream read as though it ended with a line end when its last
  /// line has none (an include file, whose last line must not run into the
  /// next line of the file that includes it).
  void end_with_line_end() { ends_with_line_end_ = true; }

  /// The next character, 0 to 255, or END_OF_FILE at the end and ever after.
  int get() {
    if (p_ < end_) {
      unsigned char c = *p_;
      if (c != '\r' && c != kCtrlZ && c != kEndByte) {
        ++p_;
        return c;
      }
    }
    return get_slow();
  }

  /// The unread bytes of the buffer: a scanner may take a run of them that
  /// holds none of the bytes text mode changes (CR, 26, 255) and skip past it.
  const unsigned char* pos() const { return p_; }
  /// The end of the unread bytes of the buffer.
  const unsigned char* limit() const { return end_; }
  /// Marks the bytes before `p` as read.
  void skip_to(const unsigned char* p) { p_ = p; }
  /// Marks as read the run of buffered bytes that `table` holds true; the
  /// table must hold none of the bytes that text mode changes.
  void skip_while(const bool (&table)[256]) {
    while (p_ < end_ && table[*p_]) ++p_;
  }
  /// Steps back over the byte just read when it is `c`, so that it is read
  /// again; false when it cannot. Reading `c` pushed back, or reading it again
  /// from the stream, gives the same characters from then on.
  bool unread(char c) {
    if (p_ <= start_ || p_[-1] != static_cast<unsigned char>(c)) return false;
    --p_;
    return true;
  }

  /// Whether the line end that the stream supplies for a last line without
  /// one (end_with_line_end) has been read: a line end the file does not hold.
  bool supplied_line_end() const { return supplied_ != 0; }

  /// The file read; null for a text in memory.
  std::FILE* file() const { return file_; }

  /// Where a failed read of the file is reported (once; the input ends there).
  void report_to(CharReporter* reporter) { reporter_ = reporter; }

  /// Characters taken from the stream so far, a supplied line end included;
  /// it grows whenever a character is read.
  uint64_t consumed() const { return base_ + static_cast<uint64_t>(p_ - start_) + supplied_; }

 private:
  int get_slow();
  bool refill();
  int at_end();

  std::FILE* file_ = nullptr;
  bool close_file_ = false;
  bool failed_ = false;                ///< a read of the file has failed: it reads as ended
  CharReporter* reporter_ = nullptr;
  std::unique_ptr<unsigned char[]> buffer_;
  const unsigned char* start_ = nullptr;
  const unsigned char* p_ = nullptr;
  const unsigned char* end_ = nullptr;
  uint64_t base_ = 0;
  bool at_end_ = false;
  bool ends_with_line_end_ = false;
  unsigned char before_start_ = '\n';  ///< the byte before start_; none counts as a line end
  uint8_t supplied_ = 0;               ///< 1 once a missing last line end has been read
};

/// Blanks and tabs.
inline constexpr lexicon::ByteTable kBlankChars{lexicon::kBlankBytes};

static_assert(lexicon::kPlainBytes ==
                  lexicon::ByteSet::range(0, 256) - lexicon::ByteSet{}.add('\r').add(kCtrlZ).add(kEndByte),
              "InputStream::get tests for the bytes text mode changes one by one");

/// Class of a character: DIGIT for 0-9, LETTER for a-z and A-Z, else its own
/// signed value (so the control bytes 1 and 2 class as LETTER and DIGIT).
/// Two range tests, cheaper in loops than a table; checked against the
/// lexicon's classes below.
constexpr int char_class(int c) {
  signed char s = static_cast<signed char>(c);
  if (s >= '0' && s <= '9') return DIGIT;
  if ((s >= 'a' && s <= 'z') || (s >= 'A' && s <= 'Z')) return LETTER;
  return s;
}
static_assert([] {
  for (int c = 0; c < 256; ++c) {
    const lexicon::Class k = lexicon::class_of(static_cast<unsigned char>(c));
    int want = static_cast<signed char>(c);
    if (k == lexicon::Class::kDigit || k == lexicon::Class::kDigitControl) want = DIGIT;
    if (k == lexicon::Class::kLetter || k == lexicon::Class::kLetterControl) want = LETTER;
    if (char_class(c) != want) return false;
  }
  return true;
}(), "char_class classes every byte as the lexicon does");

/// Characters that go on a word after its first letter: letters and digits by
/// class (the control bytes 1 and 2 among them), underscore, dollar, period.
inline constexpr lexicon::ByteTable kWordChars{lexicon::kWordBytes};

/// The push-back stack in front of the current stream.
///
/// A character pushed back while the stack is empty, when it is the byte the
/// stream has just delivered, is not stored: the stream steps back over it,
/// and the next read takes it from the buffer again. It still counts as
/// pushed back, as one entry beneath the stack: a push on top of it, or a
/// change of stream, first moves it onto the stack (settle_unread), and
/// chars_read does not count it as read. Callers see a plain stack.
struct CharSource {
  static constexpr int kPushbackSize = limits::kPushbackSize;

  char pushback_buffer[kPushbackSize] = {};
  int pushback_top = -1;          ///< index of the last pushed character; -1 when empty
  bool fast = true;               ///< the fast paths are on (Settings::fast_paths)
  bool word_has_upper = true;     ///< the word scanned last holds a letter A-Z
  int word_length = 0;            ///< the bytes of the word scanned last
  InputStream* stream = nullptr;  ///< the stream of the current include level; see switch_stream
  CharReporter* reporter = nullptr;  ///< reports an overfull stack and failed reads; see report_to

  /// Returns the next character (a signed value, END_OF_FILE at the end) and
  /// stores it as one byte at `dest`: pushed-back characters first.
  int get_char(char* dest) {
    if (pushback_top >= 0) {
      char b = pushback_buffer[pushback_top--];
      *dest = b;
      return static_cast<signed char>(b);
    }
    int c = stream->get();
    *dest = static_cast<char>(c);
    return static_cast<signed char>(c);
  }

  /// Pushes the low 8 bits of `c`; a full stack ends the run.
  void push_back_char(int c) {
    if (pushback_top < 0) {  // a byte stepped back over lies beneath an empty stack only
      if (unread_live()) {
        settle_unread();
      } else if (stream->unread(static_cast<char>(c))) {
        unread_in = stream;
        unread_at = stream->consumed() + 1;
        return;
      }
    }
    if (pushback_top >= kPushbackSize - 1) overflow();
    pushback_buffer[++pushback_top] = static_cast<char>(c);
  }

  /// push_back_char of the byte at `q`, the last one a fast path has taken
  /// from the stream's buffer, while nothing is pushed back and no byte
  /// stepped back over before `q` is unread: the stream steps back over it,
  /// as push_back_char would.
  void push_back_taken(const unsigned char* q) {
    assert(pushback_top < 0);
    stream->skip_to(q);
    unread_in = stream;
    unread_at = stream->consumed() + 1;
  }

  /// Nothing is pushed back: the next character comes from the stream's
  /// buffer, where a reader may take it straight.
  bool reads_stream() const { return pushback_top < 0; }
  /// The stream when a fast path may take characters straight from its
  /// buffer: the fast paths are on and nothing is pushed back; else null.
  InputStream* straight() const { return reads_straight() ? stream : nullptr; }
  /// Whether straight() gives the stream.
  bool reads_straight() const { return fast && pushback_top < 0; }

  /// Makes `next` the stream that characters come from after the stack.
  void switch_stream(InputStream* next);

  /// Sends the reports of the stack and of every stream read from now on to `r`.
  void report_to(CharReporter* r) {
    reporter = r;
    if (stream) stream->report_to(r);
  }

  /// Characters taken from all streams so far; one stepped back over is read
  /// and pushed back.
  uint64_t chars_read() const { return other_streams_ + stream->consumed() + (unread_live() ? 1 : 0); }
  /// chars_read() while the byte that push_back_taken has stepped back over
  /// is unread: that byte's offset gives it without asking the stream.
  uint64_t chars_read_taken() const {
    assert(unread_live());
    return other_streams_ + unread_at;
  }

  /// Pushes `s` so that it is read again first character first.
  void push_back_string(const char* s);
  /// push_back_string of the `n` bytes at `s`.
  void push_back_text(const char* s, std::size_t n);

  /// Reads past blanks and tabs and pushes back the first other character.
  void skip_blanks();

 private:
  /// Whether the byte stepped back over is still unread. Its offset, unlike
  /// a place in the buffer, is never met again once it has been read:
  /// reading only moves the offset on.
  bool unread_live() const { return unread_at && stream == unread_in && stream->consumed() + 1 == unread_at; }
  /// Moves the byte stepped back over, still unread, onto the stack.
  void settle_unread();
  [[noreturn]] void overflow();

  uint64_t unread_at = 0;             ///< 1 + the offset of the byte stepped back over; 0 for none
  InputStream* unread_in = nullptr;   ///< the stream it is in
  uint64_t other_streams_ = 0;        ///< characters taken from the streams that are not current
};

}  // namespace ratfor
