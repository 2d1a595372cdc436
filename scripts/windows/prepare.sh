#!/usr/bin/env bash
# Everything the Windows build needs before Orvanta itself: the cross toolchain and Wine,
# then Qt and the test libraries (cross-built once per version, from the cache after that).
# Writes their folders, one a line, to build-windows/prefixes.txt. Exits with status 75 when
# a package or a source cannot be had from the archive.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/windows/common.sh

bash scripts/windows/install.sh
mkdir -p "$win_cache" build-windows
rm -f build-windows/prefixes.txt

# Qt takes minutes: the smaller libraries build beside it.
qt_log=build-windows/qt-build.log
bash scripts/windows/qt.sh > "$qt_log" 2>&1 &
qt_job=$!
libs_status=0
bash scripts/windows/libs.sh > build-windows/lib-prefixes.txt || libs_status=$?
qt_status=0
wait "$qt_job" || qt_status=$?
if [ "$qt_status" -ne 0 ]; then
  cat "$qt_log" >&2
  exit "$qt_status"
fi
[ "$libs_status" -eq 0 ] || exit "$libs_status"
{ tail -n 1 "$qt_log"; cat build-windows/lib-prefixes.txt; } > build-windows/prefixes.txt
rm -f build-windows/lib-prefixes.txt
