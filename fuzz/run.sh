#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/, seeds each from the project's own files
# and runs each for SECONDS (default 60). A crash stops with the input that caused it, kept in
# build-fuzz/findings/.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="${ZELKO_FUZZ_DIR:-$root/build-fuzz}"
targets=("$@")
((${#targets[@]})) || targets=(value_decoder table_parser clip_loader markup_parser url_variables scenario_parser)

if ! command -v clang++ > /dev/null; then
  echo "fuzz/run.sh needs clang and libclang-rt-dev (./test --sanitize installs them)." >&2
  exit 1
fi
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELKO_FUZZ=ON
fi
cmake --build "$build" --target fuzzers zelko_assets

# Seeds: the saves a launch of the game writes, the tables, clips, scenarios and texts.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{value_decoder,table_parser,clip_loader,markup_parser,url_variables,scenario_parser}
if [ -x "$root/build/zelko_headless" ]; then
  "$root/build/zelko_headless" "$root/tests/headless/launch.txt" --data "$seeds/store" --quiet > /dev/null || true
  find "$seeds/store" -type f -exec cp {} "$seeds/value_decoder/" \;
fi
cp "$root"/assets/tables/*.txt "$seeds/table_parser/"
find "$root/assets/clips" -name '*.json' -exec cp {} "$seeds/clip_loader/" \;
cp "$root"/tests/scenarios/*.txt "$root"/tests/headless/*.txt "$seeds/scenario_parser/"
cp "$root"/assets/tables/tutorialMasta.txt "$root"/assets/tables/missionMasta.txt "$seeds/markup_parser/" 2>/dev/null || true
grep -rhoE '"(text|html)": "[^"]*"' "$root/assets/clips" > "$seeds/clip_texts"
split -l 20 "$seeds/clip_texts" "$seeds/markup_parser/clip_texts_"
printf 'a=1&b=%%E7%%8D%%84+x' > "$seeds/url_variables/reply"
printf 'key=&zone=a%%3Db&share=50' > "$seeds/url_variables/empty_value"

mkdir -p "$build/findings"
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  echo "== fuzz_$t for ${seconds}s"
  (cd "$build/findings" && "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$t-" "$corpus" "$seeds/$t")
done
