#!/usr/bin/env bash
# Lists the functions longer than LIMIT lines (150 unless set) in the given
# folders, longest first: "<lines> <file>:<first line> <name>".  The audio
# code keeps its functions under that length; data tables are not functions.
#   scripts/long-functions.sh kavo/sections kavo/output kavo/engine
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${LIMIT:-150}
ctags -R --langmap=C++:+.h --languages=C++ --kinds-C++=f --fields=+ne -x \
  --_xformat='%{end} %{line} %{input} %{name}' "${@:-kavo}" 2>/dev/null |
  awk -v lim="$limit" '{ n = $1 - $2 + 1; if (n > lim) print n, $3 ":" $2, $4 }' | sort -rnu
