#!/usr/bin/env bash
# Guards a theme kept in version control: checks it and compares it with its committed snapshots.
#
#   guard-theme.sh THEME_DIR SNAPSHOT_DIR REPORT_DIR [diff options...]
#       exit 0 when the check finds no problem and nothing changed beyond the limits, 1 when
#       something did (REPORT_DIR holds check.txt, diff.txt and index.html), 2 when the theme or
#       the snapshots cannot be read
#   guard-theme.sh --accept THEME_DIR SNAPSHOT_DIR
#       writes the snapshots anew from the theme as it is: commit them to accept a change
#
# ORVANTA_THEME names the orvanta-theme program (default: the one on PATH).
set -uo pipefail

tool=${ORVANTA_THEME:-orvanta-theme}
usage="usage: $0 THEME_DIR SNAPSHOT_DIR REPORT_DIR [diff options...] | $0 --accept THEME_DIR SNAPSHOT_DIR"

if [ "${1:-}" = "--accept" ]; then
  [ $# -eq 3 ] || { echo "$usage" >&2; exit 2; }
  exec "$tool" snapshot -C "$2" --out "$3"
fi
[ $# -ge 3 ] || { echo "$usage" >&2; exit 2; }
theme=$1 snapshots=$2 report=$3
shift 3
mkdir -p "$report" || exit 2

"$tool" check -C "$theme" > "$report/check.txt"
check=$?
cat "$report/check.txt"
[ $check -eq 2 ] && exit 2

"$tool" diff "$theme" --against "$snapshots" --out "$report" "$@" > "$report/diff.txt"
diff=$?
cat "$report/diff.txt"
[ $diff -eq 2 ] && exit 2

if [ $check -ne 0 ] || [ $diff -ne 0 ]; then
  echo "The theme changed or has problems: see $report/index.html." >&2
  echo "If the change is meant, run: $0 --accept $theme $snapshots  and commit the snapshots." >&2
  exit 1
fi
exit 0
