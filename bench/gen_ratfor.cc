// gen_ratfor: writes a large, valid Ratfor source for the benchmark.
//
//   gen_ratfor [--mode mixed|control|defines|nested] [--seed N] --size BYTES
//              [--out FILE]
//
// The source is a run of subprograms (subroutine, integer function ... end)
// with declarations, string declarations, defines and their uses, quoted
// strings, comments, continuation lines, statement labels, and nested if/else,
// while, for, repeat/until, do, break/next and return. The same seed and size
// give the same bytes on every machine: the generator has its own random
// numbers and never asks the standard library's distributions.
//
// Every source must translate with no diagnostic, so the generator keeps to
// the translator's limits: generated labels run 23000 to 99999 in one run (the
// label budget below), at most 99 statements are open at once, the increments
// of open for statements share 200 bytes, a define text holds at most 199
// characters, a token at most 130, and a user label never looks like a
// generated one (five digits beginning with 23).
//
// Modes:
//   mixed    ordinary code; compound statements at their natural density until
//            the label budget is spent (about the first 10 MiB), then plain
//            statements only, as a very large single source must be.
//   control  control-heavy: compound statements as dense as the budget allows,
//            spread evenly over the whole size (meant for files of 5 MiB).
//   defines  thousands of defines, and statements whose words are mostly
//            defined names.
//   nested   statements nested close to the limit of 99 open statements.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "translator_limits.h"

namespace {

enum class Mode { kMixed, kControl, kDefines, kNested };

/// splitmix64: small, fast, and the same everywhere.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  /// A number in [0, n).
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  /// A number in [lo, hi].
  int range(int lo, int hi) { return lo + below(hi - lo + 1); }
  /// True with probability percent / 100.
  bool chance(int percent) { return below(100) < percent; }
  template <typename T>
  const T& pick(const std::vector<T>& v) { return v[below(static_cast<int>(v.size()))]; }

 private:
  uint64_t state_;
};

namespace limits = ratfor::limits;

// Generated labels 23000..99999, less a margin for the last subprogram.
constexpr int kLabelBudget = limits::kLastLabel - limits::kFirstLabel + 1 - 400;
// Open statements (stack entries 1..99), less room for a closing if.
constexpr int kMaxEntries = limits::kStatementEntries - 4;
// Bytes of increment text the open for statements may take (200 in all).
constexpr int kForBytes = limits::kForIncrementBytes - 10;
// Defined names of a source outside the defines mode.
constexpr size_t kMaxNames = 150;

const std::vector<std::string> kVars = {
    "i", "j", "k", "n", "m", "x", "y", "z", "t", "ch", "sum", "total", "count",
    "len", "pos", "val", "tmp", "res", "idx", "lo", "hi", "mid", "flag", "state",
    "nchar", "nline", "ncol", "width", "limit", "base", "step", "kount", "jp",
    "ip", "last", "first", "ptr", "top", "depth", "level", "size", "code"};
const std::vector<std::string> kArrays = {"a", "b", "buf", "line", "stack",
                                          "table", "work", "str", "val2", "outb"};
const std::vector<std::string> kLoopVars = {"i", "j", "k", "l", "ii", "jj", "kk", "np"};
const std::vector<std::string> kWords = {
    "the", "value", "of", "line", "is", "too", "long", "end", "file", "error",
    "count", "total", "input", "output", "buffer", "token", "name", "table",
    "found", "missing", "done", "ready", "next", "state", "start", "stop", "ok",
    "result", "size", "number", "character", "string", "field", "record"};
const std::vector<std::string> kDefineStems = {
    "MAX", "MIN", "BUF", "LINE", "SIZE", "TOK", "CHAR", "STATE", "TAB", "NAME",
    "LEN", "DEPTH", "ERR", "FLAG", "CODE", "BASE", "LIMIT", "COL", "ROW", "REC"};
const std::vector<std::string> kExternals = {"getc", "putc", "index", "length",
                                             "equal", "ctoi", "itoc", "type"};

