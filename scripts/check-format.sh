#!/usr/bin/env bash
# Fails, naming the lines, when a C++ file of the tree is not as clang-format (Debian 12's,
# version 14, with the project's .clang-format) would write it. `clang-format -i FILE` fixes it.
set -euo pipefail
cd "$(dirname "$0")/.."
version="$(clang-format --version)"
[[ $version =~ version\ 14\. ]] ||
  echo "check-format.sh: $version may format differently from clang-format 14" >&2
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h'
else
  find . \( -path './build*' -o -path ./demo -o -path ./.git \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 -r clang-format --dry-run -Werror
