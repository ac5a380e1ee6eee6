// ratfor_generate SEED DIR: writes the generated program of SEED into DIR
// (main.r and the files it includes), to look at a failing seed by hand.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "program_generator.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ratfor_generate SEED DIR\n";
    return 1;
  }
  std::filesystem::path dir = argv[2];
  std::filesystem::create_directories(dir);
  ratfor_test::GeneratedProgram p = ratfor_test::generate_program(std::strtoull(argv[1], nullptr, 10));
  std::ofstream(dir / "main.r", std::ios::binary) << p.source;
  for (const auto& [name, text] : p.files) std::ofstream(dir / name, std::ios::binary) << text;
  return 0;
}
