// Fortran output lines: columns, continuation lines, the after-jump flag and labels.
#include "translate/output.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "context.h"
#include "driver/diagnostics.h"

namespace ratfor {
namespace {

struct Lines {
  Lines() : stream(""), cx(&stream) {
    cx.out.text = &text;
    diag.attach(cx);
    diag.text = &reports;
  }
  // What has been written so far.
  const std::string& written() {
    cx.out.flush();
    return text;
  }
  InputStream stream;
  Context cx;
  Diagnostics diag;
  std::string text;
  std::string reports;
};

// Each row runs its calls on a fresh Output and gives the whole text expected from them, so a row
// depends on nothing an earlier row left behind.
TEST(Output, CallTable) {
  struct Row {
    const char* what;
    std::function<void(Output&)> calls;
    std::string lines;
    // The flag's value after the calls. A row that needs it set beforehand does so itself, in its
    // first call.
    int after_jump;
  };
  const std::vector<Row> rows = {
      {"continue with a label", [](Output& o) { o.out_continue(23001); }, "23001 continue\n", 0},
      {"labelled test and goto",
       [](Output& o) {
         o.out_number(23000);
         // Pads the label field: the five digits of 23000 get one blank, so that the statement
         // starts in column 7.
         o.out_tab();
         o.out_string("if(.not.(x))");
         o.out_goto(23002);
       },
       "23000 if(.not.(x))goto 23002\n", 0},
      {"plain statement",
       [](Output& o) {
         o.out_tab();
         o.out_string("i=i+1");
         o.out_line_end();
       },
       "      i=i+1\n", 0},
      {"continue 0 on an empty line",
       [](Output& o) {
         // Label 0 stands for no label. With nothing pending on the line there is nothing to
         // write, yet the flag is still cleared.
         o.after_jump = 1;
         o.out_continue(0);
       },
       "", 0},
      {"continue 0 after a user label",
       [](Output& o) {
         // The pending 10 makes the continue necessary even with label 0, since the user's label
         // needs a statement to stand on.
         o.out_string("10");
         o.out_tab();
         o.out_continue(0);
       },
       "10    continue\n", 0},
      {"goto after a jump",
       [](Output& o) {
         // With the flag set and no label pending, the goto is dropped and the flag stays 1; only
         // the continue in the next row clears it.
         o.after_jump = 1;
         o.out_goto(23005);
       },
       "", 1},
      {"continue after a jump clears the flag",
       [](Output& o) {
         o.after_jump = 1;
         o.out_continue(23004);
       },
       "23004 continue\n", 0},
      {"goto after a label",
       [](Output& o) {
         o.out_string("10");
         // No out_tab is needed before a goto: it pads the pending label to column 6 itself, and
         // it also ends the line.
         o.out_goto(23000);
       },
       "10    goto 23000\n", 0},
      {"a long label pushes the text on",
       [](Output& o) {
         // Seven characters are already past the label field, so out_tab adds no blank and x
         // follows directly.
         o.out_string("1234567");
         o.out_tab();
         o.out_string("x");
         o.out_line_end();
       },
       "1234567x\n", 0},
      {"numbers",
       [](Output& o) {
         o.out_tab();
         o.out_number(0);
         o.out_char(' ');
         o.out_number(32767);
         o.out_char(' ');
         o.out_number(32768);
         o.out_char(' ');
         o.out_number(99999);
         o.out_line_end();
       },
       "      0 32767 32768 99999\n", 0},
      {"a goto that ends a line at its last column",
       [](Output& o) {
         o.out_tab();
         // Six blanks, 56 letters and the ten characters of "goto 23002" make exactly 72 columns.
         o.out_string(std::string(56, 'a').c_str());
         o.out_goto(23002);
       },
       "      " + std::string(56, 'a') + "goto 23002\n", 0},
      {"a goto one column too long goes on on a continuation line",
       [](Output& o) {
         o.out_tab();
         // One letter more puts the final 2 in column 73, so it moves to a continuation line,
         // after five blanks and the mark in column 6.
         o.out_string(std::string(57, 'a').c_str());
         o.out_goto(23002);
       },
       "      " + std::string(57, 'a') + "goto 2300\n     *2\n", 0},
      {"a goto and a continue with short labels",
       [](Output& o) {
         o.out_goto(7);
         o.out_continue(10);
         // The pending 5 and the label 23001 fill the six columns between them, which leaves no
         // blank before continue.
         o.out_string("5");
         o.out_continue(23001);
       },
       "      goto 7\n10    continue\n523001continue\n", 0},
      {"a test's parenthesis and goto that end a line at its last column",
       [](Output& o) {
         o.out_tab();
         // The parenthesis makes eleven characters: 6 + 55 + 11 = 72.
         o.out_string(std::string(55, 'a').c_str());
         o.out_paren_goto(23002);
       },
       "      " + std::string(55, 'a') + ")goto 23002\n", 0},
      {"a test's parenthesis and goto one column too long",
       [](Output& o) {
         o.out_tab();
         o.out_string(std::string(56, 'a').c_str());
         o.out_paren_goto(23002);
       },
       "      " + std::string(56, 'a') + ")goto 2300\n     *2\n", 0},
      {"a test's parenthesis and goto after a full line",
       [](Output& o) {
         o.out_tab();
         // The line is full at 6 + 66 = 72, so the break comes before the parenthesis.
         o.out_string(std::string(66, 'a').c_str());
         o.out_paren_goto(23002);
       },
       "      " + std::string(66, 'a') + "\n     *)goto 23002\n", 0},
      {"a test's parenthesis and goto broken inside the word goto",
       [](Output& o) {
         o.out_tab();
         // Column 68 is the last one used, so ")got" takes 69 to 72 and the rest goes on.
         o.out_string(std::string(62, 'a').c_str());
         o.out_paren_goto(23002);
       },
       "      " + std::string(62, 'a') + ")got\n     *o 23002\n", 0},
      {"a jump and a continue alone",
       [](Output& o) { o.out_goto_continue(23000, 23003); },
       "      goto 23000\n23003 continue\n", 0},
      {"a jump and a continue after a label",
       [](Output& o) {
         o.out_string("10");
         // The pending label goes to the goto, which is the first statement written; the continue
         // has its own.
         o.out_goto_continue(23000, 23003);
       },
       "10    goto 23000\n23003 continue\n", 0},
      {"a jump and a continue after a jump",
       [](Output& o) {
         o.after_jump = 1;
         // Only the goto half is dropped; the continue is written because its label can be a jump
         // target, and it clears the flag.
         o.out_goto_continue(23000, 23003);
       },
       "23003 continue\n", 0},
      {"labels whose digits hold zeros, at both ends of their range",
       [](Output& o) {
         o.out_continue(10000);
         o.out_goto_continue(99999, 10900);
         o.out_goto(20009);
         o.out_tab();
         o.out_string(std::string(52, 'a').c_str());
         o.out_paren_goto(30090);
         o.out_number(40100);
         o.out_tab();
         // A label field of 6, 61 letters and the five digits of 90001 end at column 72, so the
         // number stays whole.
         o.out_string(std::string(61, 'b').c_str());
         o.out_number(90001);
         o.out_line_end();
       },
       "10000 continue\n      goto 99999\n10900 continue\n      goto 20009\n"
       "      " + std::string(52, 'a') + ")goto 30090\n40100 " + std::string(61, 'b') + "90001\n",
       0},
      {"two continues alone, after a jump",
       [](Output& o) {
         o.after_jump = 1;
         o.out_continue_continue(23004, 23005);
       },
       "23004 continue\n23005 continue\n", 0},
      {"two continues after a pending label",
       [](Output& o) {
         o.out_string("10");
         o.out_continue_continue(23004, 23005);
       },
       "1023004continue\n23005 continue\n", 0},
      {"a labelled text line alone, up to the last column",
       [](Output& o) {
         const std::string text(66, 'i');
         // The length is passed beside the text: 6 columns of label and 66 of text fill the line.
         o.out_label_text_line(23001, text.c_str(), 66);
       },
       "23001 " + std::string(66, 'i') + "\n", 0},
      {"a labelled text line one column too long",
       [](Output& o) {
         const std::string text = std::string(66, 'i') + "j";
         o.out_label_text_line(23001, text.c_str(), 67);
       },
       "23001 " + std::string(66, 'i') + "\n     *j\n", 0},
      {"a labelled text line after a pending label, and with a short label",
       [](Output& o) {
         o.out_string("10");
         o.out_label_text_line(23001, "i=i+1", 5);
         // A one-digit label is padded with five blanks, so the text still starts in column 7.
         o.out_label_text_line(7, "j=j+1", 5);
       },
       "1023001i=i+1\n7     j=j+1\n", 0},
      {"a percent sign is written as it is",
       [](Output& o) {
         o.out_tab();
         o.out_string("s = '100%d'");
         o.out_line_end();
       },
       "      s = '100%d'\n", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Lines l;
    row.calls(l.cx.out);
    EXPECT_EQ(l.written(), row.lines);
    EXPECT_EQ(l.cx.out.after_jump, row.after_jump);
    // Each row must finish its line, or write nothing, so that the next statement would start at
    // column 0.
    EXPECT_EQ(l.cx.out.output_column, 0);
  }
}

// A full line is not broken until another character comes, so exactly 66 characters after the tab
// leave no empty continuation line.
TEST(Output, BreaksTheLineWhenThe73rdCharacterArrives) {
  const std::string text66(66, 'a');
  Lines exact;
  exact.cx.out.out_tab();
  exact.cx.out.out_string(text66.c_str());
  exact.cx.out.out_line_end();
  EXPECT_EQ(exact.written(), "      " + text66 + "\n");

  Lines one_more;
  one_more.cx.out.out_tab();
  one_more.cx.out.out_string((text66 + "b").c_str());
  // The column counts the six characters of the continuation prefix and the b.
  EXPECT_EQ(one_more.cx.out.output_column, 7);
  one_more.cx.out.out_line_end();
  EXPECT_EQ(one_more.written(), "      " + text66 + "\n     *b\n");

  // 140 characters: 66 on the first line, 66 on the first continuation, 8 on the next.
  std::string text140;
  // The letters repeat every 26, and 66 is no multiple of that, so a character lost or doubled at
  // a break shows in the comparison.
  for (int i = 0; i < 140; ++i) text140 += static_cast<char>('a' + i % 26);
  Lines three;
  three.cx.out.out_tab();
  three.cx.out.out_string(text140.c_str());
  three.cx.out.out_line_end();
  EXPECT_EQ(three.written(), "      " + text140.substr(0, 66) + "\n     *" + text140.substr(66, 66) +
                                 "\n     *" + text140.substr(132) + "\n");

  // Text appended in one piece breaks as the same characters one at a time do.
  Lines pieces;
  pieces.cx.out.out_tab();
  // The x takes one of the 66 columns, so the long piece divides into 65, 66 and 9 characters.
  pieces.cx.out.out_text("x", 1);
  pieces.cx.out.out_text(text140.data(), 140);
  pieces.cx.out.out_line_end();
  EXPECT_EQ(pieces.written(), "      x" + text140.substr(0, 65) + "\n     *" + text140.substr(65, 66) +
                                  "\n     *" + text140.substr(131) + "\n");

  // The break falls wherever the 73rd character does, inside a number too.
  Lines number;
  number.cx.out.out_tab();
  number.cx.out.out_string(std::string(64, 'g').c_str());
  number.cx.out.out_goto(23000);
  EXPECT_EQ(number.written(), "      " + std::string(64, 'g') + "go\n     *to 23000\n");
}

// out_text breaks a text of any length, begun at any column, as out_char
// does its characters one at a time: its pieces are copied in copies of
// fixed size that may overlap.
TEST(Output, TextBreaksAsItsCharactersDo) {
  std::string text;
  for (int i = 0; i < 150; ++i) text += static_cast<char>('!' + i % 90);
  for (int column = 6; column <= 72; ++column) {
    for (int n = 0; n <= 150; n += n < 70 ? 1 : 16) {
      Lines pieces;
      Lines chars;
      for (Lines* lines : {&pieces, &chars}) {
        lines->cx.out.out_tab();
        for (int i = 6; i < column; ++i) lines->cx.out.out_char('.');
      }
      pieces.cx.out.out_text(text.data(), n);
      for (int i = 0; i < n; ++i) chars.cx.out.out_char(text[i]);
      pieces.cx.out.out_line_end();
      chars.cx.out.out_line_end();
      ASSERT_EQ(pieces.written(), chars.written()) << "column " << column << ", " << n << " characters";
    }
  }
}

// A marker stands before an initial line whose origin is not the line the
// compiler counts for it; continuation lines count but are never marked.
TEST(Output, MarkersCountEveryPhysicalLine) {
  Lines l;
  Output& o = l.cx.out;
  o.line_markers = true;
  auto line = [&](const char* name, int64_t n, const std::string& text) {
    l.cx.origins.origin = {name, n};
    o.out_tab();
    o.out_string(text.c_str());
    o.out_line_end();
  };
  line("p.r", 3, "a = 1");               // the first line always gets one
  line("p.r", 4, "b = 2");               // counted as 4
  line("p.r", 4, "c = 3");               // counted as 5
  line("p.r", 5, std::string(67, 'd'));  // counted as 5, with a continuation line as 6
  line("p.r", 7, "e = 4");               // counted as 7
  line("p.r", 7, "f = 5");               // counted as 8
  line("q.r", 9, "g = 6");               // another file
  line("a\\\"b\nc", 1, "h = 7");         // a backslash, a quote and a line end in the name
  EXPECT_EQ(l.written(),
            "# 3 \"p.r\"\n      a = 1\n      b = 2\n# 4 \"p.r\"\n      c = 3\n"
            "      " + std::string(66, 'd') + "\n     *d\n"
            "      e = 4\n# 7 \"p.r\"\n      f = 5\n# 9 \"q.r\"\n      g = 6\n"
            "# 1 \"a\\\\\\\"b\\nc\"\n      h = 7\n");
}

// Lines are assembled where they end up in the buffer of lines: many
// buffers' worth, whole-line writers among them, continuation lines, a
// flush with a line pending, and markers asked for with a line begun, all
// come out as written.
TEST(Output, LinesSurviveTheBufferFillingAndFlushes) {
  for (const std::size_t flush_at : {std::size_t{0}, std::size_t{100}}) {
    Lines l;
    Output& o = l.cx.out;
    if (flush_at) o.flush_sooner(flush_at);
    std::string want;
    for (int i = 0; i < 4000; ++i) {
      std::string text = "x";
      text += std::to_string(i);
      text += " = ";
      text.append(static_cast<std::size_t>(i % 90), 'y');
      o.out_tab();
      o.out_string(text.c_str());
      o.out_line_end();
      want += "      ";
      want += text.substr(0, 66);
      want += "\n";
      if (text.size() > 66) {
        want += "     *";
        want += text.substr(66);
        want += "\n";
      }
      o.out_goto_continue(23000 + i % 7, 24000 + i % 5);
      want += "      goto ";
      want += std::to_string(23000 + i % 7);
      want += "\n";
      want += std::to_string(24000 + i % 5);
      want += " continue\n";
      if (i % 1000 == 0) {
        o.out_tab();
        o.out_char('a');
        o.flush();
        o.out_char('b');
        o.out_line_end();
        want += "      ab\n";
      }
    }
    EXPECT_EQ(l.written(), want);
  }

  Lines marked;
  marked.cx.origins.origin = {"p.r", 3};
  marked.cx.out.out_tab();
  marked.cx.out.out_char('a');
  marked.cx.out.line_markers = true;
  marked.cx.out.out_char('b');
  marked.cx.out.out_line_end();
  EXPECT_EQ(marked.written(), "# 3 \"p.r\"\n      ab\n");
}

// new_labels returns the first label of a consecutive block and moves next_label past it: three
// from 23000 leave 23003 for the next caller.
TEST(Output, HandsOutLabelsInBlocks) {
  Lines l;
  EXPECT_EQ(l.cx.out.new_labels(3), 23000);
  EXPECT_EQ(l.cx.out.new_labels(2), 23003);
  EXPECT_EQ(l.cx.out.next_label, 23005);

  // Past the 16-bit range the labels keep their five digits.
  l.cx.out.next_label = 32767;
  EXPECT_EQ(l.cx.out.new_labels(2), 32767);
  EXPECT_EQ(l.cx.out.new_labels(1), 32769);
  EXPECT_EQ(l.reports, "");
}

TEST(Output, NoLabelAbove99999) {
  Lines l;
  l.cx.out.next_label = 99997;
  // The limit applies to the last label of the block: 99997 + 3 - 1 = 99999 still fits, and leaves
  // nothing for the call after it.
  EXPECT_EQ(l.cx.out.new_labels(3), 99997);  // the last one is 99999
  EXPECT_EQ(l.reports, "");
  EXPECT_THROW(l.cx.out.new_labels(1), FatalExit);
  EXPECT_EQ(l.reports, "error at line 1: \n      too many labels.\n");

  Lines block;
  // Two labels are left, but a block is given whole or not at all, so asking for three is fatal.
  block.cx.out.next_label = 99998;
  EXPECT_THROW(block.cx.out.new_labels(3), FatalExit);  // would end at 100000
  EXPECT_EQ(block.reports, "error at line 1: \n      too many labels.\n");
}

}  // namespace
}  // namespace ratfor
