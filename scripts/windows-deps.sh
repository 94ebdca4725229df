#!/usr/bin/env bash
# Builds what the Windows builds need and Debian has no Windows build of, from Debian's own
# source packages, with the mingw-w64 toolchains, static, into build-windows-deps/win64 and
# build-windows-deps/win32 (VALTRIQ_WINDOWS_DEPS names another folder):
# - for the batch: orcus and ixion (a formula kept without a result is calculated; orcus
#   also splits CSV files), mdds under them, the parts of Boost they build on, pugixml (list
#   files) and libxlsxwriter ("Exportar Excel"); zlib is Debian's libz-mingw-w64-dev;
# - with --bench, Google Benchmark too (scripts/build-windows.sh --bench).
#
# The folder is kept from one run to the next. Each piece is built once for each version of
# its source package (with the patches in scripts/windows-deps/patches/ and the versions it
# is built on), so a new Debian revision rebuilds it and nothing else changes. The versions
# are those the archive offers now; without the archive the newest source kept is used.
#
# apt-get source reads a source list of this script's own, made from the machine's package
# sources (Debian 12's archive when it names none), so the system's own lists are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
cache="${VALTRIQ_WINDOWS_DEPS:-$root/build-windows-deps}"
jobs="${VALTRIQ_JOBS:-$(nproc)}"
want_bench=no
[ "${1:-}" = --bench ] && want_bench=yes

# --- The sources ------------------------------------------------------------------------

apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$apt_dir/cache/archives/partial" \
  "$cache/src"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
             -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
: >"$apt_dir/sources.list"
rm -f "$apt_dir/sources.list.d/"*
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >>"$apt_dir/sources.list"
fi
for list in /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] && grep -q 'debian' "$list" &&
    sed 's/^Types: deb$/Types: deb-src/' "$list" >"$apt_dir/sources.list.d/$(basename "$list")"
done
if [ ! -s "$apt_dir/sources.list" ] && ! compgen -G "$apt_dir/sources.list.d/*" >/dev/null; then
  cat >"$apt_dir/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
fi
archive=yes
apt-get "${apt_options[@]}" -qq update 2>/dev/null || archive=no

