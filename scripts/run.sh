#!/usr/bin/env bash
# From a fresh clone on Debian 12: install what is missing, build, start Orvanta on the sample theme.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
if [ ! -x build/bin/orvanta ]; then
  echo "Built. The desktop program is not part of this build yet; the libraries and tests are in build/."
  exit 0
fi
cd build/sample
exec ../bin/orvanta "$@"
