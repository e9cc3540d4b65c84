#!/usr/bin/env bash
# Formats our C++ files with the tree's .clang-format; with --check it only reports the files
# that differ and fails, which is how CI keeps the tree in one style. Files listed in
# .clang-format-ignore keep their own layout.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t skip < <(grep -v '^\s*#' .clang-format-ignore | sed '/^\s*$/d')
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -vxF -f <(printf '%s\n' "${skip[@]}"))
if [[ ${1:-} == --check ]]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