# source_tree PACKAGE: prints the unpacked, patched source of PACKAGE's current version,
# fetching it when it is not kept yet.
source_tree() {
  local package="$1" dsc="" dir
  if [ $archive = yes ]; then
    dsc="$(apt-get "${apt_options[@]}" source --print-uris "$package" 2>/dev/null |
      awk '$2 ~ /\.dsc$/ {print $2}')"
  fi
  if [ -n "$dsc" ]; then
    dir="$cache/src/${dsc%.dsc}"
  else
    dir="$(compgen -G "$cache/src/${package}_*/" | sort -V | tail -n 1)"
    [ -n "$dir" ] || { echo "windows-deps: no source of $package (archive not reachable)" >&2; exit 1; }
    dir="${dir%/}"
  fi
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get "${apt_options[@]}" -qq source "$package" >/dev/null 2>&1)
    local tree
    tree="$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
    for patch in "$root/scripts/windows-deps/patches/$package"/*.patch; do
      [ -f "$patch" ] && patch -s -d "$tree" -p1 <"$patch"
    done
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# key PACKAGE SOURCE RECIPE [KEY...]: what a build of PACKAGE is made of: its source, its
# patches, the compiler, the shell functions that build it and the keys of what it is built
# on.
key() {
  local package="$1" tree="$2" recipe="$3"
  shift 3
  {
    basename "$(dirname "$tree")"
    cat "$root/scripts/windows-deps/patches/$package"/*.patch 2>/dev/null || true
    "$cxx" -dumpfullversion
    declare -f $recipe
    echo "$*"
  } | sha256sum | cut -c1-16
}

# built NAME KEY: true when NAME was built with KEY into the prefix.
built() {
  [ "$(cat "$prefix/.built/$1" 2>/dev/null)" = "$2" ]
}
mark_built() {
  mkdir -p "$prefix/.built"
  echo "$2" >"$prefix/.built/$1"
}

# --- The builds -------------------------------------------------------------------------

# quietly LOG COMMAND...: runs COMMAND with its output in LOG, shown when it fails.
quietly() {
  local log="$1"
  shift
  if ! "$@" >"$log" 2>&1; then
    echo "windows-deps: failed ($build): $*" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

# Boost by its own CMake build, only the libraries orcus and ixion name and the headers they
# include. System is header-only now, but the configure scripts of orcus and ixion look for
# its library: an empty stub takes its place, as Boost's own b2 build makes one.
build_boost() {
  local tree="$1" work="$cache/work/$build/boost"
  rm -rf "$work" && mkdir -p "$work"
  quietly "$work.log" cmake -S "$tree" -B "$work" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DBOOST_INSTALL_LAYOUT=system -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBOOST_INCLUDE_LIBRARIES="filesystem;program_options;date_time;system;pool;interprocess;serialization;smart_ptr"
  quietly "$work.log" cmake --build "$work" -j"$jobs"
  quietly "$work.log" cmake --install "$work"
  "$cxx" -O2 -c -I"$prefix/include" "$tree/libs/system/src/error_code.cpp" -o "$work/error_code.o"
  "$triple-ar" rc "$prefix/lib/libboost_system.a" "$work/error_code.o"
  rm -rf "$work"
}

# The configure scripts of mdds, ixion and orcus, for a static cross build. ixion's links
# every test program with -ldl, which Windows has no library of (it loads modules with
# LoadLibrary): an empty one stands in, for the configure tests only. M_PI is a Windows
# extension of math.h there.
configure_cross() {
  local tree="$1"
  shift
  local flags="-O2"
  [ "$arch" = i686 ] && flags="-O2 -msse2 -mfpmath=sse"
  mkdir -p "$prefix/stub"
  [ -f "$prefix/stub/libdl.a" ] || "$triple-ar" rc "$prefix/stub/libdl.a"
  "$tree/configure" --host="$triple" --prefix="$prefix" --enable-static --disable-shared \
    --with-boost="$prefix" CC="$triple-gcc-posix" CXX="$cxx" CFLAGS="$flags" CXXFLAGS="$flags" \
    CPPFLAGS="-D_USE_MATH_DEFINES" LDFLAGS="-L$prefix/stub" \
    PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig:/usr/$triple/lib/pkgconfig" \
    "$@"
}

build_mdds() {
  local tree="$1" work="$cache/work/$build/mdds"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && quietly "$work.log" configure_cross "$tree" &&
    quietly "$work.log" make install)
  rm -rf "$work"
}

# Only the library, not ixion's programs.
build_ixion() {
  local tree="$1" work="$cache/work/$build/ixion"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && quietly "$work.log" configure_cross "$tree" --disable-python &&
    quietly "$work.log" make -C src/libixion -j"$jobs" libixion-0.17.la &&
    quietly "$work.log" make -C src/libixion install-libLTLIBRARIES &&
    quietly "$work.log" make -C include install &&
    quietly "$work.log" make install-pkgconfigDATA)
  rm -rf "$work"
}

# The libraries with the spreadsheet model, the xlsx, ods and Excel 2003 XML filters; no
# programs, no Python and no Gnumeric filter (which would need Boost's iostreams). On
# Windows ixion's headers take its variables from ixion's DLL unless IXION_BUILD says
# otherwise; here it is a static library.
build_orcus() {
  local tree="$1" work="$cache/work/$build/orcus"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && quietly "$work.log" configure_cross "$tree" --disable-python --without-tools \
    --without-gnumeric-filter CPPFLAGS="-D_USE_MATH_DEFINES -DIXION_BUILD" &&
    quietly "$work.log" make -C src -j"$jobs" &&
    quietly "$work.log" make -C src install && quietly "$work.log" make -C include install &&
    quietly "$work.log" make install-pkgconfigDATA)
  rm -rf "$work"
}

# build_cmake TREE NAME ARGS...: a CMake project built with the toolchain and installed.
build_cmake() {
  local tree="$1" work="$cache/work/$build/$2"
  shift 2
  rm -rf "$work" && mkdir -p "$work"
  quietly "$work.log" cmake -S "$tree" -B "$work" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib "$@"
  quietly "$work.log" cmake --build "$work" -j"$jobs"
  quietly "$work.log" cmake --install "$work"
  rm -rf "$work"
}

boost_src="$(source_tree boost1.81)"
mdds_src="$(source_tree mdds)"
ixion_src="$(source_tree libixion)"
orcus_src="$(source_tree liborcus)"
pugixml_src="$(source_tree pugixml)"
xlsxwriter_src="$(source_tree libxlsxwriter)"
[ $want_bench = yes ] && benchmark_src="$(source_tree benchmark)"

for build in win64 win32; do
  case $build in
    win64) arch=x86_64 ;;
    win32) arch=i686 ;;
  esac
  triple="$arch-w64-mingw32"
  cxx="$triple-g++-posix"
  prefix="$cache/$build"
  mkdir -p "$prefix"
  boost_key="$(key boost1.81 "$boost_src" build_boost)"
  built boost "$boost_key" || { build_boost "$boost_src"; mark_built boost "$boost_key"; }
  mdds_key="$(key mdds "$mdds_src" "build_mdds configure_cross" "$boost_key")"
  built mdds "$mdds_key" || { build_mdds "$mdds_src"; mark_built mdds "$mdds_key"; }
  ixion_key="$(key libixion "$ixion_src" "build_ixion configure_cross" "$mdds_key")"
  built ixion "$ixion_key" || { build_ixion "$ixion_src"; mark_built ixion "$ixion_key"; }
  orcus_key="$(key liborcus "$orcus_src" "build_orcus configure_cross" "$ixion_key")"
  built orcus "$orcus_key" || { build_orcus "$orcus_src"; mark_built orcus "$orcus_key"; }
  pugixml_key="$(key pugixml "$pugixml_src" build_cmake)"
  built pugixml "$pugixml_key" || {
    build_cmake "$pugixml_src" pugixml -DPUGIXML_BUILD_TESTS=OFF
    mark_built pugixml "$pugixml_key"
  }
  # Its own minizip and MD5 (Debian's build takes the system's), zlib the static one.
  xlsxwriter_key="$(key libxlsxwriter "$xlsxwriter_src" build_cmake)"
  built xlsxwriter "$xlsxwriter_key" || {
    build_cmake "$xlsxwriter_src" xlsxwriter -DUSE_SYSTEM_MINIZIP=OFF -DBUILD_TESTS=OFF \
      -DBUILD_EXAMPLES=OFF -DZLIB_LIBRARY="/usr/$triple/lib/libz.a" \
      -DZLIB_INCLUDE_DIR="/usr/$triple/include"
    mark_built xlsxwriter "$xlsxwriter_key"
  }
  if [ $want_bench = yes ]; then
    # Debian's package takes its version from the packaging, not from git.
    benchmark_key="$(key benchmark "$benchmark_src" build_cmake)"
    version="$(basename "$benchmark_src" | sed 's/^benchmark-//')"
    built benchmark "$benchmark_key" || {
      build_cmake "$benchmark_src" benchmark -DGIT_VERSION="$version" \
        -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
        -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_INSTALL_DOCS=OFF
      mark_built benchmark "$benchmark_key"
    }
  fi
done
rm -rf "$cache/work"