class Generator {
 public:
  Generator(Mode mode, uint64_t seed, uint64_t target, std::FILE* out)
      : mode_(mode), rng_(seed), target_(target), out_(out) {
    buf_.reserve(kChunk + 4096);
  }

  /// Writes the whole source; false when a write failed.
  bool run() {
    header();
    int unit = 0;
    while (written() < target_) subprogram(unit++);
    flush();
    return ok_;
  }

  int labels_used() const { return labels_used_; }
  int deepest() const { return deepest_; }

 private:
  static constexpr size_t kChunk = 1 << 20;

  // ---- output -------------------------------------------------------------

  uint64_t written() const { return flushed_ + buf_.size(); }
  void put(std::string_view s) { buf_.append(s); }
  void put(char c) { buf_.push_back(c); }
  void flush() {
    if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), out_) != buf_.size()) ok_ = false;
    flushed_ += buf_.size();
    line_start_ -= static_cast<int64_t>(buf_.size());
    buf_.clear();
  }
  /// Ends a source line; flushes between lines only.
  void nl() {
    put('\n');
    line_start_ = static_cast<int64_t>(buf_.size());
    if (buf_.size() >= kChunk) flush();
  }
  int column() const { return static_cast<int>(static_cast<int64_t>(buf_.size()) - line_start_); }
  void indent(int level) {
    int n = 6 + 3 * std::min(level, 16);
    buf_.append(static_cast<size_t>(n), ' ');
  }
  bool full() const { return written() >= target_; }

  // ---- budget -------------------------------------------------------------

  /// May a compound statement that takes `cost` labels open now?
  bool can_open(int cost) {
    if (labels_used_ + cost > kLabelBudget) return false;
    if (mode_ == Mode::kControl || mode_ == Mode::kNested) {
      // Spread the budget evenly over the whole size.
      double allowed = kLabelBudget * (static_cast<double>(written()) / static_cast<double>(target_));
      if (labels_used_ + cost > allowed + 200) return false;
    }
    return true;
  }
  void spend(int cost) { labels_used_ += cost; }

  // ---- words --------------------------------------------------------------

  std::string var() {
    if (mode_ == Mode::kDefines && !var_aliases_.empty() && rng_.chance(85)) return rng_.pick(var_aliases_);
    return rng_.pick(kVars);
  }
  std::string array() {
    if (mode_ == Mode::kDefines && !array_aliases_.empty() && rng_.chance(85)) return rng_.pick(array_aliases_);
    return rng_.pick(kArrays);
  }
  std::string external() {
    if (mode_ == Mode::kDefines && !func_aliases_.empty() && rng_.chance(85)) return rng_.pick(func_aliases_);
    return rng_.pick(kExternals);
  }
  std::string constant() {
    if (!consts_.empty() && rng_.chance(mode_ == Mode::kDefines ? 80 : 30)) return rng_.pick(consts_);
    switch (rng_.below(8)) {
      case 0: return "16%" + hex(rng_.range(1, 4095));
      case 1: return "8%" + std::to_string(rng_.range(1, 777) % 8 + 10 * rng_.range(0, 7));
      case 2: return std::to_string(rng_.range(0, 9)) + "." + std::to_string(rng_.range(0, 99));
      default: return std::to_string(rng_.range(0, 1000));
    }
  }
  static std::string hex(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%x", v);
    return b;
  }
  std::string words(int lo, int hi) {
    std::string s;
    int n = rng_.range(lo, hi);
    for (int i = 0; i < n; ++i) {
      if (i) s += ' ';
      s += rng_.pick(kWords);
    }
    return s;
  }
  std::string quoted() {
    std::string body = words(1, 6);
    if (rng_.chance(10)) body += ": ";
    if (rng_.chance(5)) body += " #" + std::to_string(rng_.below(100));
    if (rng_.chance(25)) return "\"" + body + "\"";
    if (rng_.chance(10)) return "'" + body + "''s'";
    return "'" + body + "'";
  }

  // ---- expressions --------------------------------------------------------

  /// Emits an operator; sometimes the statement goes on on the next line.
  void op(std::string_view o, int level, bool joins) {
    put(o);
    if (joins && column() > 40 && rng_.chance(12)) {
      nl();
      indent(level);
      put("   ");
    }
  }
  void operand(int level, int depth) {
    int r = rng_.below(100);
    if (r < 35) {
      put(var());
    } else if (r < 55) {
      put(constant());
    } else if (r < 72) {
      put(array());
      put('(');
      expr(level, depth + 1, 1);
      put(')');
    } else if (r < 82 && depth < 3) {
      put(external());
      put('(');
      int n = rng_.range(1, 3);
      for (int i = 0; i < n; ++i) {
        if (i) op(", ", level, true);
        expr(level, depth + 1, 1);
      }
      put(')');
    } else if (depth < 3) {
      put('(');
      expr(level, depth + 1, 2);
      put(')');
    } else {
      put(var());
    }
  }
  void expr(int level, int depth, int max_terms) {
    int n = rng_.range(1, depth == 0 ? max_terms + 2 : max_terms);
    static const char* const kOps[] = {" + ", " - ", " * ", " / ", "+", "*"};
    for (int i = 0; i < n; ++i) {
      if (i) {
        int o = rng_.below(6);
        op(kOps[o], level, o != 3);  // a line may not end in a slash
      }
      operand(level, depth);
    }
  }
  void relation(int level) {
    static const char* const kRel[] = {" > ", " < ", " >= ", " <= ", " == ", " != ", " ~= ", ">", "=="};
    if (rng_.chance(8)) {
      put(rng_.chance(50) ? "~" : "!");
      put(var());
      return;
    }
    expr(level, 2, 2);
    put(kRel[rng_.below(9)]);
    expr(level, 2, 2);
  }
  /// A condition in its parentheses; it may run over several lines.
  void condition(int level) {
    put('(');
    int n = rng_.chance(70) ? 1 : rng_.range(2, 3);
    for (int i = 0; i < n; ++i) {
      if (i) {
        put(rng_.chance(50) ? " & " : " | ");
        if (column() > 50 && rng_.chance(30)) {
          nl();
          indent(level + 1);
        }
      }
      bool paren = n > 1 && rng_.chance(50);
      if (paren) put('(');
      relation(level);
      if (paren) put(')');
    }
    put(')');
  }

  // ---- plain statements ---------------------------------------------------

  void trailing_comment() {
    if (rng_.chance(6)) {
      put("  # ");
      put(words(1, 5));
    }
  }
  void assignment(int level) {
    if (rng_.chance(20)) {
      put(array());
      put('(');
      expr(level, 2, 1);
      put(')');
    } else {
      put(var());
    }
    put(" = ");
    expr(level, 0, 4);
  }
  void call(int level) {
    put("call ");
    put(unit_names_.empty() || rng_.chance(40) ? "outs" : rng_.pick(unit_names_));
    put('(');
    int n = rng_.range(1, 4);
    for (int i = 0; i < n; ++i) {
      if (i) {
        if (column() > 45 && rng_.chance(8)) {
          put(", _");  // a lone underscore joins the next line
          nl();
          indent(level);
          put("   ");
        } else {
          op(", ", level, true);
        }
      }
      if (rng_.chance(15)) put(quoted());
      else expr(level, 1, 2);
    }
    put(')');
  }
  /// One plain statement, without its line end; `several` allows a second
  /// one after a semicolon.
  void plain_statement(int level, bool several) {
    int r = rng_.below(several ? 100 : 88);
    if (r < 55) {
      assignment(level);
    } else if (r < 75) {
      call(level);
    } else if (r < 82) {
      int l = user_label();
      put("write(6, ");
      put(std::to_string(l));
      put(") ");
      put(var());
      put(", ");
      put(var());
      pending_formats_.push_back(l);
    } else if (r < 88) {
      put("read(5, *) ");
      put(var());
    } else {
      put(var());
      put(" = ");
      put(var());
      put("; ");
      put(var());
      put(" = ");
      expr(level, 1, 2);
    }
  }
  void plain_line(int level, bool several = true) {
    indent(level);
    plain_statement(level, several);
    trailing_comment();
    nl();
  }
  int user_label() {
    label_ += 10;
    // Never like a generated one: five digits that begin as the first does.
    constexpr int kLike = limits::kFirstLabel / 1000 * 1000;
    if (label_ >= kLike && label_ < kLike + 1000) label_ = kLike + 1000;
    if (label_ > limits::kLastLabel - 9) label_ = 10;
    return label_;
  }
  void comment_line(int level) {
    if (rng_.chance(50)) indent(level);
    put("# ");
    put(words(2, 9));
    nl();
  }
  /// Writes the format statements that the writes so far refer to.
  void formats() {
    for (int l : pending_formats_) {
      put(' ');
      put(std::to_string(l));
      put("  format(");
      put(quoted());
      put(", i5, 2x, i5)");
      nl();
    }
    pending_formats_.clear();
  }

  // ---- compound statements ------------------------------------------------

  struct Context {
    int level = 0;      // indentation level
    int entries = 0;    // open statements on the translator's stack
    int loops = 0;      // enclosing loops
    int for_bytes = 0;  // increment text held by enclosing for statements
  };

  /// The body of a braced group: statements until `n` are written or the
  /// source is full.
  void block(Context c, int n) {
    for (int i = 0; i < n && !full(); ++i) statement(c, true);
  }
  /// A jump inside a loop or function: break, next or return, under an if.
  bool jump(Context c) {
    if (!can_open(2) || c.entries + 1 > kMaxEntries) return false;
    spend(2);
    indent(c.level);
    put("if ");
    condition(c.level);
    put(' ');
    if (c.loops > 0 && rng_.chance(85)) {
      put(rng_.chance(60) ? "break" : "next");
      if (c.loops > 1 && rng_.chance(30)) {
        put(' ');
        put(std::to_string(rng_.range(1, c.loops)));
      }
    } else if (is_function_) {
      put("return(");
      expr(c.level, 1, 2);
      put(')');
    } else {
      put("return");
    }
    nl();
    return true;
  }
  /// The body of a compound statement: one statement on the next line, or a
  /// braced group already opened by the caller.
  void body(Context c, bool braced) {
    if (braced) {
      ++c.entries;
      block(c, rng_.range(1, mode_ == Mode::kControl ? 4 : 5));
    } else {
      statement(c, false);
    }
  }
  bool open_if(Context c) {
    if (!can_open(2)) return false;
    spend(2);
    bool braced = rng_.chance(60);
    indent(c.level);
    put("if ");
    condition(c.level);
    Context in = c;
    in.level++;
    in.entries++;
    if (!braced && rng_.chance(40)) {
      // the whole if on one line
      put(' ');
      plain_statement(c.level, false);
      nl();
      return true;
    }
    if (braced) put(" {");
    nl();
    body(in, braced);
    bool has_else = c.entries + 4 <= kMaxEntries && rng_.chance(40);
    if (braced) {
      indent(c.level);
      put('}');
      if (!has_else) nl();
    }
    if (!has_else) return true;
    // else, else if, ...
    Context el = c;
    el.entries++;  // the if stays beneath its else
    if (!braced) indent(c.level);
    else put(' ');
    put("else");
    el.entries++;
    if (rng_.chance(30) && el.entries + 2 <= kMaxEntries) {
      put(' ');
      chain_if(el);  // "else if" goes on on the line of its else
      return true;
    }
    bool else_braced = rng_.chance(60);
    if (else_braced) put(" {");
    nl();
    Context eb = el;
    eb.level++;
    body(eb, else_braced);
    if (else_braced) {
      indent(c.level);
      put('}');
      nl();
    }
    return true;
  }
  /// The if of an else-if: starts on the line of its else.
  void chain_if(Context c) {
    if (!can_open(2)) {
      put('{');
      nl();
      Context b = c;
      b.level++;
      block(b, 1);
      indent(c.level);
      put('}');
      nl();
      return;
    }
    spend(2);
    put("if ");
    condition(c.level);
    put(" {");
    nl();
    Context in = c;
    in.level++;
    in.entries += 2;
    block(in, rng_.range(1, 3));
    indent(c.level);
    put('}');
    if (c.entries + 4 <= kMaxEntries && rng_.chance(50)) {
      Context el = c;
      el.entries += 2;  // this if and its else
      put(" else ");
      if (rng_.chance(40)) return chain_if(el);
      put('{');
      nl();
      el.level++;
      el.entries++;
      block(el, rng_.range(1, 3));
      indent(c.level);
      put('}');
    }
    nl();
  }
  bool open_while(Context c) {
    if (!can_open(2)) return false;
    spend(2);
    bool braced = rng_.chance(75);
    indent(c.level);
    put("while ");
    condition(c.level);
    if (braced) put(" {");
    nl();
    Context in = c;
    in.level++;
    in.entries++;
    in.loops++;
    body(in, braced);
    if (braced) {
      indent(c.level);
      put('}');
      nl();
    }
    return true;
  }
  bool open_for(Context c) {
    const std::string& v = rng_.pick(kLoopVars);
    std::string inc;
    switch (rng_.below(4)) {
      case 0: inc = v + " = " + v + " + 1"; break;
      case 1: inc = v + " = " + v + " - 1"; break;
      case 2: inc = v + " = " + v + " + " + std::to_string(rng_.range(2, 9)); break;
      default: inc = v + " = link(" + v + ")"; break;
    }
    int bytes = static_cast<int>(inc.size()) + 1;
    if (c.for_bytes + bytes > kForBytes || !can_open(3)) return false;
    spend(3);
    bool braced = rng_.chance(75);
    indent(c.level);
    put("for (");
    if (rng_.chance(90)) {
      put(v);
      put(" = ");
      put(constant());
    }
    put("; ");
    if (rng_.chance(92)) {
      put(v);
      put(rng_.chance(50) ? " <= " : " > ");
      expr(c.level, 2, 2);
    }
    put("; ");
    put(inc);
    put(')');
    if (braced) put(" {");
    nl();
    Context in = c;
    in.level++;
    in.entries++;
    in.loops++;
    in.for_bytes += bytes;
    body(in, braced);
    if (braced) {
      indent(c.level);
      put('}');
      nl();
    }
    return true;
  }
  bool open_repeat(Context c) {
    if (!can_open(3) || c.entries + 2 > kMaxEntries) return false;
    spend(3);
    indent(c.level);
    put("repeat {");
    nl();
    Context in = c;
    in.level++;
    in.entries += 2;
    in.loops++;
    bool until = rng_.chance(70);
    if (!until) jump(in);  // an endless loop needs its way out
    block(in, rng_.range(1, 4));
    indent(c.level);
    put('}');
    if (until) {
      put(" until ");
      condition(c.level);
    }
    nl();
    return true;
  }
  bool open_do(Context c) {
    if (!can_open(2)) return false;
    spend(2);
    bool braced = rng_.chance(70);
    indent(c.level);
    put("do ");
    put(rng_.pick(kLoopVars));
    put(" = ");
    put(constant());
    put(", ");
    expr(c.level, 2, 2);
    if (rng_.chance(20)) put(", 2");
    if (braced) put(" {");
    nl();
    Context in = c;
    in.level++;
    in.entries++;
    in.loops++;
    body(in, braced);
    if (braced) {
      indent(c.level);
      put('}');
      nl();
    }
    return true;
  }

  /// One statement at the given depth. `in_group` says whether it stands in a
  /// braced group (where comments, blank lines and labels may come between).
  void statement(Context c, bool in_group) {
    deepest_ = std::max(deepest_, c.entries);
    int compound_weight = mode_ == Mode::kControl ? 55 : 24;
    if (c.entries + 3 > kMaxEntries || c.level > (mode_ == Mode::kControl ? 7 : 6))
      compound_weight = 0;
    int r = rng_.below(100);
    if (in_group && r < 6) {
      comment_line(c.level);
      return statement(c, in_group);
    }
    if (in_group && r < 8) {
      nl();  // a blank line
      return statement(c, in_group);
    }
    if (in_group && r < 10) {
      put(' ');
      put(std::to_string(user_label()));
      put(rng_.chance(50) ? "  continue" : "  x = x + 1");
      nl();
      return;
    }
    if ((c.loops > 0 || is_function_) && rng_.below(100) < (mode_ == Mode::kControl ? 10 : 4)) {
      if (jump(c)) return;
    }
    if (rng_.below(100) < compound_weight && c.entries + 3 <= kMaxEntries) {
      int k = rng_.below(100);
      bool done = k < 40   ? open_if(c)
                  : k < 58 ? open_while(c)
                  : k < 75 ? open_for(c)
                  : k < 85 ? open_repeat(c)
                           : open_do(c);
      if (done) return;
    }
    plain_line(c.level, in_group);
  }

  // ---- nested mode ----------------------------------------------------------

  /// Opens statements until about `goal` are open, writing a few statements at
  /// each level, then closes them all.
  void nest(Context c, int goal) {
    deepest_ = std::max(deepest_, c.entries);
    for (int i = rng_.range(0, 2); i > 0; --i) plain_line(c.level);
    if (c.entries >= goal || full()) {
      plain_line(c.level);
      if (c.loops > 0 && rng_.chance(50)) jump(c);
      return;
    }
    Context in = c;
    in.level++;
    int k = rng_.below(100);
    bool labels = true;
    if (k < 20 && can_open(2)) {  // if (...) { ... } else { ... }
      spend(2);
      indent(c.level);
      put("if ");
      condition(c.level);
      put(" {");
      nl();
      in.entries += 2;
      nest(in, goal);
      indent(c.level);
      put('}');
      if (rng_.chance(30)) {
        put(" else {");
        nl();
        Context el = c;
        el.level++;
        el.entries += 3;
        plain_line(el.level);
        indent(c.level);
        put('}');
      }
      nl();
    } else if (k < 35 && can_open(2)) {  // while (...) {
      spend(2);
      indent(c.level);
      put("while ");
      condition(c.level);
      put(" {");
      nl();
      in.entries += 2;
      in.loops++;
      nest(in, goal);
      indent(c.level);
      put('}');
      nl();
    } else if (k < 45 && c.for_bytes + 10 <= kForBytes && can_open(3)) {  // for
      spend(3);
      const std::string& v = rng_.pick(kLoopVars);
      std::string inc = v + " = " + v + " + 1";
      indent(c.level);
      put("for (" + v + " = 1; " + v + " <= n; " + inc + ") {");
      nl();
      in.entries += 2;
      in.loops++;
      in.for_bytes += static_cast<int>(inc.size()) + 1;
      nest(in, goal);
      indent(c.level);
      put('}');
      nl();
    } else if (k < 55 && can_open(3)) {  // repeat { ... } until (...)
      spend(3);
      indent(c.level);
      put("repeat {");
      nl();
      in.entries += 2;
      in.loops++;
      nest(in, goal);
      indent(c.level);
      put("} until ");
      condition(c.level);
      nl();
    } else if (k < 65 && can_open(2)) {  // do i = 1, n {
      spend(2);
      indent(c.level);
      put("do ");
      put(rng_.pick(kLoopVars));
      put(" = 1, n {");
      nl();
      in.entries += 2;
      in.loops++;
      nest(in, goal);
      indent(c.level);
      put('}');
      nl();
    } else if (k < 85 && can_open(2)) {  // unbraced if or while: one statement
      spend(2);
      bool loop = rng_.chance(50);
      indent(c.level);
      put(loop ? "while " : "if ");
      condition(c.level);
      nl();
      in.entries += 1;
      if (loop) in.loops++;
      // the body is the next opener alone, so no statements may come first
      unbraced_nest(in, goal);
      return;
    } else {
      labels = false;
    }
    if (!labels) {  // a plain group costs no labels
      indent(c.level);
      put('{');
      nl();
      in.entries += 1;
      nest(in, goal);
      indent(c.level);
      put('}');
      nl();
    }
    for (int i = rng_.range(0, 2); i > 0; --i) plain_line(c.level);
  }
  /// The one-statement body of an unbraced opener: a braced group that holds
  /// the rest of the nest (so that statements may stand at each level).
  void unbraced_nest(Context c, int goal) {
    indent(c.level);
    put('{');
    nl();
    Context in = c;
    in.level++;
    in.entries += 1;
    nest(in, goal);
    indent(c.level);
    put('}');
    nl();
  }

  // ---- program units ------------------------------------------------------

  std::string define_name() {
    std::string n = rng_.pick(kDefineStems);
    if (rng_.chance(60)) n += rng_.pick(kDefineStems);
    n += std::to_string(define_count_++);
    return n;
  }
  /// One define statement in either form, recording the name for later uses.
  void define(const std::string& name, const std::string& text, bool paren) {
    if (paren) {
      put("define(");
      put(name);
      put(", ");
      put(text);
      put(')');
    } else {
      put("define ");
      put(name);
      put(' ');
      put(text);
    }
    if (rng_.chance(10)) {
      put("   # ");
      put(words(1, 4));
    }
    nl();
  }
  void header() {
    put("# generated Ratfor source: benchmark input");
    nl();
    define("EOS", "-2", true);
    define("YES", "1", false);
    define("NO", "0", false);
    define("EOF", "-1", false);
    int n = mode_ == Mode::kDefines ? 4000 : 40;
    for (int i = 0; i < n; ++i) definition();
    nl();
  }
  /// A define of a constant, an expression over earlier constants, or (in the
  /// defines mode) an alias for a variable.
  void definition() {
    if (mode_ != Mode::kDefines && consts_.size() >= kMaxNames) {
      // A large source re-states the definitions it shares (as include files
      // of many sources would) rather than making ever more names, so that
      // the table is the same size at 1 MiB and at 100 MiB.
      define(rng_.pick(leaf_consts_), std::to_string(rng_.range(1, 4096)), rng_.chance(60));
      return;
    }
    std::string name = define_name();
    int r = rng_.below(100);
    std::string text;
    bool is_var = false;
    if (mode_ == Mode::kDefines && r < 40) {
      text = rng_.pick(kVars);
      if (rng_.chance(30)) text = rng_.pick(kArrays) + "(" + std::to_string(rng_.range(1, 99)) + ")";
      is_var = true;
    } else if (mode_ == Mode::kDefines && r < 46) {
      define(name, rng_.pick(kArrays), rng_.chance(60));
      array_aliases_.push_back(name);
      return;
    } else if (mode_ == Mode::kDefines && r < 50) {
      define(name, rng_.pick(kExternals), rng_.chance(60));
      func_aliases_.push_back(name);
      return;
    } else if (r < 70 || consts_.empty()) {
      text = std::to_string(rng_.range(1, 4096));
    } else if (r < 85) {
      text = "(" + rng_.pick(leaf_consts_) + " + " + std::to_string(rng_.range(1, 9)) + ")";
    } else {
      text = rng_.pick(leaf_consts_) + "*2";
    }
    bool leaf = text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
    define(name, text, rng_.chance(60));
    if (is_var) {
      var_aliases_.push_back(name);
    } else {
      consts_.push_back(name);
      if (leaf) leaf_consts_.push_back(name);
    }
  }
  void subprogram(int unit) {
    label_ = 0;
    is_function_ = unit > 0 && rng_.chance(40);
    std::string name = (is_function_ ? "fn" : "sub") + std::to_string(unit);
    if (rng_.chance(mode_ == Mode::kDefines ? 50 : 10)) {
      for (int i = rng_.range(1, 3); i > 0; --i) definition();
    }
    put("# ");
    put(name);
    put(": ");
    put(words(3, 10));
    nl();
    indent(0);
    if (unit == 0) {
      put("program main");
    } else if (is_function_) {
      put("integer function ");
      put(name);
      put("(a, n)");
    } else {
      put("subroutine ");
      put(name);
      put("(a, b, n)");
    }
    nl();
    indent(0);
    put("integer a(n), b(n), n, i, j, k, l, ii, jj, kk, np, x, y, z, t");
    nl();
    indent(0);
    put("integer buf(");
    put(consts_.empty() ? std::string("100") : rng_.pick(consts_));
    put("), line(132), stack(100), table(50), work(64), str(80)");
    nl();
    indent(0);
    put("integer ch, sum, total, count, len, pos, val, tmp, res, idx, lo, hi,");
    nl();
    indent(0);
    put("   mid, flag, state, nchar, nline, ncol, width, limit, base, step");
    nl();
    if (rng_.chance(40)) {
      indent(0);
      put("string msg");
      put(std::to_string(unit));
      if (rng_.chance(50)) put("(40)");
      put(' ');
      put(quoted());
      nl();
    }
    Context c;
    if (mode_ == Mode::kNested) {
      nest(c, rng_.range(kMaxEntries - 8, kMaxEntries - 2));
    } else {
      int n = rng_.range(8, mode_ == Mode::kControl ? 30 : 40);
      block(c, n);
    }
    indent(0);
    if (is_function_) {
      put("return(");
      put(var());
      put(')');
    } else {
      put("return");
    }
    nl();
    formats();
    indent(0);
    put("end");
    nl();
    nl();
    if (unit > 0 && !is_function_) unit_names_.push_back(name);
    if (unit_names_.size() > 50) unit_names_.erase(unit_names_.begin());
  }

  Mode mode_;
  Rng rng_;
  uint64_t target_;
  std::FILE* out_;
  std::string buf_;
  uint64_t flushed_ = 0;
  int64_t line_start_ = 0;
  bool ok_ = true;
  int labels_used_ = 0;
  int deepest_ = 0;  // most statements open at once
  int label_ = 0;
  bool is_function_ = false;
  int define_count_ = 1;
  std::vector<int> pending_formats_;
  std::vector<std::string> consts_;       // defined names of constants
  std::vector<std::string> leaf_consts_;  // ... whose texts use no other name
  std::vector<std::string> var_aliases_;  // defined names of variables
  std::vector<std::string> array_aliases_;  // ... of arrays
  std::vector<std::string> func_aliases_;   // ... of functions
  std::vector<std::string> unit_names_;   // subroutines written so far
};

