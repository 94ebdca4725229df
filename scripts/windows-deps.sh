#!/usr/bin/env bash
# Builds what the Windows builds need and Debian has no Windows build of, from Debian's own
# source packages, with the mingw-w64 toolchains, into build-windows-deps/ (kept from one
# run to the next: each piece is fetched and built once). Now that is Google Benchmark, for
# the Windows builds' benchmarks (scripts/build-windows.sh --bench); the core needs nothing.
#
# apt-get source reads a source list of this script's own, made from the machine's package
# sources, so the system's own lists are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
cache="$PWD/build-windows-deps"
jobs="${VALTRIQ_JOBS:-$(nproc)}"
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$cache/src"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
             -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")

fetch_source() {
  local package="$1"
  compgen -G "$cache/src/$package-[0-9]*/" >/dev/null && return 0
  # The machine's sources, for source packages.
  : >"$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >>"$apt_dir/sources.list"
  fi
  for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] && sed 's/^Types: deb$/Types: deb-src/' "$list" \
      >"$apt_dir/sources.list.d/$(basename "$list")"
  done
  mkdir -p "$apt_dir/cache/archives/partial"
  apt-get "${apt_options[@]}" -qq update
  (cd "$cache/src" && apt-get "${apt_options[@]}" -qq source "$package" >/dev/null)
}

fetch_source benchmark
benchmark_src="$(compgen -G "$cache/src/benchmark-[0-9]*/" | head -n 1)"
version="$(basename "$benchmark_src" | sed 's/^benchmark-//')"
for build in win64 win32; do
  case $build in
    win64) arch=x86_64 ;;
    win32) arch=i686 ;;
  esac
  prefix="$cache/$build"
  [ -f "$prefix/lib/cmake/benchmark/benchmarkConfig.cmake" ] && continue
  # Debian's package takes its version from the packaging, not from git.
  cmake -S "$benchmark_src" -B "$cache/build-benchmark-$build" \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DGIT_VERSION="$version" -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_INSTALL_DOCS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null 2>&1
  cmake --build "$cache/build-benchmark-$build" -j"$jobs" >/dev/null
  cmake --install "$cache/build-benchmark-$build" >/dev/null
done
