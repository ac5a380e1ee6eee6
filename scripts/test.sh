#!/usr/bin/env bash
# Builds the translator with warnings as errors and runs every test, then
# builds it again under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the tests once more. Between the two, a build with the vector code
# off (the fast path's scalar code) runs the cases and the fast path's tests.
#
# Each step's full output goes to a log in the build directory
# (build/build.log and build/test.log, the same in build-sanitize/); the
# terminal gets one line per step, ctest's summary, and, when something
# fails, the whole output of the build or of each failing test. Both halves
# run even when the first fails; the exit status is non-zero when either did.
# RATFOR_JOBS sets how many jobs build and test at once (default: one per
# processor).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
bash scripts/deps.sh || exit 1
jobs=${RATFOR_JOBS:-$(nproc)}
failed=0

# run_half NAME BUILD_DIR CMAKE_OPTIONS... (with TARGET and TESTS set: that
# target only, and the tests that match TESTS)
run_half() {
  local name=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  echo "== $name: building in $dir/"
  if ! { cmake -S . -B "$dir" "$@" && cmake --build "$dir" -j"$jobs" ${TARGET:+--target "$TARGET"}; } > "$dir/build.log" 2>&1; then
    cat "$dir/build.log"
    echo "== $name: the build failed (the output above is in $dir/build.log)"
    return 1
  fi
  echo "== $name: running the tests"
  local status=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs" ${TESTS:+-R "$TESTS"} > "$dir/test.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    # Each failing test's report: its result line and all that it printed, up
    # to the next test's result line.
    awk '/^ +Start +[0-9]+: / { next }
         /^ *[0-9]+\/[0-9]+ Test +#/ { show = $0 !~ / Passed +[0-9.]+ sec$/ }
         /^[0-9]+% tests passed/ { show = 0 }
         show' "$dir/test.log"
  fi
  # ctest's summary: the count, the failing tests, the time.
  sed -n '/^[0-9]*% tests passed/,$p' "$dir/test.log"
  if [ "$status" -ne 0 ]; then
    echo "== $name: tests failed (the whole run is in $dir/test.log)"
    return 1
  fi
}

# Every option is given, so that a build directory configured otherwise
# before (say by the benchmark, without tests) is set back.
common=(-DRATFOR_WERROR=ON -DRATFOR_BUILD_TESTS=ON -DRATFOR_FAST_PATHS=ON)
run_half release build -DCMAKE_BUILD_TYPE=Release "${common[@]}" -DRATFOR_VECTOR=ON -DRATFOR_SANITIZE=OFF || failed=1
TARGET=ratfor_tests TESTS='^(Cases|FastPath)' \
  run_half scalar build-scalar -DCMAKE_BUILD_TYPE=Release "${common[@]}" -DRATFOR_VECTOR=OFF -DRATFOR_SANITIZE=OFF || failed=1
run_half sanitizer build-sanitize -DCMAKE_BUILD_TYPE=Debug "${common[@]}" -DRATFOR_VECTOR=ON -DRATFOR_SANITIZE=ON || failed=1
if [ "$failed" -ne 0 ]; then
  echo "== FAILED"
  exit 1
fi
echo "== all tests passed in every build"
