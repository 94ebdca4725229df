#!/usr/bin/env bash
# Installs, builds, starts the Firebird server on 127.0.0.1 and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The core and its tests build without the window too: nothing below ui/ needs Qt.
cmake -S . -B build-nogui -DVALTRIQ_WITH_GUI=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-nogui -j"$(nproc)" >/dev/null

# The server tests (logins, the server:path form) use a login of their own.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" scripts/firebird-server.sh
export VALTRIQ_TEST_FB_USER=VALTRIQ_TEST
VALTRIQ_TEST_FB_PASSWORD="$("${as_root[@]}" cat /etc/firebird/3.0/valtriq-test.password)"
export VALTRIQ_TEST_FB_PASSWORD

export QT_QPA_PLATFORM=offscreen
# A test that waits on a window nobody closes fails instead of holding the run.
ctest --test-dir build --output-on-failure --timeout 600 -j"$(nproc)"
