#!/usr/bin/env bash
# Runs the tests of the Windows builds (scripts/build-windows.sh) under Wine, one build after
# the other, on a virtual display of their own (Xvfb), where the message boxes come up.
# Each build's Wine server is started first and kept for the whole run, so that CTest does
# not wait for a server to linger after each test program. The tests on the Firebird server
# (windows.hostdb_server_tests, windows.calc_on_server) need it running on 127.0.0.1 and its
# test login in VALTRIQ_TEST_FB_USER and VALTRIQ_TEST_FB_PASSWORD, as scripts/test.sh has
# them; windows.calc_on_server also needs the Linux build (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${VALTRIQ_WINE_DISPLAY:-}" ]; then
  # The Wine prefixes' desktops open on this display, so everything runs inside it.
  exec xvfb-run --auto-servernum env VALTRIQ_WINE_DISPLAY=1 "$0" "$@"
fi
jobs="${VALTRIQ_JOBS:-$(nproc)}"
status=0
for build in win64 win32; do
  export WINEPREFIX="$PWD/build-$build/wineprefix" WINEARCH="$build" WINEDEBUG=-all
  wineserver --persistent
  # The prefix's services and desktop come up here. Its windows are left unmanaged: with no
  # window manager on the display, Wine would wait two seconds for one whenever a window
  # goes, and it draws the windows' frames itself.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
  ctest --test-dir "build-$build" --output-on-failure --timeout 600 -j"$jobs" || status=1
  wineserver --kill
done
exit $status
