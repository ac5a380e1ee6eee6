// Lexicon: every byte's derived tables against the lexicon's entries and
// against what the scanner and the translator do with that byte; the fuzz
// dictionary against the lexicon.
#include "input/lexicon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "context.h"
#include "driver/diagnostics.h"
#include "driver/translator.h"
#include "input/scanner.h"

namespace ratfor {
namespace {

using lexicon::Class;
using lexicon::First;

struct Tok {
  std::string text;
  int kind;
};

// The tokens the scanner makes of `source`, up to the end of input, with the
// fast paths on or off.
std::vector<Tok> scan_all(const std::string& source, bool fast) {
  InputStream stream(source);
  Context cx(&stream);
  std::string reports;
  Diagnostics diag;
  diag.attach(cx);
  diag.text = &reports;
  cx.chars.fast = fast;
  std::vector<Tok> out;
  for (int i = 0; i < 16; ++i) {
    char buf[kTokenSize] = {};
    int kind = scan_token(cx, buf, kTokenSize);
    if (kind == END_OF_FILE) break;
    out.push_back({buf, kind});
  }
  return out;
}

std::string byte(int c) { return std::string(1, static_cast<char>(c)); }

// What the scanner makes of each byte, by its class: the byte followed by a
// blank and a word, both ways.
TEST(Lexicon, EveryByteScansAsItsClassSays) {
  for (int fast = 0; fast < 2; ++fast) {
    for (int c = 0; c < 256; ++c) {
      SCOPED_TRACE("byte " + std::to_string(c) + (fast ? " fast" : " reference"));
      const Class k = lexicon::class_of(static_cast<unsigned char>(c));
      const std::vector<Tok> t = scan_all(byte(c) + " x", fast);
      const int signed_c = static_cast<signed char>(c);
      switch (k) {
        case Class::kSingle:
        case Class::kTextMode:  // a lone carriage return reads as itself
          ASSERT_EQ(t.size(), 3u);
          EXPECT_EQ(t[0].kind, signed_c);
          EXPECT_EQ(t[0].text, byte(c).c_str());  // a NUL ends the text
          EXPECT_EQ(t[1].kind, BLANK);
          break;
        case Class::kLetter:
        case Class::kLetterControl:
          ASSERT_EQ(t.size(), 3u);
          EXPECT_EQ(t[0].kind, WORD);
          EXPECT_EQ(t[0].text, byte(c));
          break;
        case Class::kDigit:
        case Class::kDigitControl:
          ASSERT_EQ(t.size(), 3u);
          EXPECT_EQ(t[0].kind, DIGIT);
          EXPECT_EQ(t[0].text, byte(c));
          break;
        case Class::kBlank:
          ASSERT_EQ(t.size(), 2u);  // one blank token for both blanks
          EXPECT_EQ(t[0].kind, BLANK);
          EXPECT_EQ(t[0].text, " ");
          break;
        case Class::kLineEnd:
          ASSERT_EQ(t.size(), 3u);
          EXPECT_EQ(t[0].kind, NEWLINE);
          break;
        case Class::kComment:
          ASSERT_EQ(t.size(), 0u);  // a comment to the end of input
          break;
        case Class::kQuote:
          ASSERT_GE(t.size(), 1u);
          EXPECT_EQ(t[0].kind, signed_c);
          EXPECT_EQ(scan_all(byte(c) + "a" + byte(c), fast)[0].text, byte(c) + "a" + byte(c));
          break;
        case Class::kOperator: {
          const lexicon::Operator* op = lexicon::operator_of(static_cast<unsigned char>(c));
          ASSERT_NE(op, nullptr);
          ASSERT_EQ(t.size(), 3u);
          EXPECT_EQ(t[0].kind, signed_c);
          EXPECT_EQ(t[0].text, op->alone);
          const std::vector<Tok> eq = scan_all(byte(c) + "= x", fast);
          ASSERT_EQ(eq.size(), 3u);
          EXPECT_EQ(eq[0].text, op->equals);
          const std::vector<Tok> twice = scan_all(byte(c) + byte(c) + " x", fast);
          // Doubled, an operator is one (&&), or two, or with '=' after it (==).
          const bool one = op->doubles || c == '=';
          ASSERT_EQ(twice.size(), one ? 3u : 4u);
          EXPECT_EQ(twice[0].text, c == '=' ? op->equals : op->alone);
          if (op->doubles) {
            EXPECT_EQ(scan_all(byte(c) + byte(c) + "=", fast)[0].text, op->equals);
          }
          break;
        }
        case Class::kFileEnd:
          EXPECT_EQ(t.size(), 0u);
          break;
      }
    }
  }
}

// The scanner's own byte tables agree with the lexicon.
TEST(Lexicon, TheScannersTablesAgree) {
  using namespace scan_detail;
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE("byte " + std::to_string(c));
    const Class k = lexicon::class_of(static_cast<unsigned char>(c));
    const uint8_t start = kStart.table[c];
    switch (k) {
      case Class::kLetter: case Class::kLetterControl: EXPECT_EQ(start, kWord); break;
      case Class::kDigit: case Class::kDigitControl: case Class::kQuote: case Class::kComment:
      case Class::kOperator:
        EXPECT_EQ(start, kRest);
        break;
      case Class::kBlank: EXPECT_EQ(start, kBlank); break;
      case Class::kLineEnd: EXPECT_EQ(start, kNewline); break;
      case Class::kTextMode: case Class::kFileEnd: EXPECT_EQ(start, kSlow); break;
      case Class::kSingle: EXPECT_EQ(start, c == WORD ? kRest : kSingle); break;  // a word's kind is measured
    }
    const int cc = char_class(c);
    EXPECT_EQ(cc == LETTER, k == Class::kLetter || k == Class::kLetterControl);
    EXPECT_EQ(cc == DIGIT, k == Class::kDigit || k == Class::kDigitControl);
    EXPECT_EQ(kWordChars.table[c], lexicon::kWordBytes.has(static_cast<unsigned char>(c)));
    EXPECT_EQ(kBlankChars.table[c], k == Class::kBlank);
  }
}

// The fast path's first-byte classes, byte by byte, against the rules it
// has always had: control bytes and the end byte 255 go to the token
// reader, and the underscore has a class of its own.
TEST(Lexicon, FirstBytesFollowTheClasses) {
  auto expected = [](int c) {
    if (c == '\n') return First::kLineEnd;
    if (c == ' ' || c == '\t') return First::kBlank;
    if (c < 32 || c == 255) return First::kHandOver;
    if (c == '_') return First::kUnderscore;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return First::kLetter;
    if (c >= '0' && c <= '9') return First::kDigit;
    if (c == '\'' || c == '"') return First::kQuote;
    if (std::strchr("><~!^=&|", c)) return First::kOperator;
    if (std::strchr(",+-*", c)) return First::kContinues;
    if (c == '(') return First::kOpen;
    if (c == ')') return First::kClose;
    if (c == '#') return First::kComment;
    if (c == ';') return First::kSemicolon;
    if (c == '{' || c == '}') return First::kBrace;
    return First::kSingle;
  };
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE("byte " + std::to_string(c));
    const unsigned char b = static_cast<unsigned char>(c);
    const First f = lexicon::kFirstBytes.table[c];
    EXPECT_EQ(f, expected(c));
    const lexicon::Single* s = lexicon::single_of(b);
    EXPECT_EQ(lexicon::kPlainSingles.has(b), s && s->role != lexicon::Role::kUnderscore);
    EXPECT_EQ(lexicon::kOperatorBytes.has(b), lexicon::class_of(b) == Class::kOperator);
    if (f == First::kContinues || f == First::kOpen) {
      EXPECT_TRUE(lexicon::continues_line(c));
    }
    if (f == First::kSingle || f == First::kClose) {
      EXPECT_FALSE(lexicon::continues_line(c));
    }
  }
}

