// A generator of valid Ratfor programs.
//
// Each program is one file of program units (subroutines and integer
// functions) and the files it includes; a source of a given size is a run of
// units that stays within the translator's limits (generated labels, open
// statements, definitions). Validity is kept by construction:
//  - an if that has an else takes one plain statement or a group as its
//    then-part, so that the else cannot bind to an if nested inside it; a
//    repeat with until takes the same, so that the until is its own;
//  - break and next name at most as many loops as enclose them, and a
//    semicolon never follows a count where it would be an empty statement
//    of its own before an else or an until;
//  - a goto names a label of a statement directly in the unit's body, placed
//    exactly once; other labels are unique in their unit and below 23000;
//  - do loops count with variables that nothing else assigns (id1 for the
//    outermost do, id2 inside it, ...), as Fortran requires;
//  - the increments of nested for statements stay well inside their 200
//    bytes, and a clause that is empty never starts on a line of its own;
//  - an underscore joins lines only where a statement is copied, not in a
//    condition, where it would be copied as text;
//  - a string's declared size holds its text and EOS, and EOS is defined;
//  - defined names start with Z and no variable does; a definition names
//    only names defined before it, so none leads back to itself;
//  - numbers are small and no two products follow each other, so that the
//    Fortran compiler's folding of constants cannot overflow;
//  - a compound statement opens only while its labels fit in what is left
//    of 23000 to 99999, and while the statement stack has room for it.
//
// A preset's knobs change only choices that its defaults do not make, so the
// invariants preset gives the programs it always gave.
//
// Pieces are joined with Text and <<, which evaluates left to right, so the
// random choices are made in the order the text is written: the same seed
// gives the same program with every compiler.
#include "program_generator.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "translator_limits.h"

namespace ratfor_gen {

namespace {

// splitmix64: the same numbers on every platform and library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  int range(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }
  template <class T, std::size_t N>
  const T& pick(const T (&items)[N]) { return items[below(static_cast<int>(N))]; }
  /// One of the first `n` items.
  template <class T, std::size_t N>
  const T& pick(const T (&items)[N], int n) { return items[below(n)]; }
  const std::string& pick(const std::vector<std::string>& items) {
    return items[below(static_cast<int>(items.size()))];
  }
  /// An index from 0 to N - 1, each as likely as its weight.
  template <std::size_t N>
  int weighted(const int (&weights)[N]) {
    int total = 0;
    for (int w : weights) total += w;
    int r = below(total);
    int i = 0;
    while (r >= weights[i]) r -= weights[i++];
    return i;
  }

 private:
  uint64_t state_;
};

// Text joined in the order it is written.
struct Text {
  std::string s;
  Text& operator<<(const std::string& t) { s += t; return *this; }
  Text& operator<<(const char* t) { s += t; return *this; }
  Text& operator<<(char c) { s += c; return *this; }
  Text& operator<<(int n) { s += std::to_string(n); return *this; }
  operator std::string() const { return s; }
};

// What encloses a statement; it decides which statements are valid there.
struct Where {
  int loops = 0;          // enclosing while, repeat, for and do loops
  int do_depth = 0;       // enclosing do loops
  int for_bytes = 0;      // bytes of for_increments the enclosing fors hold
  int depth = 0;          // enclosing compound statements
  int entries = 0;        // entries on the translator's statement stack
  int include_depth = 0;  // include files open around the statement
  bool top = false;       // directly in the body of a program unit
};

// A body as written after its header: the text has no final line end, so
// that the caller can go on with else or until on the same line.
struct Body {
  std::string text;
  std::string plain;   // the statement alone, when it is one plain statement
  bool group = false;  // ends with a right brace
  bool no_semicolon = false;  // a semicolon after it would be an empty statement
};

// Generated labels a source of a given size may take, less a margin for the
// last unit; a compound statement takes 2 or 3.
constexpr int kLabelBudget = ratfor::limits::kLastLabel - ratfor::limits::kFirstLabel + 1 - 400;
// Statement stack entries a statement may leave open, less room for one more
// compound statement with its group.
constexpr int kMaxEntries = ratfor::limits::kStatementEntries - 8;
// Functions of earlier units that expressions call.
constexpr std::size_t kMaxFunctions = 50;

class Generator {
 public:
  Generator(uint64_t seed, const Preset& preset) : p_(preset), rng_(seed * 0x2545F4914F6CDD1Dull + 12345) {}

