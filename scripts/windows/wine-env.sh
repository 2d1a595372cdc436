#!/usr/bin/env bash
# wine-env.sh BUILD_FOLDER QT_FOLDER: writes BUILD_FOLDER/wine-env.sh, to be sourced before
# running the Windows programs by hand (wine BUILD_FOLDER/bin/orvanta-render.exe ...), and
# BUILD_FOLDER/wine-run.sh, the launcher that the build and ctest run them through.
set -euo pipefail
build=$1
qt=$2
. "$(dirname "$0")/common.sh"

# Drive Z: is the Unix root.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

gcc_runtime=$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
thread_runtime=$(dirname "$($triple-g++-posix -print-file-name=libwinpthread-1.dll)")

# The offscreen platform on Windows reads fonts from one folder only: the faces that
# fontconfig gives the Linux build for Arial and for Chinese text.
fonts=$build/fonts
mkdir -p "$fonts"
for face in "Liberation Sans:style=Regular" "Liberation Sans:style=Bold" "Liberation Sans:style=Italic" \
            "Liberation Sans:style=Bold Italic" "Noto Sans CJK SC:style=Regular" "Noto Sans CJK SC:style=Bold"; do
  file=$(fc-match -f '%{file}' "$face")
  ln -sf "$file" "$fonts/$(basename "$file")"
done

# Wine passes no QT_* variable on; WINEQT_X arrives as QT_X.
cat > "$build/wine-env.sh" <<ENV
# Source this to run the Windows build under Wine. For a real window, unset WINEQT_QPA_PLATFORM.
export WINEPREFIX='$build/wine-prefix'
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
export WINEPATH='$(windows_path "$qt/bin");$(windows_path "$gcc_runtime");$(windows_path "$thread_runtime")'
export WINEQT_QPA_PLATFORM=offscreen
export WINEQT_QPA_FONTDIR='$(windows_path "$fonts")'
# The cross-built Qt, for packaging.
export ORVANTA_WINDOWS_QT='$qt'
ENV

cat > "$build/wine-run.sh" <<'RUN'
#!/usr/bin/env bash
. "$(dirname "$0")/wine-env.sh"
exec wine "$@"
RUN
chmod +x "$build/wine-run.sh"

# A prefix of its own, its temporary folder on drive Z: so the Unix paths tests write are the
# same files under Windows.
. "$build/wine-env.sh"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1
fi
mkdir -p "$build/wine-temp"
for name in TEMP TMP; do
  wine reg add 'HKCU\Environment' /v "$name" /t REG_SZ /d "$(windows_path "$build/wine-temp")" /f >/dev/null 2>&1
done
wineserver -w