// Blank runs end, in the buffer, where the lexicon says: the scanner leaves
// the byte after a blank to be read next exactly when kEndsBlank has it.
TEST(Lexicon, EndsBlankAgreesWithTheScanner) {
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE("byte " + std::to_string(c));
    const unsigned char b = static_cast<unsigned char>(c);
    const Class k = lexicon::class_of(b);
    const bool expect = k != Class::kBlank && k != Class::kComment && k != Class::kLineEnd &&
                        k != Class::kTextMode && k != Class::kFileEnd;
    EXPECT_EQ(lexicon::kEndsBlank.has(b), expect);
    EXPECT_EQ(lexicon::kPlainBytes.has(b), k != Class::kTextMode && k != Class::kFileEnd);
    if (expect) {
      // "  c": a blank token, then the byte's own token.
      for (int fast = 0; fast < 2; ++fast) {
        const std::vector<Tok> t = scan_all("  " + byte(c) + " ", fast);
        ASSERT_GE(t.size(), 2u);
        EXPECT_EQ(t[0].kind, BLANK);
        const lexicon::Operator* op = lexicon::operator_of(b);
        EXPECT_EQ(t[1].text.substr(0, 1), op ? std::string(op->alone.substr(0, 1)) : std::string(byte(c).c_str()));
      }
    }
  }
}

