// The one generator of valid Ratfor programs, for the tests and the
// benchmark (it is no part of the translator). Random nesting of every
// statement kind, defines and their uses, include files, string
// declarations, long and continued lines, comments and labels; every
// program translates with no report. A preset says which of these a source
// holds and how often: the output invariants use one, each workload of the
// benchmark another. The same preset, seed and size always give the same
// bytes, on every machine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ratfor_gen {

/// What a generated source holds, and how often. The defaults are the
/// invariants preset: small programs with every construct, which gfortran
/// also compiles.
struct Preset {
  std::string name = "invariants";
  bool include_files = true;     ///< include statements and the files they name
  bool keyword_case = true;      ///< keywords now and then in upper case or capitalised
  bool keyword_aliases = true;   ///< defined names for keywords, used in their place
  bool long_names = false;       ///< variables and arrays with names of words (sum, buf) besides i, a
  int long_share = 50;           ///< percent of variables and arrays named by words, with long_names
  bool lower_case_only = false;  ///< no variables in upper case (I, J, K)
  int labels = 10;               ///< percent of statements with a label of their own
  int strings_max = 3;           ///< string declarations of a unit
  int mixed_case = 0;            ///< percent of long names in upper or mixed case
  int start_defines_min = 0;     ///< define lines before the first unit
  int start_defines_max = 4;
  int variable_aliases = 0;      ///< defined names for variables made at the start
  int alias_uses = 0;            ///< percent of variables written as one of those names
  int max_names = 0;             ///< defined constants; more define lines redefine (0: no bound)
  int redefine = 10;             ///< percent of define lines that redefine a name
  int defines = 4;               ///< percent of a sequence's items that are define lines
  int wrap = 12;                 ///< percent of operators after which the line goes on
  int blank_runs = 0;            ///< percent of the blanks after operators that are runs of blanks and tabs
  int wrap_extras = 20;          ///< percent of those with a comment, and with a blank line, between
  int underscores = 4;           ///< percent of operators in statements after an underscore that joins lines
  int terms_max = 2;             ///< operators of a short expression
  int simple = 40;               ///< percent of statements that open nothing
  int body_simple = 35;          ///< percent of bodies that are one plain statement
  int max_depth = 6;             ///< compound statements open at once
  int statements_min = 15;       ///< statements of a unit's body
  int statements_max = 80;
  int unit_items_min = 4;        ///< items of a unit's body at its top
  int unit_items_max = 16;
  int atom_weights[12] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  ///< see atom()
  bool spread_labels = false;    ///< spend the generated labels evenly over the size
};

/// The preset of a name: invariants, mixed, control, defines, nested or
/// hard; false when there is none of that name.
bool find_preset(std::string_view name, Preset* preset);

/// The names of the presets, for a usage text.
std::vector<std::string> preset_names();

/// A generated program: the main source and the files it includes, each
/// named relative to the directory the translation runs in.
struct Program {
  std::string source;
  std::vector<std::pair<std::string, std::string>> files;  ///< name, contents
};

/// Makes the program of `seed`: a few program units of the preset.
Program generate_program(uint64_t seed, const Preset& preset = Preset());

/// What a source of a given size took of the translator's limits.
struct SourceStats {
  int labels = 0;   ///< generated labels
  int deepest = 0;  ///< most statements open at once
};

/// Writes a source of program units to `out` until it holds at least `size`
/// bytes, within the translator's limits (generated labels, open
/// statements, definitions). The preset must have no include files. False
/// when a write failed.
bool write_source(const Preset& preset, uint64_t seed, uint64_t size, std::FILE* out, SourceStats* stats);

}  // namespace ratfor_gen
