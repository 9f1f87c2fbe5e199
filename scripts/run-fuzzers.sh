#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and its sanitizers, then runs each one
# for the given number of seconds (default 10): every input of its saved corpus is replayed
# first, then new inputs are tried. New inputs go to a scratch folder, not to the saved
# corpus. Stops with a non-zero status at the first finding, whose input is kept in the
# scratch folder. Optional target names after the seconds run only those targets.
#   scripts/run-fuzzers.sh 600 parse_real number_files
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-10}"
shift || true
build="$root/build-fuzz"
corpora="$root/tests/fuzz/corpus"

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in "$root"/tests/fuzz/*_fuzzer.cpp; do
    name="$(basename "$source" .cpp)"
    targets+=("${name%_fuzzer}")
  done
fi

"$root/scripts/ensure-deps.sh" test
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_FUZZERS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

scratch="$(mktemp -d /tmp/fuzz-run.XXXXXX)"
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target/new" "$corpora/$target"
  echo "== $target: ${seconds} s"
  # Absolute corpus paths: the targets work in a folder of their own.
  if ! "$build/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$scratch/$target/" \
    "$scratch/$target/new" "$corpora/$target" >"$scratch/$target/log" 2>&1; then
    tail -n 40 "$scratch/$target/log" >&2
    echo "$target: finding, input and log in $scratch/$target" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$scratch/$target/log" || true
done
rm -rf "$scratch"