  Program run() {
    Text s;
    s << header();
    for (int units = rng_.range(1, 3); units > 0; --units) s << unit();
    program_.source = s;
    return program_;
  }

  /// Writes units to `out` until `size` bytes are written.
  bool run(uint64_t size, std::FILE* out, SourceStats* stats) {
    size_ = size;
    label_budget_ = kLabelBudget;
    bool ok = put(header(), out);
    while (ok && written_ < size_) ok = put(unit(), out);
    if (stats) *stats = {generated_, deepest_};
    return ok;
  }

 private:
  bool put(const std::string& text, std::FILE* out) {
    written_ += text.size();
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
  }

  // What comes before the first unit: EOS, other defines, keyword aliases.
  std::string header() {
    Text s;
    s << "# generated program\n";
    if (p_.include_files && rng_.chance(30)) {
      std::string name = new_file_name("defs");
      Text defs;
      defs << eos_define();
      for (int i = rng_.range(0, 4); i > 0; --i) defs << define_line();
      program_.files.emplace_back(name, defs);
      s << kw("include") << " " << name << "\n";
    } else {
      s << eos_define();
    }
    for (int i = rng_.range(p_.start_defines_min, p_.start_defines_max); i > 0; --i) s << define_line();
    for (int i = 0; i < p_.variable_aliases; ++i) s << variable_alias();
    if (p_.keyword_aliases) alias_defines(s);
    return s;
  }

  // ---- the translator's limits

  static int label_cost(int kind) { return kind == 'r' || kind == 'f' ? 3 : 2; }

  // May a compound statement of `kind` (i, w, r, d, f) open now? Takes its
  // labels when it may.
  bool take_labels(int kind) {
    int cost = label_cost(kind);
    if (generated_ + cost > label_budget_) return false;
    if (p_.spread_labels) {
      double allowed = kLabelBudget * (static_cast<double>(written_) / static_cast<double>(size_));
      if (generated_ + cost > allowed + 200) return false;
    }
    generated_ += cost;
    return true;
  }

  // Is `w` as deep as a compound statement may stand?
  bool too_deep(const Where& w) {
    deepest_ = std::max(deepest_, w.entries);
    return w.depth >= p_.max_depth || w.entries > kMaxEntries;
  }

  // ---- words

  std::string kw(const std::string& word) {
    for (const auto& [keyword, alias] : aliases_)
      if (keyword == word && rng_.chance(25)) return alias;
    if (!p_.keyword_case) return word;
    int r = rng_.below(20);
    std::string s = word;
    if (r == 0)
      for (char& c : s) c = static_cast<char>(c - 'a' + 'A');
    if (r == 1) s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
  }

  std::string new_file_name(const char* stem) { return Text() << stem << next_file_++ << ".r"; }

  std::string blanks() {
    static const char* const kSeparators[] = {" ", " ", " ", "  ", "\t", " \t "};
    return rng_.pick(kSeparators);
  }

  std::string comment() {
    static const char* const kComments[] = {
        "# note", "#", "# it's a comment with \"quotes\" and # signs",
        "# if (x) while (y) { break } -- not code",
        "# a long comment that runs well past the seventy-second column of a Fortran line and on"};
    return rng_.pick(kComments);
  }

  // A line end, sometimes after a comment, sometimes with blank lines after it.
  std::string line_end() {
    Text s;
    if (rng_.chance(8)) s << "  " << comment();
    s << "\n";
    if (rng_.chance(6)) s << "\n";
    if (rng_.chance(3)) s << "\t\n";
    return s;
  }

  int new_label() {
    for (;;) {
      int label = rng_.chance(80) ? rng_.range(1, 9999) : rng_.range(10000, ratfor::limits::kFirstLabel - 1);
      if (labels_.insert(label).second) return label;
    }
  }

  // ---- definitions

  std::string eos_define() {
    static const char* const kForms[] = {"define EOS 0\n", "define(EOS, 0)\n", "define EOS -1\n",
                                         "DEFINE(EOS,-1)\n", "define EOS 16%0\n"};
    return rng_.pick(kForms);
  }

