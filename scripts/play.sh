#!/bin/sh
# Builds the game (Release) and starts it. Extra arguments go to the game.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOWER_TESTS=OFF -DTOWER_BENCH=OFF >/dev/null
cmake --build build-release --target tower
exec build-release/app/tower "$@"
