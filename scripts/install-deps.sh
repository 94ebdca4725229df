#!/usr/bin/env bash
# Installs what building, the demo and the tests need, from Debian 12's packages.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  firebird3.0-server firebird3.0-utils firebird-dev libfbclient2
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
  nlohmann-json3-dev
  liborcus-dev libixion-dev libboost-dev zlib1g-dev libpugixml-dev libxlsxwriter-dev xlsx2csv unzip
  clang libclang-rt-14-dev
  # The Windows build and its tests under Wine: mingw-w64 cross compilers, GoogleTest's
  # sources, Wine with its winebuild (fbclient.dll for Wine, scripts/build-wine-fbclient.sh),
  # a 32-bit Linux compiler for that library's 32-bit Linux side, Linux's Firebird client of
  # each architecture, Xvfb for the windows, nsis for the installer.
  wine wine64 wine32:i386 wine64-tools libwine-dev
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-i686-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest
  gcc-multilib libfbclient2:i386 xvfb nsis
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# wine32 and libfbclient2:i386 are packages of Debian's i386 architecture.
dpkg --print-foreign-architectures | grep -qx i386 || "${as_root[@]}" dpkg --add-architecture i386
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  "${missing[@]}"
