#!/usr/bin/env bash
# The Windows demo, run by scripts/demo.sh --windows once the demo folder is made: the Windows
# host qzv-host.exe, 64-bit and 32-bit, under Wine on the demo databases, through the Firebird
# server on 127.0.0.1 by way of fbclient.dll for Wine (Linux's client behind a bridge, which
# opens nothing embedded). Each build gets a host folder of its own in the demo folder, laid
# out as a store lays out the host's:
#
#   DEMO/windows-win64/  qzv-host.exe, Valtriq.dll, fbclient.dll, dbconfig.ini (each database
#                        as 127.0.0.1:path), config_columns.ini, and the QZVError.log the
#                        workbench writes there
#
# The pictures, taken on a display of their own (Xvfb): DEMO/windows-win64.png (the host with
# the workbench open) and DEMO/windows-win64-1010011.png (after typing 1010011 and Enter),
# and the same for win32. With a display, the 64-bit host is then opened on it.
#
#   scripts/demo-windows.sh DEMO
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

# wine_env BUILD: the build's prefix, with fbclient.dll for Wine on Wine's DLL path.
wine_env() {
  export WINEPREFIX="$root/build-$1/wineprefix" WINEARCH="$1" WINEDEBUG=-all
  export WINEDLLPATH="$root/build/wine-fbclient"
}
# host_run BUILD ARGS...: the build's host on the demo's host database as DEMO.
host_run() {
  local build=$1
  shift
  env -u QZV_HOME wine "$demo/windows-$build/qzv-host.exe" \
    --database "127.0.0.1:$demo/varens.fdb" --user DEMO "$@"
}
# managed Y|N: whether a window manager places Wine's windows (on Xvfb there is none, and
# Wine then draws the frames itself).
managed() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null 2>&1 || true
}

if [ "${1:-}" = --pictures ]; then
  # On the display of their own: every build's two pictures.
  demo=$2
  for build in win64 win32; do
    wine_env "$build"
    wineserver --persistent
    managed N
    shot="$demo/windows-$build.png"
    loaded="$demo/windows-$build-1010011.png"
    rm -f "$shot" "$loaded"
    # The host's own lines say what it saw (a message box, a workbench without a window);
    # the demo fails only when a picture is not written.
    host_run "$build" --screenshot "$shot" || true
    host_run "$build" --screenshot "$loaded" --type 1010011 || true
    wineserver --kill
  done
  exit 0
fi

demo="$(cd "$1" && pwd)"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# The builds, brought up to date (the cross-built libraries are kept between runs).
VALTRIQ_JOBS="${VALTRIQ_JOBS:-6}" scripts/build-windows.sh >/dev/null

# The server, with a login of its own for the demo's user; the server's own user reads and
# writes the demo databases through the group firebird, and the Linux demo still opens them
# embedded.
"${as_root[@]}" scripts/firebird-server.sh --demo-login >/dev/null
if getent group firebird >/dev/null; then
  "${as_root[@]}" chgrp firebird "$demo"/*.fdb
  "${as_root[@]}" chmod g+rw "$demo"/*.fdb
fi
QZV_PASSWORD="$("${as_root[@]}" cat /etc/firebird/3.0/valtriq-demo.password)"
export QZV_PASSWORD

for build in win64 win32; do
  case $build in
    win64) arch=x86_64 ;;
    win32) arch=i386 ;;
  esac
  host="$demo/windows-$build"
  mkdir -p "$host"
  cp "build-$build/plugin/windows/qzv-host.exe" "build-$build/plugin/windows/Valtriq.dll" "$host/"
  cp "build/wine-fbclient/$arch-windows/fbclient.dll" "$host/"
  # The demo's dbconfig.ini with every database named through the server, CR LF as Windows
  # writes it.
  sed -e 's/\r$//' -e 's/^\([^=[]*\)=\(.*\)$/\1=127.0.0.1:\2/' -e 's/$/\r/' \
    "$demo/dbconfig.ini" >"$host/dbconfig.ini"
  [ -f "$host/config_columns.ini" ] || cp "$demo/config_columns.ini" "$host/"
done

status=0
xvfb-run --auto-servernum "$0" --pictures "$demo" || status=1
echo "The Windows host under Wine, on the demo databases through the server on 127.0.0.1:"
for build in win64 win32; do
  for picture in "$demo/windows-$build.png" "$demo/windows-$build-1010011.png"; do
    if [ -f "$picture" ]; then
      echo "  $picture"
    else
      echo "  not written: $picture"
      status=1
    fi
  done
done
echo "Host folders: $demo/windows-win64 and $demo/windows-win32 (QZVError.log is written there)"

if [ -n "${DISPLAY:-}" ]; then
  wine_env win64
  managed Y
  host_run win64 --open || true
fi
exit $status
