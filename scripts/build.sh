#!/usr/bin/env bash
# Configures and builds everything into build/ (warnings are errors), fbclient.dll for Wine
# and its test program included.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALTRIQ_WARNINGS_AS_ERRORS=ON \
  -DVALTRIQ_WITH_WINE_FBCLIENT=ON >/dev/null
cmake --build build -j"$(nproc)"