  // A text for the defined name at `position` of constants_: it names only
  // the names before it.
  std::string constant_text(int position) {
    int r = rng_.below(5);
    if (position == 0 && (r == 2 || r == 3)) r = 4;
    switch (r) {
      case 0: return std::to_string(rng_.range(0, 99));
      case 1: return radix_number();
      case 2: return Text() << "(" << constants_[rng_.below(position)] << "+" << rng_.range(1, 9) << ")";
      case 3: return constants_[rng_.below(position)];
      default: return Text() << "(" << rng_.range(1, 50) << "*2)";
    }
  }

  std::string pick_constant() { return constants_[rng_.below(static_cast<int>(constants_.size()))]; }

  std::string define_line() {
    int position = static_cast<int>(constants_.size());
    bool full = p_.max_names > 0 && position >= p_.max_names;
    if (position > 0 && (full || rng_.chance(p_.redefine))) position = rng_.below(position);  // a redefinition
    bool fresh = position == static_cast<int>(constants_.size());
    std::string name = fresh ? Text() << "ZN" << next_define_++ : constants_[position];
    std::string text = constant_text(position);
    if (fresh) constants_.push_back(name);
    switch (rng_.below(4)) {
      case 0: return Text() << "define(" << name << "," << text << ")\n";
      case 1: return Text() << "define(" << name << ", " << text << ")\n";
      case 2: return Text() << "DEFINE " << name << " " << text << "\n";
      default: return Text() << "define " << name << blanks() << text << "\n";
    }
  }

  // Names for keywords, used now and then in place of the keyword itself.
  void alias_defines(Text& s) {
    static const char* const kKeywords[] = {"if", "else", "while", "repeat", "break", "do", "for"};
    for (const char* word : kKeywords) {
      if (!rng_.chance(15)) continue;
      std::string alias = "ZK";
      for (const char* c = word; *c; ++c) alias += static_cast<char>(*c - 'a' + 'A');
      if (rng_.chance(50))
        s << "define(" << alias << ", " << word << ")\n";
      else
        s << "define " << alias << " " << word << "\n";
      aliases_.emplace_back(word, alias);
    }
  }

  // A defined name for a variable or an array element, used in its place.
  std::string variable_alias() {
    static const char* const kTexts[] = {"i", "j", "k", "m", "n", "a(1)", "b(2)", "a(k)"};
    std::string name = Text() << "ZV" << next_define_++;
    variable_aliases_.push_back(name);
    return Text() << "define(" << name << ", " << rng_.pick(kTexts) << ")\n";
  }

  // ---- expressions and conditions

  std::string radix_number() {
    static const int kRadixes[] = {2, 8, 10, 16, 36};
    int radix = rng_.pick(kRadixes);
    int value = rng_.range(0, 255);
    bool upper = rng_.chance(30);
    std::string digits;
    do {
      int d = value % radix;
      digits.insert(digits.begin(), static_cast<char>(d < 10 ? '0' + d : (upper ? 'A' : 'a') + d - 10));
      value /= radix;
    } while (value > 0);
    return Text() << radix << "%" << digits;
  }

  std::string variable(const Where& w) {
    static const char* const kVariables[] = {"i", "j", "k", "m", "n", "I", "J", "K"};
    if (w.do_depth > 0 && rng_.chance(20)) return Text() << "id" << rng_.range(1, w.do_depth);
    if (p_.alias_uses > 0 && rng_.chance(p_.alias_uses)) return rng_.pick(variable_aliases_);
    if (p_.long_names && rng_.chance(p_.long_share)) return long_name();
    if (p_.lower_case_only) return rng_.pick(kVariables, 5);  // i, j, k, m, n
    return rng_.pick(kVariables);
  }

  // A variable named by a word, in lower case or (mixed_case percent of
  // them) in upper or mixed case; none is a keyword or begins with Z.
  std::string long_name() {
    static const char* const kNames[] = {"sum", "total", "count", "len", "pos", "val", "tmp", "res",
                                         "idx", "lo", "hi", "mid", "flag", "state", "nchar", "nline",
                                         "width", "limit", "base", "step", "last", "first", "top", "level"};
    std::string name = rng_.pick(kNames);
    if (p_.mixed_case == 0 || !rng_.chance(p_.mixed_case)) return name;
    bool all = rng_.chance(50);
    for (std::size_t i = 0; i < name.size(); ++i)
      if (all || i == 0) name[i] = static_cast<char>(name[i] - 'a' + 'A');
    return name;
  }

