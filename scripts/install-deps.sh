#!/usr/bin/env bash
# Installs what building, the demo and the tests need, from Debian 12's packages.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  firebird3.0-server firebird3.0-utils firebird-dev libfbclient2
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  nlohmann-json3-dev
  liborcus-dev libixion-dev libboost-dev libfreexl-dev libpugixml-dev libxlsxwriter-dev xlsx2csv unzip
  clang libclang-rt-14-dev
  # The Windows build: mingw-w64 cross compilers, GoogleTest's sources, Wine to run the tests.
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest
  wine64 wine32:i386 wine64-tools libwine-dev xvfb nsis
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# wine32 is an i386 package.
dpkg --print-foreign-architectures | grep -qx i386 || "${as_root[@]}" dpkg --add-architecture i386
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  "${missing[@]}"
