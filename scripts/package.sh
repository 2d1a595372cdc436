#!/usr/bin/env bash
# Makes the packages into dist/ and tries each as a user would: the Debian package from
# build/ (installed with apt, then run), the Windows zip from build-windows/ (unpacked, then
# run under Wine). Run after scripts/build.sh and scripts/test-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p dist
bash scripts/packaging/deb.sh
bash scripts/packaging/windows-zip.sh
ls -l dist/*.deb dist/*.zip
