#!/usr/bin/env bash
# Whole-process times against bare Qt programs doing the least of the same job:
#   start-up: orvanta -C sample until its first frame is shown, vs a window of its size painted once;
#   export:   orvanta-render one screen to PNG, vs a PNG of the pane's size written by Qt.
# Each time is the median of RUNS runs, process start to exit.
# usage: bench/process-ratios.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-21}
bin=$build/bin
sample=$build/sample
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Without a display the programs paint offscreen.
[[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]] || export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# Median wall time in microseconds of RUNS runs of the command.
median_us() {
    local times=() start end
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

# The pane's size is that of the picture orvanta-render writes.
"$bin/orvanta-render" -C "$sample" --out "$out/screen.png"
size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$out/screen.png")

start_app=$(ORVANTA_QUIT_AFTER_FIRST_FRAME=1 median_us "$bin/orvanta" -C "$sample")
start_bare=$(median_us "$bin/bare_window")
export_app=$(median_us "$bin/orvanta-render" -C "$sample" --out "$out/screen.png")
# shellcheck disable=SC2086
export_bare=$(median_us "$bin/bare_png" $size "$out/bare.png")

echo "cores: $(nproc 2>/dev/null || echo ?)  runs: $runs  platform: ${QT_QPA_PLATFORM:-default}"
row() { awk -v n="$1" -v a="$2" -v b="$3" -v g="$4" \
    'BEGIN { printf "%-52s %8.1f ms %8.1f ms %6.2fx  (goal <= %s)\n", n, a / 1000, b / 1000, a / b, g }'; }
printf '%-52s %11s %11s %7s\n' "what" "program" "bare Qt" "ratio"
row "start: exec to first frame of orvanta -C sample" "$start_app" "$start_bare" 1.3x
row "export: orvanta-render one screen to PNG ($size)" "$export_app" "$export_bare" 1.3x
