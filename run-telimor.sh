#!/usr/bin/env bash
# Builds telimor and starts it in the working folder run/, which holds the
# delivered data files (copied once; the user's own edits are kept).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/ensure-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target telimor -j"$(nproc)" >/dev/null
mkdir -p "$root/run"
for file in "$root"/data/telimor/*; do
  [ -e "$root/run/$(basename "$file")" ] || cp "$file" "$root/run/"
done
cd "$root/run"
exec "$root/build/telimor"