// Whether a statement goes on past a line end after a byte's token, as the
// reference translator does: "x = a" c, a line end, "b".
TEST(Lexicon, ContinuationAgreesWithTheTranslator) {
  Settings reference;
  reference.fast_paths = false;
  for (int c = 0; c < 256; ++c) {
    const unsigned char b = static_cast<unsigned char>(c);
    const Class k = lexicon::class_of(b);
    if (k != Class::kSingle && k != Class::kOperator) continue;
    if (c < ' ' || c == '{' || c == '}' || c == ';') continue;  // no token inside a statement
    SCOPED_TRACE("byte " + std::to_string(c));
    const TranslationResult r = translate_text("x = a " + byte(c) + "\nb\n", reference);
    const TranslationResult alone = translate_text("x = a " + byte(c) + "\n", reference);
    // Continued, b joins the statement; else it is a statement of its own.
    const bool joined = r.output.find("\n      b\n") == std::string::npos;
    EXPECT_EQ(joined, lexicon::continues_line(c)) << r.output << alone.output;
  }
  for (int kind : {WORD, DIGIT, NEWLINE, BLANK, END_OF_FILE, 256, -2}) EXPECT_FALSE(lexicon::continues_line(kind));
}

TEST(Lexicon, OperatorTextsAndWords) {
  for (int c = 0; c < 256; ++c)
    for (int eq = 0; eq < 2; ++eq) {
      const unsigned char b = static_cast<unsigned char>(c);
      const lexicon::Operator* op = lexicon::operator_of(b);
      const std::string_view text = lexicon::operator_text(b, eq);
      EXPECT_EQ(text, op ? (eq ? op->equals : op->alone) : std::string_view{});
      const uint64_t w = lexicon::kOperatorWords.word[2 * c + eq];
      EXPECT_EQ(w >> 56, text.size());
      std::string from_word;
      for (std::size_t i = 0; i < text.size(); ++i) from_word += static_cast<char>(w >> (8 * i) & 0xff);
      EXPECT_EQ(from_word, text);
      EXPECT_EQ(w & ~(uint64_t{0xff} << 56) >> (8 * text.size()) << (8 * text.size()), 0u) << c;
    }
  EXPECT_EQ(lexicon::kDoublingBytes, lexicon::ByteSet::of("&|"));
}

