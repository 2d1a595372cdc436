#!/usr/bin/env bash
# The sanitizer build: clang with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/, the whole test suite there, then a short run of each fuzz target.
# FUZZ_SECONDS sets the length of each fuzz run (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds=${FUZZ_SECONDS:-20}

# Stop at the first report; an allocation above 1 GB is a fault, not a request to grant.
# clang 14's leak checker misreads glibc 2.36's table of dynamically loaded thread-local storage
# and crashes at exit ("Tracer caught signal 11", a DTLS range of garbage): it keeps out of that
# table, and finds leaks as before.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:max_allocation_size_mb=1024:allocator_may_return_null=0:intercept_tls_get_addr=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DORVANTA_SANITIZE=ON -DORVANTA_BUILD_FUZZERS=ON -DORVANTA_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$jobs"

# Each target on a fresh copy of its seeds, so the build's corpus stays as generated.
for target in ini-text:ini picture:picture bmp:bmp png:png gif:gif render-input:render_input cfg-ini:cfg_ini; do
  name=${target%%:*}
  seeds=${target##*:}
  work=build-asan/fuzz/smoke/$name
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp build-asan/fuzz/corpus/"$seeds"/* "$work/corpus/"
  echo "fuzz-$name: ${fuzz_seconds} s"
  (cd "$work" && "$root/build-asan/bin/fuzz-$name" -max_total_time="$fuzz_seconds" -timeout=10 -max_len=4096 \
     -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$root/$work/artifacts/" "$root/$work/corpus" \
     > fuzz.log 2>&1) || { tail -n 60 "$work/fuzz.log" >&2; echo "fuzz-$name found a fault; see $work" >&2; exit 1; }
  grep -E "stat::number_of_executed_units" "$work/fuzz.log" || true
done
