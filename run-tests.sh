#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test (unit, end-to-end, benchmark) through CTest.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/ensure-deps.sh" test
cmake -S "$root" -B "$root/build-tests" -DCMAKE_BUILD_TYPE=Debug -DWITH_SANITIZERS=ON \
  -DBUILD_TESTING=ON -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$root/build-tests" -j"$(nproc)"
cd "$root/build-tests"
ctest --output-on-failure -j"$(nproc)"