TEST(Lexicon, KeywordLookup) {
  std::set<int> kinds;
  for (const lexicon::Keyword& k : lexicon::kKeywords) {
    EXPECT_EQ(lexicon::keyword_kind(k.word), k.kind) << k.word;
    EXPECT_EQ(lexicon::keyword_kind(lexicon::word_bytes(k.word)), k.kind);
    EXPECT_TRUE(kinds.insert(k.kind).second) << "two keywords of one kind";
    // Not the word one letter short or long, nor in capitals.
    EXPECT_EQ(lexicon::keyword_kind(k.word.substr(0, k.word.size() - 1)), STMT_OTHER);
    EXPECT_EQ(lexicon::keyword_kind(std::string(k.word) + "s"), STMT_OTHER);
    std::string upper(k.word);
    for (char& ch : upper) ch = static_cast<char>(ch - 32);
    EXPECT_EQ(lexicon::keyword_kind(upper), STMT_OTHER);
  }
  for (const char* w : {"", "x", "function", "include", "define", "elif", "iff", "repeats", "whil"})
    EXPECT_EQ(lexicon::keyword_kind(w), STMT_OTHER) << w;
  // keyword_kind_at reads eight bytes whatever follows the word.
  char padded[16];
  for (const lexicon::Keyword& k : lexicon::kKeywords) {
    std::memset(padded, 'x', sizeof padded);
    std::memcpy(padded, k.word.data(), k.word.size());
    const int n = static_cast<int>(k.word.size());
    EXPECT_EQ(lexicon::keyword_kind_at(padded, n), k.kind) << k.word;
    EXPECT_EQ(lexicon::keyword_kind_at(padded, n - 1), STMT_OTHER) << k.word;
    EXPECT_EQ(lexicon::keyword_kind_at(padded, n + 1), STMT_OTHER) << k.word;
  }
  EXPECT_EQ(lexicon::keyword_kind_at("function", 8), STMT_OTHER);
  EXPECT_TRUE(lexicon::acted_on("function"));
  EXPECT_TRUE(lexicon::acted_on("include"));
  EXPECT_FALSE(lexicon::acted_on("functio"));
  EXPECT_FALSE(lexicon::acted_on("includes"));
}

// A keyword added is one entry: the lookup finds places for more keywords
// on its own.
TEST(Lexicon, TheKeywordTableGrows) {
  static constexpr lexicon::Keyword more[] = {
      {"break", 1}, {"do", 2},      {"else", 3},    {"for", 4},   {"if", 5},     {"next", 6},  {"repeat", 7},
      {"return", 8}, {"string", 9}, {"until", 10}, {"while", 11}, {"switch", 12}, {"case", 13}, {"default", 14},
      {"elif", 15}, {"loop", 16},   {"goto", 17},   {"stop", 18},
  };
  static constexpr lexicon::detail::KeywordTable table{more};
  static_assert(table.found);
  for (const lexicon::Keyword& k : more) {
    EXPECT_EQ(table.kind_of(lexicon::word_bytes(k.word)), k.kind) << k.word;
    // By its text in a buffer, ended by a 0; not with a letter more or less.
    char text[16] = {};
    std::memcpy(text, k.word.data(), k.word.size());
    EXPECT_EQ(table.kind_of_text(text), k.kind) << k.word;
    text[k.word.size()] = 's';
    EXPECT_EQ(table.kind_of_text(text), STMT_OTHER) << k.word << "s";
    text[k.word.size()] = 0;
    text[k.word.size() - 1] = 0;
    EXPECT_EQ(table.kind_of_text(text), STMT_OTHER) << k.word << " but its last letter";
  }
  // A word of eight letters or more is none of seven.
  EXPECT_EQ(table.kind_of_text("defaults\0\0\0\0\0\0\0"), STMT_OTHER);
  // The fourteen keywords of today, switch, case and default among them,
  // find no sixteen places in the search, and take 32.
  EXPECT_EQ(lexicon::kKeywordTable.bits, 5);
}

