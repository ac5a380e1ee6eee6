#!/usr/bin/env bash
# Builds the translator with warnings as errors and runs every test, then
# builds it again under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the tests once more. Between the two, a build with the vector code
# off runs the cases and the fast path's tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRATFOR_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
# The fast paths' scalar code, which a machine without SSE2 runs: the cases,
# both ways, and the fast path's own tests.
cmake -S . -B build-scalar -DCMAKE_BUILD_TYPE=Release -DRATFOR_WERROR=ON -DRATFOR_VECTOR=OFF >/dev/null
cmake --build build-scalar -j"$jobs" --target ratfor_tests
ctest --test-dir build-scalar --output-on-failure --no-tests=error -j"$jobs" -R '^(Cases|FastPath)'
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DRATFOR_WERROR=ON -DRATFOR_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs"
