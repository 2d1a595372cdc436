#!/usr/bin/env bash
# compare-renders.sh [OUT]: renders every screen of the sample, with and without its option
# menu, with the Linux build (build/) and the Windows build under Wine (build-windows/), both
# with the same font files, and prints how many pixels of each pane differ (ImageMagick's
# compare). The pictures land in OUT (default build-windows/compare/).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build-windows/compare}
fonts=$PWD/build-windows/fonts
mkdir -p "$out/linux" "$out/windows" "$out/fontconfig"
out=$(cd "$out" && pwd)
command -v compare >/dev/null || { echo "compare-renders.sh: needs ImageMagick's compare" >&2; exit 1; }

# Linux: fontconfig sees only the font folder the Windows build reads, with Arial's alias.
cat > "$out/fontconfig/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$fonts</dir>
  <cachedir>$out/fontconfig/cache</cachedir>
  <alias><family>Arial</family><prefer><family>Liberation Sans</family></prefer></alias>
</fontconfig>
CONF
export FONTCONFIG_FILE=$out/fontconfig/fonts.conf
. build-windows/wine-env.sh

total=0
differing=0
printf '%-24s %10s %10s %8s\n' picture pixels differing percent
for screen in $(seq 0 14); do
  for menu in "" --option-menu; do
    name=screen-$screen${menu:+-menu}
    QT_QPA_PLATFORM=offscreen build/bin/orvanta-render -C build/sample --screen "$screen" $menu \
      --out "$out/linux/$name.png" 2>/dev/null
    wine build-windows/bin/orvanta-render.exe -C build/sample --screen "$screen" $menu \
      --out "$out/windows/$name.png" 2>/dev/null
    pixels=$(identify -format '%[fx:w*h]' "$out/linux/$name.png")
    changed=$(compare -metric AE "$out/linux/$name.png" "$out/windows/$name.png" "$out/$name-diff.png" 2>&1 || true)
    total=$((total + pixels))
    differing=$((differing + ${changed%%.*}))
    printf '%-24s %10d %10s %8s\n' "$name" "$pixels" "$changed" "$(echo "scale=3; 100 * ${changed%%.*} / $pixels" | bc)"
  done
done
printf '%-24s %10d %10d %8s\n' all "$total" "$differing" "$(echo "scale=3; 100 * $differing / $total" | bc)"
