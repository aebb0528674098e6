#!/usr/bin/env bash
# Relative store and temporary folders are taken from the working folder: a run never falls
# back on the player's own store under $HOME.
#   relative_paths.sh ZELKO_HEADLESS
set -euo pipefail
headless="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir home tmp
export HOME="$work/home"
unset XDG_DATA_HOME

"$headless" "$here/launch.txt" --data data --quiet
test -f "$work/data/zelko/zelko_prim"
# The store folder it makes for itself lies in the relative temporary folder and is gone after
# the run; where that folder cannot hold one, the run stops instead of falling back elsewhere.
TMPDIR=tmp "$headless" "$here/launch.txt" --quiet
test -z "$(ls -A "$work/tmp")"
touch notadir
if TMPDIR=notadir "$headless" "$here/launch.txt" --quiet 2>/dev/null; then exit 1; fi
test ! -e "$HOME/.local/share/zelko"
