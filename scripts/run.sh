#!/usr/bin/env bash
# From a fresh clone on Debian 12: install what is missing, build, start Orvanta on the sample theme.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
bash scripts/build.sh
# Orvanta works in the folder it starts in; the build generates the sample one.
if [ ! -d build/sample ]; then
  echo "run.sh: build/sample is missing; the build should have generated the sample working folder" \
       "(cfg/, icons/, ini/, default_icons/) there." >&2
  exit 1
fi
cd build/sample
exec ../bin/orvanta "$@"
