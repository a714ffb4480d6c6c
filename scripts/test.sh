#!/bin/sh
# Builds the tests and runs them. With --sanitize, builds with AddressSanitizer and UBSan instead.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=build-test
flags="-DCMAKE_BUILD_TYPE=RelWithDebInfo"
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags="-DCMAKE_BUILD_TYPE=Debug -DTOWER_SANITIZE=ON -DTOWER_BENCH=OFF"
fi
# TOWER_WERROR=ON in the environment (as CI sets it) makes every compiler warning an error.
[ -n "${TOWER_WERROR:-}" ] && flags="$flags -DTOWER_WERROR=$TOWER_WERROR"
cmake -S . -B "$dir" -G Ninja $flags >/dev/null
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 600
