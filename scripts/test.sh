#!/bin/sh
# Builds the tests and runs them. With --sanitize, builds with AddressSanitizer and UBSan instead; with
# --clang-ubsan, with clang and its UBSan alone (which, unlike GCC's, sees float-to-int overflow too).
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=build-test
flags="-DCMAKE_BUILD_TYPE=RelWithDebInfo"
case "${1:-}" in
--sanitize)
  dir=build-asan
  flags="-DCMAKE_BUILD_TYPE=Debug -DTOWER_SANITIZE=ON -DTOWER_BENCH=OFF"
  ;;
--clang-ubsan)
  dir=build-ubsan-clang
  flags="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOWER_UBSAN=ON -DTOWER_BENCH=OFF"
  export CC=clang CXX=clang++
  ;;
esac
# TOWER_WERROR=ON in the environment (as CI sets it) makes every compiler warning an error.
[ -n "${TOWER_WERROR:-}" ] && flags="$flags -DTOWER_WERROR=$TOWER_WERROR"
cmake -S . -B "$dir" -G Ninja $flags >/dev/null
cmake --build "$dir"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 600