  std::string element(const Where& w) {
    Text s;
    if (p_.long_names && rng_.chance(p_.long_share)) {
      static const char* const kArrays[] = {"buf(", "line(", "stack(", "table(", "work(", "outb("};
      s << rng_.pick(kArrays);
    } else {
      s << (rng_.chance(50) ? "a(" : "b(");
    }
    if (rng_.chance(50))
      s << rng_.range(1, 10);
    else
      s << variable(w);
    return s << ")";
  }

  std::string atom(const Where& w, int d) {
    switch (rng_.weighted(p_.atom_weights)) {
      case 0: case 1: case 2: return variable(w);
      case 3: return std::to_string(rng_.range(0, 99));
      case 4: return radix_number();
      case 5: return constants_.empty() ? "1" : pick_constant();
      case 6: return element(w);
      case 7: return strings_.empty() ? "2" : strings_[rng_.below(static_cast<int>(strings_.size()))] + "(1)";
      case 8:
        if (d == 0) return "3";
        return Text() << "max(" << expr(w, d - 1) << "," << wrap() << expr(w, d - 1) << ")";
      case 9:
        if (d == 0) return "4";
        return Text() << "mod(" << wrap_after_paren() << expr(w, d - 1) << ", 7)";
      case 10:
        for (const std::string& f : functions_)
          if (rng_.chance(50)) return Text() << f << "(" << expr(w, 0) << ")";
        return "5";
      default:
        if (d == 0) return "6";
        return Text() << "(" << expr(w, d - 1) << ")";
    }
  }

  // What may follow a continuation token: a blank, or a line end and the
  // next line's indentation, sometimes with a comment or blank lines between.
  std::string wrap() {
    if (!rng_.chance(p_.wrap)) return blank_run();
    Text s;
    if (rng_.chance(p_.wrap_extras)) s << " " << comment();
    s << "\n";
    if (rng_.chance(p_.wrap_extras)) s << "\n";
    return s << "          ";
  }
  // The blank after an operator: one, or now and then a run of blanks and tabs.
  std::string blank_run() {
    static const char* const kRuns[] = {"  ", "\t", "   \t", "    ", " \t "};
    if (p_.blank_runs == 0 || !rng_.chance(p_.blank_runs)) return " ";
    return rng_.pick(kRuns);
  }
  std::string wrap_after_paren() { return rng_.chance(10) ? "\n        " : ""; }

  std::string expr(const Where& w, int d) {
    Text s;
    s << atom(w, d);
    bool long_sum = d >= 2 && rng_.chance(15);
    int terms = long_sum ? rng_.range(3, 25) : rng_.range(0, p_.terms_max);
    bool product = false;
    for (int t = 0; t < terms; ++t) {
      static const char* const kOps[] = {"+", "-", "*", "+", "-"};
      if (underscore_joins_ && rng_.chance(p_.underscores)) s << " _\n        ";  // an underscore joins the next line
      const char* op = product ? "+" : rng_.pick(kOps);
      product = op[0] == '*';
      s << " " << op << wrap() << atom(w, long_sum || d == 0 ? 0 : d - 1);
    }
    return s;
  }

  std::string relation(const Where& w) {
    static const char* const kRelations[] = {">", ">=", "<", "<=", "==", "!=", "~=", "^="};
    return Text() << expr(w, 1) << " " << rng_.pick(kRelations) << " " << expr(w, 1);
  }

  std::string logic(const Where& w, int d) {
    int r = d > 0 ? rng_.below(8) : 0;
    if (r <= 3) return relation(w);
    if (r == 4) {
      static const char* const kNots[] = {"~", "!", "^"};
      return Text() << rng_.pick(kNots) << "(" << logic(w, d - 1) << ")";
    }
    if (r == 5) return Text() << "(" << logic(w, d - 1) << ")";
    Text s;
    s << logic(w, d - 1) << " " << (r == 6 ? "&" : "|");
    s << (rng_.chance(15) ? "\n            " : " ");
    return s << logic(w, d - 1);
  }

