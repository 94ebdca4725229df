#!/usr/bin/env bash
# Cross-builds the Windows core with the batch, its tests and the Windows programs for 64-bit
# and 32-bit Windows with mingw-w64, into build-win64/ and build-win32/ (Release, warnings
# are errors), and makes each build's Wine prefix once, in which its tests run
# (scripts/test-windows.sh). The batch's libraries are built once from Debian's source
# packages (scripts/windows-deps.sh). --bench also builds the benchmark of the calculation
# (build-win*/bench/pricing/), with Google Benchmark built the same way. dist/ gets each
# build's package: Valtriq-win64.zip, Valtriq-win64-setup.exe and the same for win32.
# VALTRIQ_JOBS caps the parallel compiles (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VALTRIQ_JOBS:-$(nproc)}"
deps="${VALTRIQ_WINDOWS_DEPS:-$PWD/build-windows-deps}"
# The batch's libraries (and with --bench Google Benchmark), built once and kept.
if [ "${1:-}" = --bench ]; then
  scripts/windows-deps.sh --bench
else
  scripts/windows-deps.sh
fi
bench=()
for build in win64 win32; do
  case $build in
    win64) arch=x86_64 ;;
    win32) arch=i686 ;;
  esac
  if [ "${1:-}" = --bench ]; then
    bench=(-Dbenchmark_DIR="$deps/$build/lib/cmake/benchmark")
  fi
  cmake -S . -B "build-$build" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-w64-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVALTRIQ_WARNINGS_AS_ERRORS=ON -DVALTRIQ_WITH_BATCH=ON \
    -DVALTRIQ_WINDOWS_DEPS="$deps/$build" "${bench[@]}" >/dev/null
  cmake --build "build-$build" -j"$jobs"
  # The package of each build: a zip and an installer.
  mkdir -p dist
  cp "build-$build/dist/Valtriq-$build.zip" "build-$build/dist/Valtriq-$build-setup.exe" dist/
  # The prefix is made once and kept; Wine's offers to install Mono and Gecko are declined.
  prefix="$PWD/build-$build/wineprefix"
  if [ ! -f "$prefix/system.reg" ]; then
    WINEPREFIX="$prefix" WINEARCH="$build" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=" \
      wineboot --init >/dev/null 2>&1
    WINEPREFIX="$prefix" wineserver --wait
  fi
done
