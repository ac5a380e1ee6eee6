// The generator's presets: the output invariants' small programs with every
// construct, and the benchmark's workloads, each a source of one shape.
#include <string>
#include <string_view>
#include <vector>

#include "program_generator.h"

namespace ratfor_gen {

namespace {

// The atoms of an expression, in atom()'s order: three variables, a
// number, a radix number, a defined constant, an array element, a string
// element, max, mod, a function call, a parenthesised expression.
enum Atom { kVariable = 0, kNumber = 3, kRadix, kConstant, kElement, kStringElement, kMax, kMod, kCall, kParens };

void weigh(Preset* p, std::initializer_list<std::pair<Atom, int>> weights) {
  for (auto [atom, weight] : weights) {
    if (atom == kVariable) {
      for (int i = 0; i < 3; ++i) p->atom_weights[i] = weight;
    } else {
      p->atom_weights[atom] = weight;
    }
  }
}

// Ordinary code, as a user writes it: lower case, few radix numbers and
// continuation lines, no include files, and a bounded table of names, so
// that 1 MiB and 100 MiB hold the same kinds of statement.
Preset mixed() {
  Preset p;
  p.name = "mixed";
  p.include_files = false;
  p.keyword_case = false;
  p.keyword_aliases = false;
  p.long_names = true;
  p.long_share = 85;
  p.lower_case_only = true;
  p.labels = 3;
  p.strings_max = 1;
  p.defines = 1;
  p.start_defines_min = 20;
  p.start_defines_max = 40;
  p.max_names = 150;
  p.wrap = 6;
  p.wrap_extras = 0;
  p.underscores = 1;
  p.statements_min = 20;
  p.statements_max = 60;
  p.unit_items_min = 8;
  p.unit_items_max = 30;
  p.terms_max = 4;
  weigh(&p, {{kVariable, 3}, {kNumber, 3}, {kRadix, 0}, {kConstant, 1}, {kStringElement, 0}, {kMod, 0}});
  return p;
}

// Compound statements as dense as the labels allow, spread over the size.
Preset control() {
  Preset p = mixed();
  p.name = "control";
  p.simple = 15;
  p.body_simple = 25;
  p.long_share = 95;
  p.terms_max = 5;
  p.max_depth = 7;
  p.spread_labels = true;
  return p;
}

// Thousands of defines, and statements whose words are mostly defined names.
Preset defines() {
  Preset p = mixed();
  p.name = "defines";
  p.start_defines_min = 2000;
  p.start_defines_max = 2000;
  p.max_names = 0;
  p.variable_aliases = 2000;
  p.alias_uses = 50;
  p.defines = 10;
  weigh(&p, {{kConstant, 2}, {kNumber, 2}});
  return p;
}

// Statements nested close to the limit of the statement stack.
Preset nested() {
  Preset p = mixed();
  p.name = "nested";
  p.simple = 4;
  p.body_simple = 3;
  p.max_depth = 60;
  p.statements_min = 150;
  p.statements_max = 250;
  p.unit_items_min = 1;
  p.unit_items_max = 3;
  p.spread_labels = true;
  return p;
}

// Hard but valid input: defined names used and redefined, continuation
// lines, upper- and mixed-case words, runs of blanks, radix numbers,
// comments inside conditions.
Preset hard() {
  Preset p = mixed();
  p.name = "hard";
  p.keyword_case = true;
  p.mixed_case = 60;
  p.max_names = 60;
  p.redefine = 90;
  p.defines = 3;
  p.variable_aliases = 40;
  p.alias_uses = 25;
  p.wrap = 30;
  p.blank_runs = 15;
  p.wrap_extras = 20;
  p.underscores = 4;
  p.lower_case_only = false;
  weigh(&p, {{kVariable, 2}, {kRadix, 1}, {kConstant, 5}, {kMod, 1}});
  return p;
}

struct Named {
  const char* name;
  Preset (*make)();
};

const Named kPresets[] = {{"invariants", [] { return Preset(); }},
                          {"mixed", mixed},
                          {"control", control},
                          {"defines", defines},
                          {"nested", nested},
                          {"hard", hard}};

}  // namespace

bool find_preset(std::string_view name, Preset* preset) {
  for (const Named& n : kPresets) {
    if (name == n.name) {
      *preset = n.make();
      return true;
    }
  }
  return false;
}

std::vector<std::string> preset_names() {
  std::vector<std::string> names;
  for (const Named& n : kPresets) names.emplace_back(n.name);
  return names;
}

}  // namespace ratfor_gen
