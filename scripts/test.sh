#!/usr/bin/env bash
# Installs what is needed, builds Pavlet Express and runs every test: the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, each fuzzer for a bounded time, (as root)
# the Debian package installed and started, and last the suite on the normal build, ending
# with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."

FUZZ_SECONDS="${FUZZ_SECONDS:-20}"
JOBS="$(nproc)"

scripts/setup.sh

echo "== Building (normal, sanitizers, fuzzers)"
cmake --preset default
cmake --build --preset default -j "$JOBS"
cmake --preset asan
cmake --build --preset asan -j "$JOBS"
cmake --preset fuzz
cmake --build --preset fuzz -j "$JOBS" --target fuzzers

echo "== Fuzzing, ${FUZZ_SECONDS} s each"
for fuzzer in build-fuzz/fuzz/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name="$(basename "$fuzzer")"
  work="build-fuzz/corpus/$name"
  mkdir -p "$work"
  log="build-fuzz/$name.log"
  if ! "$fuzzer" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 \
       "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$name found a fault; the input that shows it is named in the lines above."
    exit 1
  fi
  echo "$name: $(grep -E '^#[0-9]+.*(DONE|pulse)' "$log" | tail -n 1)"
done

echo "== Test suite under AddressSanitizer + UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  ctest --preset asan -j "$JOBS"

echo "== The Debian package, installed and opening a document"
tests/install/check_package.sh

echo "== Test suite"
ctest --preset default -j "$JOBS"