  // A condition of if, while or until. Its line ends are dropped, but an
  // underscore in it is copied like any other token.
  std::string condition(const Where& w) {
    underscore_joins_ = false;
    std::string s = Text() << "(" << logic(w, 2) << ")";
    underscore_joins_ = true;
    return s;
  }

  // ---- statements

  std::string variable_target() {
    static const char* const kTargets[] = {"i", "j", "k", "m", "I", "j"};
    if (p_.alias_uses > 0 && rng_.chance(p_.alias_uses)) return rng_.pick(variable_aliases_);
    if (p_.long_names && rng_.chance(p_.long_share)) return long_name();
    if (p_.lower_case_only) return rng_.pick(kTargets, 4);  // i, j, k, m
    return rng_.pick(kTargets);
  }

  std::string assignment(const Where& w) {
    Text s;
    if (rng_.chance(80))
      s << variable_target();
    else
      s << element(w);
    s << (rng_.chance(6) ? " =\n        " : " = ");
    return s << expr(w, 2);
  }

  // An assignment on one long source line, well past column 72.
  std::string long_assignment(const Where& w) {
    Text s;
    s << variable_target() << " = " << atom(w, 0);
    for (int t = rng_.range(10, 40); t > 0; --t) s << " + " << atom(w, 0);
    return s;
  }

  std::string jump(const Where& w) {
    Text s;
    s << kw(rng_.chance(50) ? "break" : "next");
    int levels = rng_.range(1, w.loops);
    if (levels == 2 && rng_.chance(30)) {
      s << " 2%10";
    } else if (levels > 1 || rng_.chance(30)) {
      s << " " << levels;
    }
    return s;
  }

  std::string return_statement(const Where& w) {
    Text s;
    s << kw("return");
    if (!in_function_ || rng_.chance(20)) return s;
    if (rng_.chance(50)) return s << "(" << expr(w, 1) << ")";
    return s << " " << expr(w, 1);
  }

  // One statement that opens nothing, without its line end.
  std::string simple(const Where& w, bool allow_empty) {
    int r = rng_.below(100);
    if (r < 8 && w.loops > 0) return jump(w);
    if (r < 12) return return_statement(w);
    if (r < 16 && !targets_.empty())
      return Text() << "goto " << targets_[rng_.below(static_cast<int>(targets_.size()))];
    if (r < 20) return Text() << "call extsub(" << expr(w, 1) << "," << wrap() << expr(w, 1) << ")";
    if (r < 23) return "continue";
    if (r < 25 && allow_empty) return ";";
    if (r < 28) return long_assignment(w);
    return assignment(w);
  }

  // break 2 and next 3 end after their count: a semicolon after it is an
  // empty statement of its own.
  static bool ends_in_count(const std::string& s) {
    static const char* const kJumps[] = {"break", "next", "BREAK", "NEXT", "Break", "Next", "ZKBREAK"};
    bool jump = false;
    for (const char* j : kJumps) jump = jump || s.compare(0, std::string(j).size(), j) == 0;
    return jump && s.back() >= '0' && s.back() <= '9';
  }

  std::string label_prefix(int label) {
    if (label == 0) return "";
    return Text() << label << blanks();
  }

  Where nested(const Where& w) {
    Where inner = w;
    inner.depth++;
    inner.entries++;
    inner.top = false;
    return inner;
  }

  Where in_loop(const Where& w) {
    Where inner = nested(w);
    inner.loops++;
    return inner;
  }

  // The statement an if, else, while, for, repeat or do takes: one plain
  // statement on the same line or the next, a group in braces, or (unless
  // `restricted`) a compound statement on the next line.
  Body body(const Where& w, const std::string& ind, bool restricted) {
    Body b;
    int r = rng_.below(100);
    if (r < p_.body_simple || too_deep(w) || budget_ <= 0) {
      --budget_;
      std::string s = simple(w, true);
      b.no_semicolon = s == ";" || ends_in_count(s);
      if (s != ";" && rng_.chance(p_.labels + p_.labels / 2)) s = Text() << new_label() << " " << s;
      b.plain = s;
      b.text = Text() << (rng_.chance(50) ? " " : "\n" + ind + "  ") << s;
      return b;
    }
    if (r < 75 || restricted) {
      b.group = true;
      b.text = group(w, ind);
      return b;
    }
    std::string s = statement(w, ind + "  ", 0);
    s.pop_back();  // its line end
    b.text = "\n" + s;
    return b;
  }

