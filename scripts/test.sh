#!/usr/bin/env bash
# From a fresh clone on Debian 12: install what is missing, build, run every test, then the
# same tests in the sanitizer build and a short run of each fuzz target (scripts/test-sanitized.sh),
# then in the Windows build under Wine (scripts/test-windows.sh), and last the packages, each
# installed or unpacked and run (scripts/package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
# The Windows build's Qt takes minutes on a new machine: it builds while the Linux build and
# tests run, and test-windows.sh then finds it ready (a failure there shows again).
mkdir -p build-windows
bash scripts/windows/prepare.sh > build-windows/prepare.log 2>&1 &
windows_prepare=$!
bash scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/test-sanitized.sh
wait "$windows_prepare" || true
bash scripts/test-windows.sh
bash scripts/package.sh
