#!/usr/bin/env bash
# Benchmark: the translator against `cat` on the same files, in one run.
#
# Builds Release, generates the inputs into a temporary directory, and prints
# one table: for each workload the best of RUNS runs of the translator, of the
# floor program (bench_floor: 64 KiB reads, one byte-table pass, 64 KiB
# writes) and of `cat` copying the same files, the translator's time as a
# multiple of each, its rate and its peak resident memory; then the
# instructions per input byte of each workload under callgrind.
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
cmake --build "$build" -j"$(nproc)" --target ratfor gen_ratfor bench_measure bench_floor >/dev/null
ratfor=${RATFOR:-$build/ratfor}
gen=$build/gen/gen_ratfor
measure=$build/bench/bench_measure
floor=$build/bench/bench_floor

work=$(mktemp -d "${TMPDIR:-/tmp}/ratfor-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# generate PRESET SIZE SEED NAME
generate() { "$gen" --preset "$1" --size "$2" --seed "$3" --out "$work/$4.r"; }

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
generate hard 5M "$seed" hard

# bytes FILE... : their total size
bytes() { cat "$@" | wc -c; }

# row NAME INPUT-ARGS... : measures the translator, the floor program and cat
# on the inputs
row() {
  local name=$1
  shift
  local files=() a
  for a in "$@"; do [[ $a == --in ]] || files+=("$a"); done
  local size t_rat t_floor t_cat rss
  size=$(bytes "${files[@]}")
  read -r t_rat rss < <("$measure" --runs "$runs" --out "$work/out.f" "$@" -- "$ratfor" '{in}' '{out}')
  read -r t_floor _ < <("$measure" --runs "$runs" --out "$work/out.f" "$@" -- "$floor" '{in}' '{out}')
  read -r t_cat _ < <("$measure" --runs "$runs" --stdout --out "$work/out.f" "$@" -- cat '{in}')
  awk -v name="$name" -v size="$size" -v tr="$t_rat" -v tf="$t_floor" -v tc="$t_cat" -v rss="$rss" 'BEGIN {
    mib = size / 1048576
    printf "%-20s %8.1f %9.3f %8.3f %8.3f %7.1f %7.1f %7.1f %8.2f\n", name, mib, tr, tf, tc, tr / tf, tr / tc, mib / tr, rss / 1024
  }'
}

# instructions NAME FILE... : the translator's instructions per input byte
# under callgrind, over the files one after another
instructions() {
  local name=$1 total=0 ir f
  shift
  for f in "$@"; do
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" --log-file="$work/callgrind.log" \
      "$ratfor" "$f" "$work/out.f"
    ir=$(awk '/^summary:/ { print $2 }' "$work/callgrind.out")
    total=$((total + ir))
  done
  awk -v name="$name" -v ir="$total" -v size="$(bytes "$@")" 'BEGIN {
    printf "%-20s %8.1f %14d %10.1f\n", name, size / 1048576, ir, ir / size
  }'
}

echo
echo "machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//') ($(nproc) cpus), $(uname -sr)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "best of $runs runs; floor: 64 KiB reads, one byte-table pass, 64 KiB writes; cat copies each file to a file"
echo
printf "%-20s %8s %9s %8s %8s %7s %7s %7s %8s\n" workload "size MiB" "ratfor s" "floor s" "cat s" "x floor" "x cat" "MiB/s" "RSS MiB"
row "mixed 1 MiB" --in "$work/mixed1.r"
row "mixed 10 MiB" --in "$work/mixed10.r"
row "mixed 100 MiB" --in "$work/mixed100.r"
row "control 20 x 5 MiB" "${corpus[@]}"
row "defines 5 MiB" --in "$work/defines.r"
row "nested 5 MiB" --in "$work/nested.r"
row "hard 5 MiB" --in "$work/hard.r"

echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

if command -v valgrind >/dev/null; then
  echo
  printf "%-20s %8s %14s %10s\n" "callgrind" "size MiB" instructions "per byte"
  instructions "mixed 1 MiB" "$work/mixed1.r"
  instructions "control 5 MiB" "$work/control1.r"
  instructions "defines 5 MiB" "$work/defines.r"
  instructions "nested 5 MiB" "$work/nested.r"
  instructions "hard 5 MiB" "$work/hard.r"
else
  echo
  echo "callgrind: valgrind not installed (apt-get install valgrind)"
fi
