// Checks of fixed-form Fortran text.
#include "fortran_check.h"

#include <cctype>
#include <map>
#include <set>

namespace ratfor_test {

namespace {

// Reads fixed-form Fortran line by line, checks the columns of each line and joins continuation
// lines into statements, gathered one program unit at a time. Label rules need the whole unit,
// since a goto may name a label further down, so check_unit runs once a unit is complete. Messages
// collect in one list, and reading goes on after a fault, except at a last line without a line
// end.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// One statement: its first line's number and label, and its text from
// column 7 on, continuation lines joined.
struct Statement {
  std::size_t line = 0;
  std::string label;
  std::string text;
};

// The labels that a statement's text names: after each "goto ", and after
// a "do" that begins it.
std::vector<std::string> named_labels(const std::string& text) {
  std::vector<std::string> labels;
  for (std::size_t at = text.find("goto "); at != std::string::npos; at = text.find("goto ", at + 1)) {
    std::size_t i = at + 5, start = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    if (i > start) labels.push_back(text.substr(start, i - start));
  }
  // A word such as double has no digit after its do and names no label; do23000 i = 1, 2 names
  // 23000.
  if (text.compare(0, 2, "do") == 0) {
    std::size_t i = 2;
    while (i < text.size() && is_digit(text[i])) ++i;
    if (i > 2) labels.push_back(text.substr(2, i - 2));
  }
  return labels;
}

void check_unit(const std::vector<Statement>& unit, std::vector<std::string>& faults) {
  std::map<std::string, int> defined;
  // Testing for exactly 2 reports a label once, however many more times it is defined.
  for (const Statement& s : unit)
    if (!s.label.empty() && ++defined[s.label] == 2)
      faults.push_back("line " + std::to_string(s.line) + ": label " + s.label + " defined twice in its unit");
  for (const Statement& s : unit)
    for (const std::string& label : named_labels(s.text))
      if (defined[label] != 1)
        faults.push_back("line " + std::to_string(s.line) + ": label " + label + " named but defined " +
                         std::to_string(defined[label]) + " times in its unit");
}

}  // namespace

std::vector<std::string> check_fortran(const std::string& fortran) {
  std::vector<std::string> faults;
  std::vector<Statement> unit;
  std::set<std::string> generated;
  std::size_t start = 0, number = 0;
  while (start < fortran.size()) {
    ++number;
    std::size_t end = fortran.find('\n', start);
    std::string where = "line " + std::to_string(number) + ": ";
    if (end == std::string::npos) {
      faults.push_back(where + "no line end after the last line");
      break;
    }
    std::string line = fortran.substr(start, end - start);
    start = end + 1;
    if (line.size() > 72) faults.push_back(where + "longer than 72 columns");
    if (line.size() < 7) {
      faults.push_back(where + "no statement text: '" + line + "'");
      continue;
    }
    std::size_t digits = 0;
    while (digits < 5 && is_digit(line[digits])) ++digits;
    for (std::size_t i = digits; i < 5; ++i)
      if (line[i] != ' ') faults.push_back(where + "columns 1-5 are not a label: '" + line.substr(0, 5) + "'");
    std::string label = line.substr(0, digits);
    if (line[5] == '*') {
      if (!label.empty()) faults.push_back(where + "a continuation line with a label");
      if (unit.empty()) {
        faults.push_back(where + "a continuation line with nothing to continue");
        continue;
      }
      // Joined without a blank, so a label cut by the line end is whole again: goto 2 continued by
      // 3002 becomes goto 23002.
      unit.back().text += line.substr(6);
      continue;
    }
    if (line[5] != ' ') faults.push_back(where + "column 6 is neither blank nor '*'");
    // The unit closes only when the next statement starts, because until then a continuation line
    // could still add to the text "end".
    if (!unit.empty() && unit.back().text == "end") {
      check_unit(unit, faults);
      unit.clear();
    }
    // With five digits on both sides, comparing as text orders them as numbers. The set is kept
    // across units, unlike unit.
    if (label.size() == 5 && label >= "23000" && !generated.insert(label).second)
      faults.push_back(where + "generated label " + label + " defined twice");
    unit.push_back({number, label, line.substr(6)});
  }
  // The last unit has no statement after it to close it.
  check_unit(unit, faults);
  return faults;
}

}  // namespace ratfor_test
