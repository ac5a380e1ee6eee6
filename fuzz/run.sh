#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for SECONDS seconds over a
# corpus seeded from the end-to-end cases and fuzz/seeds; exits non-zero on
# any finding (crash, sanitizer report, failed check, hang, memory blow-up).
#
#   fuzz/run.sh SECONDS
#
# RATFOR_FUZZ_BUILD: build directory (default build-fuzz in the repository).
# RATFOR_FUZZ_FORK:  number of parallel fuzzing processes (default 1).
# RATFOR_FUZZ_SEED:  libFuzzer's random seed (default: a new one each run).
# RATFOR_FUZZ_RUNS:  the most inputs to try (default: as many as time allows).
# Needs clang and libclang-rt-14-dev (the libFuzzer runtime).
set -euo pipefail
seconds=${1:?usage: fuzz/run.sh SECONDS}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RATFOR_FUZZ_BUILD:-$root/build-fuzz}
build=$(mkdir -p "$build" && cd "$build" && pwd)
fork=${RATFOR_FUZZ_FORK:-1}

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRATFOR_FUZZ=ON -DRATFOR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target ratfor_fuzz -j"$(nproc)"

# The target works inside a directory of its own, so every path is absolute.
seeds=$build/fuzz-seeds
corpus=$build/fuzz-corpus
findings=$build/fuzz-findings
rm -rf "$seeds" "$findings"
mkdir -p "$seeds" "$corpus" "$findings"
cp "$root"/tests/cases/*.r "$seeds"/
for f in "$root"/fuzz/seeds/*; do cp "$f" "$seeds/fuzz_$(basename "$f")"; done
if [ -d "$root/tests/cases/inc" ]; then
  for f in "$root"/tests/cases/inc/*; do
    [ -f "$f" ] && cp "$f" "$seeds/inc_$(basename "$f")"
  done
fi

args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192
      -dict="$root/fuzz/ratfor.dict" -artifact_prefix="$findings/" -print_final_stats=1)
[ "$fork" -gt 1 ] && args+=(-fork="$fork")
# RATFOR_FUZZ_SEED: a fixed seed makes a short run explore the same inputs
# each time, so that CI does not depend on which inputs a run happens to try.
[ -n "${RATFOR_FUZZ_SEED:-}" ] && args+=(-seed="$RATFOR_FUZZ_SEED")
# RATFOR_FUZZ_RUNS: with a fixed seed, a bound on the inputs tried makes the
# run the same however fast the machine is.
[ -n "${RATFOR_FUZZ_RUNS:-}" ] && args+=(-runs="$RATFOR_FUZZ_RUNS")
status=0
"$build/fuzz/ratfor_fuzz" "${args[@]}" "$corpus" "$seeds" </dev/null || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
  echo "fuzz: finding(s) in $findings" >&2
  ls -l "$findings" >&2
  exit 1
fi
