#!/usr/bin/env bash
# Benchmark: the translator against `cat` on the same files, in one run.
#
# Builds Release, generates the inputs into a temporary directory, and prints
# one table: for each workload the best of RUNS runs of the translator and of
# `cat` copying the same files, their ratio, the translator's rate and its peak
# resident memory; then the instructions per input byte under callgrind.
#
#   bench/run.sh            # RUNS=5, build in build-bench
#   RUNS=3 BUILD=/tmp/b bench/run.sh
#   SEED=7 bench/run.sh     # other inputs of the same shapes
#   RATFOR=/path/to/ratfor bench/run.sh   # time another build of the translator
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-bench}
runs=${RUNS:-5}
seed=${SEED:-1}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRATFOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target ratfor gen_ratfor bench_measure >/dev/null
ratfor=${RATFOR:-$build/ratfor}
gen=$build/bench/gen_ratfor
measure=$build/bench/bench_measure

work=$(mktemp -d "${TMPDIR:-/tmp}/ratfor-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# generate MODE SIZE SEED NAME
generate() { "$gen" --mode "$1" --size "$2" --seed "$3" --out "$work/$4.r"; }

echo "generating inputs in $work ..." >&2
generate mixed 1M "$seed" mixed1
generate mixed 10M "$seed" mixed10
generate mixed 100M "$seed" mixed100
corpus=()
for i in $(seq 1 20); do
  generate control 5M $((seed * 100 + i)) "control$i"
  corpus+=(--in "$work/control$i.r")
done
generate defines 5M "$seed" defines
generate nested 5M "$seed" nested

# bytes FILE... : their total size
bytes() { cat "$@" | wc -c; }

# row NAME INPUT-ARGS... : measures the translator and cat on the inputs
row() {
  local name=$1
  shift
  local files=() a
  for a in "$@"; do [[ $a == --in ]] || files+=("$a"); done
  local size t_rat t_cat rss
  size=$(bytes "${files[@]}")
  read -r t_rat rss < <("$measure" --runs "$runs" --out "$work/out.f" "$@" -- "$ratfor" '{in}' '{out}')
  read -r t_cat _ < <("$measure" --runs "$runs" --stdout --out "$work/out.f" "$@" -- cat '{in}')
  awk -v name="$name" -v size="$size" -v tr="$t_rat" -v tc="$t_cat" -v rss="$rss" 'BEGIN {
    mib = size / 1048576
    printf "%-22s %9.1f %11.3f %9.3f %8.1f %8.1f %9.2f\n", name, mib, tr, tc, tr / tc, mib / tr, rss / 1024
  }'
}

echo
echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//') ($(nproc) cpus), $(uname -sr)"
echo "best of $runs runs; cat copies each file to a file, as the translator writes one"
echo
printf "%-22s %9s %11s %9s %8s %8s %9s\n" workload "size MiB" "ratfor s" "cat s" ratio "MiB/s" "RSS MiB"
row "mixed 1 MiB" --in "$work/mixed1.r"
row "mixed 10 MiB" --in "$work/mixed10.r"
row "mixed 100 MiB" --in "$work/mixed100.r"
row "control 20 x 5 MiB" "${corpus[@]}"
row "defines 5 MiB" --in "$work/defines.r"
row "nested 5 MiB" --in "$work/nested.r"

if command -v valgrind >/dev/null; then
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" --log-file="$work/callgrind.log" \
    "$ratfor" "$work/mixed1.r" "$work/out.f"
  ir=$(awk '/^summary:/ { print $2 }' "$work/callgrind.out")
  size=$(bytes "$work/mixed1.r")
  echo
  awk -v ir="$ir" -v size="$size" 'BEGIN {
    printf "callgrind, mixed 1 MiB: %d instructions, %.1f per input byte\n", ir, ir / size
  }'
else
  echo
  echo "callgrind: valgrind not installed (apt-get install valgrind)"
fi