uint64_t parse_size(const char* s) {
  char* end = nullptr;
  double v = std::strtod(s, &end);
  uint64_t mul = 1;
  if (*end == 'k' || *end == 'K') mul = 1 << 10;
  else if (*end == 'm' || *end == 'M') mul = 1 << 20;
  else if (*end == 'g' || *end == 'G') mul = 1 << 30;
  return static_cast<uint64_t>(v * static_cast<double>(mul));
}

int usage() {
  std::fputs("usage: gen_ratfor [--mode mixed|control|defines|nested] [--seed N] --size BYTES[k|M|G] [--out FILE]\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Mode mode = Mode::kMixed;
  uint64_t seed = 1;
  uint64_t size = 0;
  const char* out_name = nullptr;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    if (a == "-v") {
      verbose = true;
      continue;
    }
    if (i + 1 >= argc) return usage();
    const char* v = argv[++i];
    if (a == "--mode") {
      std::string_view m = v;
      if (m == "mixed") mode = Mode::kMixed;
      else if (m == "control") mode = Mode::kControl;
      else if (m == "defines") mode = Mode::kDefines;
      else if (m == "nested") mode = Mode::kNested;
      else return usage();
    } else if (a == "--seed") {
      seed = std::strtoull(v, nullptr, 10);
    } else if (a == "--size") {
      size = parse_size(v);
    } else if (a == "--out") {
      out_name = v;
    } else {
      return usage();
    }
  }
  if (size == 0) return usage();
  std::FILE* out = out_name ? std::fopen(out_name, "wb") : stdout;
  if (!out) {
    std::fprintf(stderr, "gen_ratfor: cannot create %s\n", out_name);
    return 1;
  }
  Generator gen(mode, seed, size, out);
  bool ok = gen.run();
  if (std::fflush(out) != 0) ok = false;
  if (out_name && std::fclose(out) != 0) ok = false;
  if (!ok) {
    std::fputs("gen_ratfor: write error\n", stderr);
    return 1;
  }
  if (verbose) std::fprintf(stderr, "labels used: %d, most statements open: %d\n", gen.labels_used(), gen.deepest());
  return 0;
}
