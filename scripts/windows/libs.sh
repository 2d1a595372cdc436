#!/usr/bin/env bash
# Cross-builds the libraries the Windows build needs beside Qt, each from Debian's source into
# its own cached folder keyed by package version and options. Prints the folders, one a line.
# A further library is one more `cmake_library` line: its Debian source package, the cache name,
# and its CMake options.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/windows/common.sh"
toolchain=$root/cmake/mingw-w64.cmake

# cmake_library NAME VERSION SOURCE CMAKE_OPTIONS...: builds and installs one CMake project.
# SOURCE is a folder, or apt:PACKAGE for Debian's source of PACKAGE, fetched only when needed;
# a source without a CMake build gets ours from overlay/NAME/.
cmake_library() {
  local name=$1 version=$2 source=$3
  shift 3
  local overlay=$root/scripts/windows/overlay/$name
  local key
  if [ -d "$overlay" ]; then
    key=$(options_key "$@" "$(cat "$overlay"/*)")
  else
    key=$(options_key "$@")
  fi
  local prefix=$win_cache/$name-$version-mingw-$key
  if [ ! -f "$prefix/.complete" ]; then
    if [[ $source == apt:* ]]; then
      source=$(debian_source "${source#apt:}")
      [ -d "$overlay" ] && cp "$overlay"/* "$source/"
    fi
    local build=$win_cache/work/$name-build
    rm -rf "$build" "$prefix.partial"
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix.partial" "$@" > "$build.log" 2>&1 \
      && cmake --build "$build" --parallel "$jobs" >> "$build.log" 2>&1 \
      && cmake --install "$build" >> "$build.log" 2>&1 \
      || { tail -n 40 "$build.log" >&2; echo "libs.sh: building $name failed" >&2; exit 1; }
    touch "$prefix.partial/.complete"
    rm -rf "$prefix" "$build" "$build.log"
    mv "$prefix.partial" "$prefix"
  fi
  echo "$prefix"
}

# debian_source PACKAGE: unpacks the source of PACKAGE (its installed or candidate version) and
# prints the folder.
debian_source() {
  local package=$1 folder=$win_cache/work/source-$1
  rm -rf "$folder"
  mkdir -p "$folder"
  (cd "$folder" && apt-get source -qq --download-only "$package" >/dev/null 2>&1 \
     && dpkg-source -x ./*.dsc src >/dev/null 2>&1) \
    || { echo "libs.sh: could not get the source of $package through apt" >&2; exit "$unavailable"; }
  echo "$folder/src"
}

package_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null | sed -E 's/^[0-9]+://; s/-[^-]*$//'
}

mkdir -p "$win_cache/work"

# GoogleTest: Debian installs its sources with the package.
cmake_library googletest "$(package_version googletest)" /usr/src/googletest -DBUILD_GMOCK=ON -Dgtest_force_shared_crt=ON

# Google Benchmark: Debian's source has no git tags to read the version from.
benchmark_version=$(package_version libbenchmark-dev)
cmake_library benchmark "$benchmark_version" apt:benchmark -DGIT_VERSION="$benchmark_version" \
  -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF

# The picture libraries, linked statically so the programs need no DLLs of theirs: zlib for libspng,
# libspng for PNG (found through pkg-config), giflib for GIF.
zlib=$(cmake_library zlib "$(package_version zlib1g-dev)" apt:zlib)
echo "$zlib"
spng_version=$(package_version libspng-dev)
spng=$(cmake_library libspng "$spng_version" apt:libspng -DSPNG_STATIC=ON -DBUILD_EXAMPLES=OFF \
  -DORVANTA_WINDOWS_PREFIX="$zlib" -DZLIB_ROOT="$zlib")
mkdir -p "$spng/lib/pkgconfig"
cat > "$spng/lib/pkgconfig/spng.pc" <<PC
Name: spng
Description: PNG decoding and encoding library, static
Version: $spng_version
Libs: -L$spng/lib -lspng_static -L$zlib/lib -lz
Cflags: -I$spng/include -DSPNG_STATIC
PC
echo "$spng"
cmake_library giflib "$(package_version libgif-dev)" apt:giflib

rm -rf "$win_cache/work"/source-*
