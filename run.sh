#!/usr/bin/env bash
# Builds one program (telimor by default, or kovaren) and starts it in its
# working folder run/<program>/, which holds the delivered data files
# (copied once; the user's own edits are kept).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
program="${1:-telimor}"
case "$program" in
  telimor | kovaren) ;;
  *) echo "Programme inconnu : $program (telimor ou kovaren)" >&2; exit 2 ;;
esac
"$root/scripts/ensure-deps.sh" run
echo "Construction de $program..." >&2
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build" --target "$program" -j"$(nproc)" >&2

folder="$root/run/$program"
# The first version worked in run/ itself: move its files into telimor's folder.
if [ "$program" = telimor ] && [ ! -d "$folder" ] && [ -e "$root/run/geo.don" ]; then
  mkdir -p "$folder"
  find "$root/run" -maxdepth 1 -type f -exec mv {} "$folder/" \;
fi
mkdir -p "$folder"
for file in "$root/data/$program"/*; do
  [ -e "$folder/$(basename "$file")" ] || cp "$file" "$folder/"
done
cd "$folder"
exec "$root/build/$program"
