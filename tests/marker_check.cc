// Checks of Fortran written with line markers.
#include "marker_check.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

namespace ratfor_test {

namespace {

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool is_continuation(const std::string& line) {
  return line.size() >= 6 && line.compare(0, 5, "     ") == 0 && line[5] != ' ' && line[5] != '0';
}

bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Reads `# N "NAME"`, the name unescaped; false when the line is not of that form.
bool parse_marker(const std::string& line, int64_t* n, std::string* name) {
  if (!starts_with(line, "# ")) return false;
  std::size_t i = 2, digits = 0;
  *n = 0;
  for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i, ++digits)
    *n = *n * 10 + (line[i] - '0');
  if (digits == 0 || line.compare(i, 2, " \"") != 0) return false;
  name->clear();
  for (i += 2; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') return i + 1 == line.size();
    if (c == '\\') {
      if (++i == line.size()) return false;
      c = line[i] == 'n' ? '\n' : line[i];
    }
    *name += c;
  }
  return false;
}

// A source that markers name: its lines in lower case, and the line its end
// is read on, which is one past the last when the file ends with a line end.
struct SourceFile {
  std::vector<std::string> lines;
  int64_t end_line = 1;
};

SourceFile source_file(const std::string& text) {
  return {split_lines(lower(text)), 1 + static_cast<int64_t>(std::count(text.begin(), text.end(), '\n'))};
}

// The sources that markers name, read once.
class Sources {
 public:
  Sources(const std::filesystem::path& dir, const std::string& source_name, const std::string& source)
      : dir_(dir) {
    files_[source_name] = source_file(source);
  }
  // The file, or null when there is no such file.
  const SourceFile* find(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return &it->second;
    std::ifstream in(dir_ / name, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream s;
    s << in.rdbuf();
    return &(files_[name] = source_file(s.str()));
  }

 private:
  std::filesystem::path dir_;
  std::map<std::string, SourceFile> files_;
};

// What a statement's Ratfor line must hold, by the statement's Fortran text
// (from column 7, lower case); false when nothing is known.
bool expected_in_source(const std::string& label, const std::string& text, std::vector<std::string>* any_of) {
  any_of->clear();
  bool generated_label = label.size() == 5 && label >= "23000";
  if (starts_with(text, "if(.not.")) {
    *any_of = {"if", "while", "until", "for"};
  } else if (starts_with(text, "do2")) {
    *any_of = {"do"};
  } else if (starts_with(text, "data ") || starts_with(text, "integer ")) {
    // a string's two lines; a statement of the user's own
    *any_of = {"string", "integer", "data"};
  } else if (starts_with(text, "select case ")) {
    *any_of = {"switch"};
  } else if (starts_with(text, "case default") || starts_with(text, "case (")) {
    *any_of = {"case", "default"};
  } else if (starts_with(text, "end select")) {
    *any_of = {"}", "end"};  // a switch's right brace; a statement of the user's own
  } else if (starts_with(text, "include '")) {
    *any_of = {"include"};
  } else if (starts_with(text, "goto ") || starts_with(text, "continue") || starts_with(text, "return")) {
    return false;  // jumps and closing lines: any statement may write one
  } else if (generated_label) {
    return false;  // a for's increment, written where the loop is closed
  } else {
    std::size_t n = 0;
    while (n < text.size() && (std::isalnum(static_cast<unsigned char>(text[n])) || text[n] == '_')) ++n;
    if (n < 2 || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    // A value returned is written as the function's name.
    *any_of = {text.substr(0, n), "return"};
  }
  return true;
}

}  // namespace

std::vector<std::string> check_line_markers(const std::string& marked, const std::string& plain,
                                            const std::filesystem::path& dir, const std::string& source_name,
                                            const std::string& source, bool origins) {
  std::vector<std::string> faults;
  Sources sources(dir, source_name, source);
  std::vector<std::string> lines = split_lines(marked);
  std::string stripped;
  bool any_marker = false;
  std::string name;
  int64_t counted = 0;  // the line the compiler counts for the next line
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::string where = "output line " + std::to_string(i + 1) + " (" + line + "): ";
    int64_t n;
    std::string file;
    if (starts_with(line, "# ")) {
      if (!parse_marker(line, &n, &file)) {
        faults.push_back(where + "not a marker of the form # N \"NAME\"");
        continue;
      }
      if (i + 1 == lines.size()) faults.push_back(where + "a marker as the last line");
      else if (starts_with(lines[i + 1], "# ")) faults.push_back(where + "a marker before another");
      else if (is_continuation(lines[i + 1])) faults.push_back(where + "a marker before a continuation line");
      // Text written once the end of the file is read comes from the line
      // that end is on, as the report of an unexpected end names it.
      const SourceFile* text = sources.find(file);
      if (!text) faults.push_back(where + "names no source");
      else if (n < 1 || n > text->end_line) faults.push_back(where + "names no line of its file");
      if (any_marker && file == name && n == counted) faults.push_back(where + "a marker the compiler does not need");
      any_marker = true;
      name = file;
      counted = n;
      continue;
    }
    if (i == 0) faults.push_back("the first line is not a marker");
    stripped += line + "\n";
    int64_t origin = counted++;
    if (!origins || is_continuation(line) || line.size() <= 6) continue;
    std::string statement = lower(line.substr(6));
    for (std::size_t j = i + 1; j < lines.size() && is_continuation(lines[j]); ++j) statement += lower(lines[j].substr(6));
    std::vector<std::string> any_of;
    const SourceFile* text = sources.find(name);
    if (!text || origin < 1 || origin > static_cast<int64_t>(text->lines.size())) continue;
    if (!expected_in_source(line.substr(0, 5), statement, &any_of)) continue;
    const std::string& source_line = text->lines[static_cast<std::size_t>(origin - 1)];
    bool found = false;
    for (const std::string& word : any_of) found = found || source_line.find(word) != std::string::npos;
    if (!found)
      faults.push_back(where + "comes from " + name + ":" + std::to_string(origin) + " (" + source_line +
                       "), which does not hold " + any_of[0]);
  }
  if (stripped != plain) faults.push_back("without its markers the output is not the one written without them");
  return faults;
}

}  // namespace ratfor_test
