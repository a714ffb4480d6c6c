#!/bin/sh
# Installs the Debian packages the game needs to build and test, when they are missing (--bench: and the
# comparison programs of the benchmarks).
# As root it runs apt-get; otherwise it prints the one line to run.
# With --clang, clang and its sanitizer runtimes instead (the clang UBSan build and the fuzzers of fuzz/).
PKGS="build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libcurl4-openssl-dev \
libsimpleini-dev libpng-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev \
libcpp-httplib-dev libsqlite3-dev"
# --bench: also SDL2's test programs, for bench/testsprite2.sh (testsprite2 beside the engine's sprites).
[ "${1:-}" = "--bench" ] && PKGS="$PKGS libsdl2-tests"
[ "${1:-}" = "--clang" ] && PKGS="clang libclang-rt-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = "0" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq $missing >/dev/null || { echo "apt-get failed"; exit 1; }
else
  echo "These Debian packages are missing. Install them with:"
  echo "  sudo apt-get install -y$missing"
  exit 1
fi