  std::string group(const Where& w, const std::string& ind) {
    Text s;
    s << (rng_.chance(80) ? " {" : "\n" + ind + "{");
    if (rng_.chance(8)) return s << " " << simple(w, true) << " }";
    if (rng_.chance(4)) return s << "}";
    Where inner = w;
    inner.top = false;
    inner.entries++;
    return s << "\n" << sequence(inner, ind + "  ", rng_.range(1, 4)) << ind << "}";
  }

  // What stands between a body and an else or until after it.
  std::string before_else(const Body& b, const std::string& ind) {
    if (b.group && rng_.chance(50)) return " ";
    if (!b.group && !b.no_semicolon && rng_.chance(20)) return "; ";
    return Text() << line_end() << ind;
  }

  std::string if_statement(const Where& w, const std::string& ind, int label) {
    Text s;
    s << label_prefix(label) << kw("if") << " " << condition(w);
    bool has_else = rng_.chance(45);
    Body then_part = body(nested(w), ind, has_else);
    s << then_part.text;
    if (!has_else) return s << "\n";
    s << before_else(then_part, ind) << kw("else");
    // The if stays on the statement stack under its else, and the else
    // under an if after it.
    Where chain = w;
    chain.entries += 2;
    if (rng_.chance(30) && budget_ > 0 && !too_deep(chain) && take_labels('i')) {
      --budget_;
      return s << " " << if_statement(chain, ind, 0);  // else if
    }
    Where otherwise = nested(w);
    otherwise.entries++;
    return s << body(otherwise, ind, false).text << "\n";
  }

  std::string while_statement(const Where& w, const std::string& ind, int label) {
    Text s;
    s << label_prefix(label) << kw("while") << " " << condition(w);
    return s << body(in_loop(w), ind, false).text << "\n";
  }

  std::string repeat_statement(const Where& w, const std::string& ind, int label) {
    Text s;
    s << label_prefix(label) << kw("repeat");
    bool has_until = rng_.chance(60);
    Body b = body(in_loop(w), ind, has_until);
    s << b.text;
    if (!has_until) return s << "\n";
    return s << before_else(b, ind) << kw("until") << " " << condition(w) << line_end();
  }

  std::string do_statement(const Where& w, const std::string& ind, int label) {
    Where inner = in_loop(w);
    inner.do_depth++;
    Text s;
    s << label_prefix(label) << kw("do") << " id" << inner.do_depth << " = " << expr(w, 0) << "," << wrap()
      << expr(w, 0);
    if (rng_.chance(20)) s << ", " << rng_.range(1, 3);
    // The header runs to its line end: a plain body goes on the next line
    // or after a semicolon.
    Body b = body(inner, ind, false);
    if (b.plain.empty()) return s << b.text << "\n";
    s << (rng_.chance(30) ? "; " : "\n" + ind + "  ");
    return s << b.plain << "\n";
  }

  std::string for_statement(const Where& w, const std::string& ind, int label) {
    static const char* const kInits[] = {"", "i = 1", "j = n", "k = 0", "m = 1 + 1"};
    static const char* const kConditions[] = {"", "i <= n", "j > 0", "k < 10 & m ~= 0", "(i + 1) < n"};
    static const char* const kIncrements[] = {"", "i = i + 1", "j = j - 1", "k = k + 2",
                                              "m = max(m, k) + 1", "a(1) = a(1) + 1"};
    Where inner = in_loop(w);
    std::string init = rng_.pick(kInits);
    std::string test = rng_.pick(kConditions);
    std::string increment = rng_.pick(kIncrements);
    if (inner.for_bytes + static_cast<int>(increment.size()) + 2 > 150) increment.clear();
    inner.for_bytes += static_cast<int>(increment.size()) + 2;
    // A line end before a clause leaves a blank in it, so only a clause with
    // text may begin on the next line.
    Text s;
    s << label_prefix(label) << kw("for") << " (" << init << ";";
    s << (!test.empty() && rng_.chance(10) ? "\n          " : " ") << test << ";";
    s << (!increment.empty() && rng_.chance(10) ? "\n          " : " ") << increment << ")";
    return s << body(inner, ind, false).text << "\n";
  }

