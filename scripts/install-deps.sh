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
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  "${missing[@]}"
