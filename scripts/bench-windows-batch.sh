#!/usr/bin/env bash
# The Windows builds' valtriq-batch.exe under Wine beside the Linux build's valtriq-batch, on
# the same demo databases through the Firebird server on 127.0.0.1 (batch_wine_bench): the
# import of a 20 000-row sheet and a dry run of 2 000 rows. Needs the Linux build
# (scripts/build.sh, with build/bench/batch/batch_wine_bench), the Windows builds
# (scripts/build-windows.sh), the server and its test login in VALTRIQ_TEST_FB_USER and
# VALTRIQ_TEST_FB_PASSWORD. Arguments go to the benchmark; by default each build is measured.
#
#   scripts/bench-windows-batch.sh [win64|win32] [--benchmark_repetitions=3 ...]
set -euo pipefail
cd "$(dirname "$0")/.."
: "${VALTRIQ_TEST_FB_USER:?the server's test login (scripts/test.sh exports it)}"
: "${VALTRIQ_TEST_FB_PASSWORD:?the server's test login (scripts/test.sh exports it)}"
builds=(win64 win32)
case "${1:-}" in
  win64 | win32) builds=("$1"); shift ;;
esac
bench=build/bench/batch/batch_wine_bench
for build in "${builds[@]}"; do
  case $build in
    win64) dlls=x86_64-windows ;;
    win32) dlls=i386-windows ;;
  esac
  echo "== $build"
  export WINEPREFIX="$PWD/build-$build/wineprefix" WINEARCH="$build" WINEDEBUG=-all
  export WINEDLLPATH="$PWD/build-$build/wine-fbclient"
  export VALTRIQ_WINE="$(command -v wine)"
  export VALTRIQ_WINDOWS_BATCH="$PWD/build-$build/tools/valtriq-batch/valtriq-batch.exe"
  export VALTRIQ_WINDOWS_FBCLIENT="$WINEDLLPATH/$dlls/fbclient.dll"
  # One Wine server for the whole run, as scripts/test-windows.sh keeps it.
  wineserver --persistent
  status=0
  "$bench" "$@" || status=$?
  wineserver --kill
  [ $status -eq 0 ] || exit $status
done
