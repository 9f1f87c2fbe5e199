#!/usr/bin/env bash
# Builds the Debian package of both programs in build-package/ and prints its path.
# Install it with: sudo apt install ./build-package/engrenages_<version>_<arch>.deb
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/ensure-deps.sh" package >&2
echo "Construction du paquet..." >&2
# Debian's hardening flags (stack protector, fortified functions, read-only relocations),
# taken when the build folder is first configured.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S "$root" -B "$root/build-package" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-package" -j"$(nproc)" >&2
rm -f "$root"/build-package/*.deb
(cd "$root/build-package" && cpack -G DEB >&2)
ls "$root"/build-package/*.deb
