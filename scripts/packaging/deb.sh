#!/usr/bin/env bash
# The Debian package by CPack from build/, installed with apt and run: --version, then a
# render of the installed sample working folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/windows/common.sh

if ! command -v appstreamcli >/dev/null || ! command -v file >/dev/null; then
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends appstream file >/dev/null
fi
mkdir -p dist
rm -rf dist/deb-work dist/orvanta_*.deb
# cpack would bring the build up to date on one core.
cmake --build build -j "$jobs" > /dev/null
cpack --config build/CPackConfig.cmake -G DEB -B "$PWD/dist/deb-work" > dist/cpack.log 2>&1 \
  || { tail -n 40 dist/cpack.log >&2; echo "deb.sh: cpack failed" >&2; exit 1; }
mv dist/deb-work/orvanta_*.deb dist/
rm -rf dist/deb-work dist/cpack.log
deb=$(ls dist/orvanta_*.deb)

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --reinstall "./$deb" >/dev/null
installed_version=$(/usr/bin/orvanta-render --version)
echo "installed: $installed_version"
appstreamcli validate --no-net /usr/share/metainfo/io.github.orvanta.Orvanta.metainfo.xml >/dev/null \
  || { echo "deb.sh: the installed metainfo does not validate" >&2; exit 1; }
out=$(mktemp -d)
QT_QPA_PLATFORM=offscreen /usr/bin/orvanta-render -C /usr/share/orvanta/sample --screen MAINMENU --out "$out/menu.png"
file "$out/menu.png" | grep -q "PNG image data" || { echo "deb.sh: the installed render wrote no PNG" >&2; exit 1; }
for page in orvanta orvanta-render orvanta-theme; do
  [ -f "/usr/share/man/man1/$page.1" ] || { echo "deb.sh: no man page for $page" >&2; exit 1; }
done
rm -rf "$out"
