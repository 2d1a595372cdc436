#!/usr/bin/env bash
# From a fresh clone on Debian 12: install what is missing, build, run every test, then the
# same tests in the sanitizer build and a short run of each fuzz target (scripts/test-sanitized.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/test-sanitized.sh
