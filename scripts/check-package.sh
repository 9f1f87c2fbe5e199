#!/usr/bin/env bash
# Checks a built Debian package: it holds both programs, every delivered data file of each
# in its own folder, and both manual pages; it depends on the libraries the programs load;
# and lintian, when installed, finds no error in it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deb="$1"
contents="$(dpkg-deb --contents "$deb" | awk '{print $NF}')"
failed=0
expect() {
  if ! grep -qxF "./usr/$1" <<<"$contents"; then
    echo "Absent du paquet : /usr/$1" >&2
    failed=1
  fi
}
for program in telimor kovaren; do
  expect "bin/$program"
  expect "share/man/man1/$program.1.gz"
  for file in "$root/data/$program"/*; do
    expect "share/engrenages/$program/$(basename "$file")"
  done
done
expect share/doc/engrenages/copyright

depends="$(dpkg-deb --field "$deb" Depends)"
for library in libncursesw6 libpng16-16 libsixel1; do
  if ! grep -q "\b$library\b" <<<"$depends"; then
    echo "Dépendance absente : $library (Depends: $depends)" >&2
    failed=1
  fi
done

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || failed=1
fi
[ "$failed" -eq 0 ] && echo "Paquet vérifié : $deb"
exit "$failed"
