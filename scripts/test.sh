#!/usr/bin/env bash
# Installs, checks the formatting, builds, starts the Firebird server on 127.0.0.1 and runs
# every test through CTest, in the full build and in the one without the window; then
# cross-builds the Windows core for 64-bit and 32-bit Windows and runs its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Each check below runs even when one before it failed; the run fails if any did.
failed=()
scripts/check-format.sh || failed+=("formatting (scripts/check-format.sh)")
scripts/build.sh
# The core and its tests build without the window too: nothing below ui/ needs Qt. Built
# as Release, it is also the check that the optimised build (-O3) compiles without warnings.
# fbclient.dll for Wine is built and tested once, in build/.
cmake -S . -B build-nogui -DVALTRIQ_WITH_GUI=OFF -DCMAKE_BUILD_TYPE=Release \
  -DVALTRIQ_WARNINGS_AS_ERRORS=ON -DVALTRIQ_WITH_WINE_FBCLIENT=OFF >/dev/null
cmake --build build-nogui -j"$(nproc)" >/dev/null

# The server tests (logins, the server:path form) use a login of their own.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" scripts/firebird-server.sh
export VALTRIQ_TEST_FB_USER=VALTRIQ_TEST
VALTRIQ_TEST_FB_PASSWORD="$("${as_root[@]}" cat /etc/firebird/3.0/valtriq-test.password)"
export VALTRIQ_TEST_FB_PASSWORD

export QT_QPA_PLATFORM=offscreen
# A test that waits on a window nobody closes fails instead of holding the run. The two
# builds run one after the other; each test makes its own temporary folder and databases.
ctest --test-dir build --output-on-failure --timeout 600 -j"$(nproc)" ||
  failed+=("tests of build/")
ctest --test-dir build-nogui --output-on-failure --timeout 600 -j"$(nproc)" ||
  failed+=("tests of build-nogui/")

# The Windows builds under Wine: some of their tests reach the server above, through
# fbclient.dll for Wine, with the same test login.
if scripts/build-windows.sh >/dev/null; then
  scripts/test-windows.sh || failed+=("tests of build-win64/ and build-win32/ under Wine")
else
  failed+=("Windows builds (scripts/build-windows.sh)")
fi

if [ ${#failed[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
