#!/usr/bin/env bash
# The Windows zip from build-windows/: the three programs, the Qt libraries and plugins they
# load, the C++ runtime, and the sample working folder with the program's pictures. Tried
# from the unpacked folder under Wine, with nothing of the build on the DLL path.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/windows/common.sh
if [ ! -f build-windows/bin/orvanta.exe ] || [ ! -f build-windows/wine-env.sh ]; then
  echo "windows-zip.sh: no Windows build in build-windows/, so no zip" >&2
  exit 0
fi
. build-windows/wine-env.sh

version=$(sed -nE 's/^project\(Orvanta VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
name=orvanta-$version-windows-x64
stage=dist/$name
qt=$ORVANTA_WINDOWS_QT
rm -rf "$stage" "dist/$name.zip"
mkdir -p "$stage"

cp build-windows/bin/orvanta.exe build-windows/bin/orvanta-render.exe build-windows/bin/orvanta-theme.exe "$stage/"
for library in Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport; do
  cp "$qt/bin/$library.dll" "$stage/"
done
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  cp "$($triple-g++-posix -print-file-name=$runtime)" "$stage/"
done
# Qt looks for plugins in the program's own folder, by kind.
for plugin in platforms/qwindows.dll platforms/qoffscreen.dll imageformats/qgif.dll imageformats/qjpeg.dll \
              imageformats/qico.dll styles/qwindowsvistastyle.dll; do
  mkdir -p "$stage/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$stage/$plugin"
done
# Qt's own texts (dialog buttons) in both languages; a .qm file is the same on every platform.
mkdir -p "$stage/translations"
for language in zh_CN en; do
  cp "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/"
done
cp -r build-windows/sample "$stage/sample"
find "$stage" -name "*.exe" -o -name "*.dll" | xargs $triple-strip --strip-unneeded

(cd dist && zip -qr9 "$name.zip" "$name")
rm -rf "$stage"

# Unpacked elsewhere and run with only its own folder to load from.
trial=$(mktemp -d)
unzip -q "dist/$name.zip" -d "$trial"
export WINEPATH=
(cd "$trial/$name" && wine orvanta-render.exe --version) | tr -d '\r' | grep -qx "orvanta-render $version" \
  || { echo "windows-zip.sh: the unpacked orvanta-render.exe does not start" >&2; exit 1; }
(cd "$trial/$name" && wine orvanta-render.exe -C sample --screen MAINMENU --out menu.png)
file "$trial/$name/menu.png" | grep -q "PNG image data" \
  || { echo "windows-zip.sh: the unpacked orvanta-render.exe wrote no PNG" >&2; exit 1; }
(cd "$trial/$name" && wine orvanta-theme.exe check -C sample > check.txt) \
  || { cat "$trial/$name/check.txt" >&2; echo "windows-zip.sh: the unpacked orvanta-theme.exe finds faults in the sample" >&2; exit 1; }
rm -rf "$trial"
echo "dist/$name.zip: $(du -k "dist/$name.zip" | cut -f1) KiB"
