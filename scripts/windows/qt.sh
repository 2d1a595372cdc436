#!/usr/bin/env bash
# Cross-builds the part of Qt that Orvanta uses (Core, Gui, Widgets, PrintSupport, Test) for
# Windows from Debian's own qtbase source, into the cache, keyed by Qt version and options.
# Prints the folder it installed (or found) on its last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/windows/common.sh"

version=$(host_qt_version)
# Debian's source has no src/3rdparty/wintab, hence no tablet events; OpenGL needs its input
# switched off as well as its features; Direct2D stays, PrintSupport links against it.
options=(
  -release -shared -opensource -confirm-license -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-glib -no-zstd -no-feature-vulkan
  -no-feature-sql -no-feature-network -no-feature-xml -no-feature-concurrent -no-feature-tabletevent
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion -gif
)
prefix=$win_cache/qt-$version-mingw-$(options_key "${options[@]}")
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$prefix"
  exit 0
fi

work=$win_cache/work/qt-$version
rm -rf "$work"
mkdir -p "$work"
cd "$work"
apt-get source -qq --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" >/dev/null 2>&1 \
  || { echo "qt.sh: could not get qtbase's source through apt" >&2; exit "$unavailable"; }
dpkg-source -x ./*.dsc src >/dev/null 2>&1

mkdir build
cd build
../src/configure -prefix "$prefix" "${options[@]}" -qt-host-path /usr -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DINPUT_opengl=no \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > configure.log 2>&1 \
  || { tail -n 60 configure.log >&2; exit 1; }
cmake --build . --parallel "$jobs" > build.log 2>&1 || { tail -n 60 build.log >&2; exit 1; }
# Installed beside the final folder and moved in whole, so a cut-short run leaves no half cache.
cmake --install . --prefix "$prefix.partial" > install.log 2>&1 || { tail -n 30 install.log >&2; exit 1; }
rm -rf "$prefix"
mv "$prefix.partial" "$prefix"
cd /
rm -rf "$work"
echo "$prefix"
