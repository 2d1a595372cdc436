#!/usr/bin/env bash
# The theme pipeline's script on a sample working folder: accepted snapshots pass, an edit fails
# with a report, a missing snapshot folder is bad input.
set -u
tool=$1 script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ORVANTA_THEME=$tool QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*" >&2; exit 1; }

"$tool" sample "$work/theme" 2>/dev/null || fail "sample"
bash "$script" --accept "$work/theme" "$work/snaps" 2>/dev/null || fail "accept"
bash "$script" "$work/theme" "$work/snaps" "$work/report" >/dev/null 2>&1 || fail "accepted theme does not pass"

sed -i 's/^Size=22/Size=18/' "$work/theme/ini/common.ini"
bash "$script" "$work/theme" "$work/snaps" "$work/report" >/dev/null 2>&1
[ $? -eq 1 ] || fail "an edited title font passes"
[ -s "$work/report/index.html" ] || fail "no report"
grep -q "Size" "$work/report/diff.txt" || fail "diff.txt does not name the key"

bash "$script" "$work/theme" "$work/none" "$work/report" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing snapshot folder is not bad input"
echo "guard-theme.sh: ok"