// Each keyword begins its statement in the translator: its word translates
// otherwise than a plain word of the same length does, both ways.
TEST(Lexicon, KeywordsBeginTheirStatements) {
  for (int fast = 0; fast < 2; ++fast) {
    Settings s;
    s.fast_paths = fast;
    for (const lexicon::Keyword& k : lexicon::kKeywords) {
      const std::string w(k.word);
      // switch begins one before a brace, case and default directly inside one.
      const bool in_switch = k.kind == STMT_CASE || k.kind == STMT_DEFAULT;
      const std::string statement = w + (k.kind == STMT_SWITCH ? " (x) {" : " x");
      const std::string source = in_switch               ? "switch (y) {\n" + statement + "\n}\n"
                                 : k.kind == STMT_SWITCH ? statement + "\n}\n"
                                                         : statement + "\n";
      const TranslationResult r = translate_text(source, s);
      EXPECT_EQ(r.output.find("      " + statement + "\n"), std::string::npos) << w;
    }
    EXPECT_EQ(translate_text("iff x\n", s).output, "      iff x\n");
  }
}

// The fuzz dictionary holds every keyword, every operator with a '=' and
// doubled where it doubles, function, include and the end bytes.
TEST(Lexicon, TheFuzzDictionaryHoldsTheLexicon) {
  std::ifstream in(RATFOR_FUZZ_DICT);
  ASSERT_TRUE(in) << RATFOR_FUZZ_DICT;
  std::set<std::string> entries;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    if (open == std::string::npos || close <= open) continue;
    std::string e;
    for (std::size_t i = open + 1; i < close; ++i) {
      if (line[i] == '\\' && line[i + 1] == 'x') {
        e += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
        i += 3;
      } else if (line[i] == '\\') {
        e += line[++i];
      } else {
        e += line[i];
      }
    }
    entries.insert(e);
  }
  std::vector<std::string> want = {std::string(lexicon::kFunction), std::string(lexicon::kInclude)};
  for (const lexicon::Keyword& k : lexicon::kKeywords) want.emplace_back(k.word);
  for (const lexicon::Operator& op : lexicon::kOperators) {
    want.push_back(byte(op.first) + "=");
    if (op.doubles) want.push_back(byte(op.first) + byte(op.first));
  }
  for (unsigned char c : lexicon::kFileEnds) want.push_back(byte(c));
  for (const std::string& w : want) EXPECT_TRUE(entries.count(w)) << "fuzz/ratfor.dict lacks \"" << w << "\"";
}

// The byte sets that filters are built from.
TEST(Lexicon, ByteSets) {
  using lexicon::ByteSet;
  EXPECT_EQ(lexicon::kOperatorBytes, ByteSet::range('<', 3) | ByteSet::of("~^!&|"));
  EXPECT_EQ(lexicon::kEndsConditionWord,
            ByteSet::range(3, 30) | ByteSet::of("()*+,-/;<=>!&^|~"));
  EXPECT_FALSE(lexicon::kEndsConditionWord.has(1));
  EXPECT_FALSE(lexicon::kEndsConditionWord.has(2));
  EXPECT_TRUE(lexicon::kEndsConditionWord.has(' '));
  EXPECT_FALSE(lexicon::kEndsConditionWord.has('!' + 1));
  EXPECT_EQ(lexicon::kContinuesBytes, ByteSet::of(",+-*(_!=&|"));
  // The operator filter as a vector path writes it: < = > by a range, ~ and
  // ^ by their 0x20 bit, ! & | one by one.
  static_assert(ByteSet::where([](unsigned char c) {
                  return static_cast<unsigned char>(c - '<') < 3 || (c | 0x20) == '~' || c == '!' || c == '&' ||
                         c == '|';
                }) == lexicon::kOperatorBytes);
  constexpr lexicon::ByteTable table{lexicon::kOperatorBytes};
  for (int c = 0; c < 256; ++c) EXPECT_EQ(table.table[c], lexicon::kOperatorBytes.has(static_cast<unsigned char>(c)));
}

}  // namespace
}  // namespace ratfor
