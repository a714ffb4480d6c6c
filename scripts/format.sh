#!/bin/sh
# Formats every C++ source of the tree with .clang-format. With --check, changes nothing and fails when a
# file is not formatted (CI runs it so).
set -e
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is missing (Debian package clang-format)"; exit 1; }
files=$(git ls-files '*.cpp' '*.hpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  # shellcheck disable=SC2086
  clang-format --dry-run --Werror $files && echo "format: every file is formatted"
else
  # shellcheck disable=SC2086
  clang-format -i $files
fi
