#!/usr/bin/env bash
# The Windows build: prepares the cross toolchain, Qt and the test libraries
# (scripts/windows/prepare.sh, cached outside the clone), cross-builds Orvanta into
# build-windows/ and runs the whole test suite there under Wine. When a package or a source
# cannot be had from the archive it says so and stops with status 0; a build or a test that
# fails is a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
. scripts/windows/common.sh

start=$SECONDS
status=0
bash scripts/windows/prepare.sh || status=$?
if [ "$status" -eq "$unavailable" ]; then
  echo "test-windows.sh: the Windows build is skipped: what it needs could not be had from the archive" >&2
  exit 0
elif [ "$status" -ne 0 ]; then
  echo "test-windows.sh: preparing the Windows build failed" >&2
  exit 1
fi
mapfile -t prefixes < build-windows/prefixes.txt
echo "test-windows.sh: Qt and the libraries ready after $((SECONDS - start)) s"

bash scripts/windows/wine-env.sh "$root/build-windows" "${prefixes[0]}"
# pkg-config sees the cross-built libraries only, never the host's.
pkg_config_dirs=()
for prefix in "${prefixes[@]}"; do
  [ -d "$prefix/lib/pkgconfig" ] && pkg_config_dirs+=("$prefix/lib/pkgconfig")
done
(IFS=':'; export PKG_CONFIG_LIBDIR="${pkg_config_dirs[*]}" PKG_CONFIG_PATH=; IFS=';'; cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DORVANTA_WINDOWS_PREFIX="${prefixes[*]}" -DCMAKE_PREFIX_PATH="${prefixes[*]}" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/build-windows/wine-run.sh" > build-windows/configure.log) \
  || { cat build-windows/configure.log >&2; exit 1; }
cmake --build build-windows -j "$jobs"
echo "test-windows.sh: built after $((SECONDS - start)) s"
ctest --test-dir build-windows --output-on-failure -j "$jobs"
echo "test-windows.sh: tested under Wine after $((SECONDS - start)) s"