  // One statement with its line end.
  std::string statement(const Where& w, const std::string& ind, int label) {
    --budget_;
    if (label == 0 && rng_.chance(p_.labels)) label = new_label();
    int r = too_deep(w) || budget_ <= 0 ? 0 : rng_.below(100);
    int kind = statement_kind(r, w);
    if (kind != 's' && !take_labels(kind)) kind = 's';
    Where at = w;  // a label is an entry of its own under the statement
    if (label != 0) at.entries++;
    Text s;
    s << ind;
    switch (kind) {
      case 's': return s << label_prefix(label) << simple(w, label == 0) << line_end();
      case 'i': return s << if_statement(at, ind, label);
      case 'w': return s << while_statement(at, ind, label);
      case 'r': return s << repeat_statement(at, ind, label);
      case 'd': return s << do_statement(at, ind, label);
      default: return s << for_statement(at, ind, label);
    }
  }

  // The kind of statement that `r` (0 to 99) chooses: s (simple), i, w, r,
  // d or f; the compound ones share what simple statements leave in the
  // proportions 15, 10, 10, 10, 15.
  char statement_kind(int r, const Where& w) const {
    int rest = 100 - p_.simple;
    int at = p_.simple;
    if (r < at) return 's';
    if (r < (at += 15 * rest / 60)) return 'i';
    if (r < (at += 10 * rest / 60)) return 'w';
    if (r < (at += 10 * rest / 60)) return 'r';
    if (r < at + 10 * rest / 60 && w.do_depth < 6) return 'd';
    return 'f';
  }

  // Statements in a row, as in a group or a unit's body, with defines,
  // includes, comments and blank lines among them.
  std::string sequence(const Where& w, const std::string& ind, int count) {
    Text s;
    for (int i = 0; i < count; ++i) {
      int r = rng_.below(100);
      if (r < p_.defines) {
        s << ind << define_line();
      } else if (r < 8 && w.include_depth < 4 && p_.include_files) {
        s << include_statement(w, ind);
      } else if (r < 11) {
        s << ind << comment() << "\n";
      } else if (r < 16) {
        s << ind << simple(w, true) << ";" << blanks() << simple(w, true) << line_end();
      } else {
        int label = 0;
        if (w.top && !pending_targets_.empty() && rng_.chance(30)) {
          label = pending_targets_.back();
          pending_targets_.pop_back();
        }
        s << statement(w, ind, label);
      }
    }
    return s;
  }

  // An include of a new file, whose statements are generated in place so
  // that definitions are known in the order the translator reads them.
  std::string include_statement(const Where& w, const std::string& ind) {
    std::string name = new_file_name("inc");
    Where inner = w;
    inner.include_depth++;
    inner.top = false;
    Text line;
    line << ind << kw("include") << " " << name;
    int form = rng_.below(10);
    if (form == 0) line << "   ";
    if (form == 1) line << "  # the file's statements come here";
    std::string contents = sequence(inner, "", rng_.range(1, 3));
    program_.files.emplace_back(name, contents);
    // include x.r; y = 1 reads y = 1 after the file, and the semicolon,
    // read again before it, is an empty statement.
    if (form == 2) line << "; " << simple(w, false);
    return line << "\n";
  }

  // ---- declarations and units

