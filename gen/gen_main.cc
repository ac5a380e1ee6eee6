// gen_ratfor: writes a generated Ratfor source.
//
//   gen_ratfor [--preset NAME] [--seed N] --size BYTES[k|M|G] [--out FILE] [-v]
//   gen_ratfor [--preset NAME] [--seed N] --dir DIR
//
// With --size, a source of program units of at least BYTES bytes (to the
// standard output without --out), within the translator's limits; -v tells
// how many generated labels it takes and how many statements it opens at
// once. With --dir, the program of SEED as the invariant tests make it:
// DIR/main.r and the files it includes, to look at a failing seed by hand.
// The same arguments give the same bytes on every machine.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "program_generator.h"

namespace {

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
  std::string names;
  for (const std::string& n : ratfor_gen::preset_names()) names += (names.empty() ? "" : "|") + n;
  std::fprintf(stderr,
               "usage: gen_ratfor [--preset %s] [--seed N] --size BYTES[k|M|G] [--out FILE] [-v]\n"
               "       gen_ratfor [--preset NAME] [--seed N] --dir DIR\n",
               names.c_str());
  return 2;
}

struct Arguments {
  ratfor_gen::Preset preset;
  uint64_t seed = 1;
  uint64_t size = 0;
  const char* out = nullptr;
  const char* dir = nullptr;
  bool verbose = false;
};

bool parse(int argc, char** argv, Arguments* a) {
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    if (option == "-v") {
      a->verbose = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (option == "--preset") {
      if (!ratfor_gen::find_preset(v, &a->preset)) return false;
    } else if (option == "--seed") {
      a->seed = std::strtoull(v, nullptr, 10);
    } else if (option == "--size") {
      a->size = parse_size(v);
    } else if (option == "--out") {
      a->out = v;
    } else if (option == "--dir") {
      a->dir = v;
    } else {
      return false;
    }
  }
  return (a->size > 0) != (a->dir != nullptr);
}

int write_program(const Arguments& a) {
  std::filesystem::path dir = a.dir;
  std::filesystem::create_directories(dir);
  ratfor_gen::Program p = ratfor_gen::generate_program(a.seed, a.preset);
  std::ofstream(dir / "main.r", std::ios::binary) << p.source;
  for (const auto& [name, text] : p.files) std::ofstream(dir / name, std::ios::binary) << text;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments a;
  if (!parse(argc, argv, &a)) return usage();
  if (a.dir) return write_program(a);
  if (a.preset.include_files) {
    std::fprintf(stderr, "gen_ratfor: the %s preset has include files: use --dir\n", a.preset.name.c_str());
    return 2;
  }
  std::FILE* out = a.out ? std::fopen(a.out, "wb") : stdout;
  if (!out) {
    std::fprintf(stderr, "gen_ratfor: cannot create %s\n", a.out);
    return 1;
  }
  ratfor_gen::SourceStats stats;
  bool ok = ratfor_gen::write_source(a.preset, a.seed, a.size, out, &stats);
  if (std::fflush(out) != 0) ok = false;
  if (a.out && std::fclose(out) != 0) ok = false;
  if (!ok) {
    std::fputs("gen_ratfor: write error\n", stderr);
    return 1;
  }
  if (a.verbose) std::fprintf(stderr, "labels used: %d, most statements open: %d\n", stats.labels, stats.deepest);
  return 0;
}
