#!/usr/bin/env bash
# Builds fbclient.dll for Wine from tools/wine-fbclient/, 64-bit and 32-bit: a Wine builtin
# library whose Windows side (a PE file, mingw-w64) passes each call to its Linux side, which
# calls Linux's libfbclient.so.2. The output folder is what WINEDLLPATH names:
#   OUT/x86_64-windows/fbclient.dll  OUT/x86_64-unix/fbclient.so   (wine64)
#   OUT/i386-windows/fbclient.dll    OUT/i386-unix/fbclient.so     (wine32)
# Usage: scripts/build-wine-fbclient.sh [OUT]   (default: build-wine-fbclient/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$root/build-wine-fbclient}" && cd "${1:-$root/build-wine-fbclient}" && pwd)"
src="$root/tools/wine-fbclient"

need() {
    command -v "$1" >/dev/null || { echo "build-wine-fbclient.sh: $1 is missing ($2)" >&2; exit 1; }
}
need x86_64-w64-mingw32-gcc-posix gcc-mingw-w64-x86-64-posix
need i686-w64-mingw32-gcc-posix gcc-mingw-w64-i686-posix
need winebuild wine64-tools
[ -r /usr/include/ibase.h ] || { echo "build-wine-fbclient.sh: no ibase.h (firebird-dev)" >&2; exit 1; }

# Firebird's ibase.h alone in a folder: the Windows compilers must not see the rest of
# /usr/include, and ibase.h itself declares the Windows calling convention when _WIN32 is set.
mkdir -p "$out/include"
ln -sf /usr/include/ibase.h "$out/include/ibase.h"
cflags=(-std=c11 -O2 -g -Wall -Wextra -Wpedantic -Werror -I"$out/include")

build() { # build ARCH MINGW-GCC UNIX-FLAG
    local arch=$1 mingw=$2 unix_flag=$3
    mkdir -p "$out/$arch-windows" "$out/$arch-unix"
    # --kill-at: the i386 exports are undecorated (isc_attach_database, not ..._database@24),
    # as Firebird's own fbclient.dll has them.
    "$mingw" "${cflags[@]}" -shared -static-libgcc -Wl,--kill-at \
        -o "$out/$arch-windows/fbclient.dll" "$src/pe/dispatch.c" "$src/pe/exports.c"
    # Wine's loader takes a PE file from WINEDLLPATH only when it carries the builtin mark.
    winebuild --builtin "$out/$arch-windows/fbclient.dll"
    gcc "$unix_flag" "${cflags[@]}" -fPIC -shared -fvisibility=hidden -Wl,-z,defs \
        -o "$out/$arch-unix/fbclient.so" "$src"/unix/*.c -ldl
}

build x86_64 x86_64-w64-mingw32-gcc-posix -m64
if ! echo 'int main(void){return 0;}' | gcc -m32 -x c -o /dev/null - 2>/dev/null; then
    echo "build-wine-fbclient.sh: gcc -m32 cannot link (gcc-multilib)" >&2
    exit 1
fi
build i386 i686-w64-mingw32-gcc-posix -m32
echo "fbclient.dll for Wine built: WINEDLLPATH=$out"
