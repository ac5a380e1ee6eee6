#!/usr/bin/env bash
# Builds the translator, translates an example, compiles the Fortran with
# gfortran and runs it: the whole path from Ratfor source to a running program.
set -euo pipefail
cd "$(dirname "$0")/.."
example=${1:-examples/sieve.r}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRATFOR_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target ratfor >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$example" .r)
(cd "$(dirname "$example")" && "$OLDPWD/build/ratfor" "$(basename "$example")") > "$work/$name.f"
echo "== $example translated to Fortran:"
cat "$work/$name.f"
gfortran -std=legacy -ffixed-form -o "$work/$name" "$work/$name.f"
echo "== the program's output:"
(cd "$work" && "./$name")
