#!/usr/bin/env bash
# Cross-builds the Windows core, its tests and the Windows programs for 64-bit and 32-bit
# Windows with mingw-w64, into build-win64/ and build-win32/ (Release, warnings are errors),
# and makes each build's Wine prefix once, in which its tests run (scripts/test-windows.sh).
# VALTRIQ_JOBS caps the parallel compiles (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VALTRIQ_JOBS:-$(nproc)}"
for build in win64 win32; do
  case $build in
    win64) arch=x86_64 ;;
    win32) arch=i686 ;;
  esac
  cmake -S . -B "build-$build" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVALTRIQ_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build "build-$build" -j"$jobs"
  # The prefix is made once and kept; Wine's offers to install Mono and Gecko are declined.
  prefix="$PWD/build-$build/wineprefix"
  if [ ! -f "$prefix/system.reg" ]; then
    WINEPREFIX="$prefix" WINEARCH="$build" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=" \
      wineboot --init >/dev/null 2>&1
    WINEPREFIX="$prefix" wineserver --wait
  fi
done
