#!/usr/bin/env bash
# Installs what the Windows cross build and its run under Wine need on Debian 12, and makes
# Debian's source packages reachable for apt-get source.
set -euo pipefail
. "$(dirname "$0")/common.sh"

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 ninja-build cmake dpkg-dev xz-utils zip unzip
  qt6-base-dev qt6-base-dev-tools googletest libbenchmark-dev pkg-config zlib1g-dev libspng-dev libgif-dev
  fonts-liberation2 fonts-noto-cjk
)

sources_entry=/etc/apt/sources.list.d/orvanta-deb-src.sources
has_deb_src() {
  grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ] && has_deb_src; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
  echo "install.sh: need root or sudo to install: ${missing[*]:-a deb-src entry}" >&2
  exit 1
fi

if ! has_deb_src; then
  # The same archive as the binary packages, for sources only.
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm bookworm-updates" \
    "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" \
    | "${as_root[@]}" tee "$sources_entry" >/dev/null
fi
"${as_root[@]}" apt-get update -qq || exit "$unavailable"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" \
    || exit "$unavailable"
fi
