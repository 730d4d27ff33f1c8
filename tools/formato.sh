#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format; with --check it
# changes nothing and fails on the first file that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sorgenti < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
[ ${#sorgenti[@]} -gt 0 ] || exit 0
if [ "${1:-}" = "--check" ]; then
  clang-format --dry-run -Werror "${sorgenti[@]}"
else
  clang-format -i "${sorgenti[@]}"
fi
