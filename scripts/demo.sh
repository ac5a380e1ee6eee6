#!/usr/bin/env bash
# Builds the translator, translates an example, compiles the Fortran with
# gfortran and runs it: the whole path from Ratfor source to a running program.
#
#   scripts/demo.sh [SOURCE.r]      (default examples/sieve.r)
#
# The translator runs in the source's directory, so that its include
# statements find their files there. When SOURCE has a SOURCE.expected beside
# it, the program's output is compared with it. The translator is built in
# build-demo/, without the tests, so that the test build in build/ keeps its
# settings.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
example=${1:-examples/sieve.r}
[ -f "$example" ] || { echo "demo: no such file: $example" >&2; exit 1; }
cmake -S . -B build-demo -DCMAKE_BUILD_TYPE=Release -DRATFOR_BUILD_TESTS=OFF >/dev/null
cmake --build build-demo -j"$(nproc)" --target ratfor >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$example" .r)
dir=$(dirname "$example")
ratfor=$PWD/build-demo/ratfor

echo "== ratfor $example > $name.f"
status=0
(cd "$dir" && "$ratfor" "$name.r" "$work/$name.f") 2> "$work/diagnostics" || status=$?
if [ -s "$work/diagnostics" ]; then
  echo "   exit status $status, diagnostics:"
  sed 's/^/   /' "$work/diagnostics"
else
  echo "   exit status $status, no diagnostics"
fi

echo
echo "== $name.f: labels in columns 1-5, '*' in column 6 marks a continuation line,"
echo "   statements in columns 7-72"
echo "         1         2         3         4         5         6         7  "
echo "123456789012345678901234567890123456789012345678901234567890123456789012"
cat "$work/$name.f"
[ "$status" -eq 0 ] || exit "$status"

echo
echo "== gfortran -std=legacy -ffixed-form -o $name $name.f"
gfortran -std=legacy -ffixed-form -o "$work/$name" "$work/$name.f"

echo
echo "== ./$name"
(cd "$work" && "./$name") | tee "$work/output"

expected=$dir/$name.expected
if [ -f "$expected" ]; then
  echo
  if cmp -s "$expected" "$work/output"; then
    echo "== the output is the same as $expected"
  else
    echo "== the output differs from $expected:"
    diff -u "$expected" "$work/output" || true
    exit 1
  fi
fi