  std::string string_declaration() {
    std::string name = Text() << "str" << static_cast<int>(strings_.size() + 1);
    Text text;
    int count = 0;
    int form = rng_.below(10);
    if (form < 7) {
      char quote = rng_.chance(60) ? '\'' : '"';
      static const char kChars[] =
          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 #%_+-*/()<>=!&|;:,.$";
      int length = rng_.chance(90) ? rng_.range(0, 40) : rng_.range(41, 129);
      text << quote;
      for (int i = 0; i < length; ++i, ++count) {
        if (i > 0 && rng_.chance(3)) {
          // Joined with the next line: the next character takes the underscore's place.
          text << "_\n      " << static_cast<char>('a' + rng_.below(26));
        } else if (rng_.chance(2)) {
          text << static_cast<char>(0xE9);
        } else {
          text << kChars[rng_.below(static_cast<int>(sizeof kChars - 1))];
        }
      }
      if (count < 129 && rng_.chance(20)) {
        text << (quote == '\'' ? '"' : '\'');
        ++count;
      }
      text << quote;
    } else if (form < 9) {
      static const char* const kWords[] = {"ok", "hello", "Yes", "a.b$c", "x_y"};
      text << rng_.pick(kWords);
      count = static_cast<int>(text.s.size());
    } else {
      text << rng_.range(0, 99999);
      count = static_cast<int>(text.s.size());
    }
    Text s;
    s << kw("string") << " " << name;
    if (rng_.chance(50)) {
      std::string size = std::to_string(count + 1 + rng_.range(0, 20));
      if (rng_.chance(20)) size = "0" + size;
      s << (rng_.chance(50) ? "(" + size + ")" : " ( " + size + " )");
    }
    strings_.push_back(name);
    return s << blanks() << text.s << "\n";
  }

  std::string unit() {
    in_function_ = rng_.chance(40);
    unit_name_ = Text() << (in_function_ ? "kfn" : "rsub") << ++units_;
    strings_.clear();
    labels_.clear();
    targets_.clear();
    for (int i = rng_.range(0, 3); i > 0; --i) targets_.push_back(new_label());
    pending_targets_ = targets_;

    Text s;
    s << "\n";
    if (in_function_)
      s << (rng_.chance(80) ? "integer function " : "integer FUNCTION ") << unit_name_ << "(n)\n";
    else
      s << "subroutine " << unit_name_ << "(n, m)\n";
    s << "integer n, m\n";
    s << "integer i, j, k, a(10), b(10)\n";
    s << "integer id1, id2, id3, id4, id5, id6\n";
    for (int i = rng_.range(0, p_.strings_max); i > 0; --i) s << string_declaration();
    if (p_.include_files && rng_.chance(20)) {
      std::string name = new_file_name("decl");
      Text decls;
      for (int i = rng_.range(1, 2); i > 0; --i) decls << string_declaration();
      program_.files.emplace_back(name, decls);
      s << "include " << name << "\n";
    }
    if (p_.include_files && rng_.chance(20)) s << "include 'common.inc'\n";
    if (in_function_) s << unit_name_ << " = 0\n";

    Where w;
    w.top = true;
    budget_ = rng_.range(p_.statements_min, p_.statements_max);
    s << sequence(w, "  ", rng_.range(p_.unit_items_min, p_.unit_items_max));
    for (int label : pending_targets_) s << label << " continue\n";
    s << "end\n";
    if (in_function_) functions_.push_back(unit_name_);
    if (functions_.size() > kMaxFunctions) functions_.erase(functions_.begin());
    return s;
  }

  const Preset p_;
  Rng rng_;
  Program program_;
  uint64_t size_ = 0;               // bytes a source of a given size is to hold
  uint64_t written_ = 0;            // bytes of it written so far
  int label_budget_ = INT_MAX;      // generated labels the source may take
  int generated_ = 0;               // generated labels taken
  int deepest_ = 0;                 // most stack entries seen
  std::vector<std::string> variable_aliases_;  // defined names of variables
  std::vector<std::string> constants_;                       // defined names with integer values
  std::vector<std::pair<std::string, std::string>> aliases_;  // keyword, defined name
  std::vector<std::string> functions_;                       // functions of earlier units
  int next_define_ = 1;
  int next_file_ = 1;
  int units_ = 0;
  int budget_ = 0;                 // statements left to the unit
  bool underscore_joins_ = true;   // an underscore may continue the line here

  bool in_function_ = false;
  std::string unit_name_;
  std::vector<std::string> strings_;  // declared string arrays
  std::vector<int> targets_;          // labels a goto may name
  std::vector<int> pending_targets_;  // of those, the ones not placed yet
  std::set<int> labels_;              // every label of the unit
};

}  // namespace

Program generate_program(uint64_t seed, const Preset& preset) { return Generator(seed, preset).run(); }

bool write_source(const Preset& preset, uint64_t seed, uint64_t size, std::FILE* out, SourceStats* stats) {
  if (preset.include_files) return false;
  return Generator(seed, preset).run(size, out, stats);
}

}  // namespace ratfor_gen
