#!/usr/bin/env bash
# A store whose copies can be read but no longer written: the saves of a whole launch fail.
#   save_fails.sh ZELKO_HEADLESS
set -euo pipefail
headless="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$headless" "$here/launch.txt" --data "$work/data" --quiet
store="$work/data/zelko"
test -f "$store/zelko_prim" && test -f "$store/objects/zelko_seco"
# A directory where each copy's write makes its temporary file.
mkdir "$store/zelko_prim.tmp" "$store/objects/zelko_seco.tmp"
before="$(md5sum "$store/zelko_prim" "$store/objects/zelko_seco")"
"$headless" "$here/save_fails.txt" --data "$work/data" --quiet
test "$(md5sum "$store/zelko_prim" "$store/objects/zelko_seco")" = "$before"
