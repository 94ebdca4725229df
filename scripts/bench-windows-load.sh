#!/usr/bin/env bash
# The product load in the window model through the Firebird server, Linux against the Windows
# builds under Wine (bench/product/ServerLoadBench.cpp): makes the demo data set in a folder
# the server can use, names its databases through 127.0.0.1 in a dbconfig.ini, and runs
# build/'s program and build-win64/'s and build-win32/'s (scripts/build-windows.sh --bench)
# in turn, ROUNDS times (default 3). Needs the server and its test login, as scripts/test.sh
# has them (VALTRIQ_TEST_FB_USER, VALTRIQ_TEST_FB_PASSWORD).
#   scripts/bench-windows-load.sh [ROUNDS] [benchmark options...]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
shift || true
: "${VALTRIQ_TEST_FB_USER:?the server's test login (scripts/test.sh exports it)}"
: "${VALTRIQ_TEST_FB_PASSWORD:?the server's test login (scripts/test.sh exports it)}"
work=$(mktemp -d /tmp/valtriq-bench-load.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 777 "$work"
VALTRIQ_DEMO_DATA=build/tools/valtriq-demo-data/valtriq-demo-data \
  schema/make-demo.sh "$work/demo" "$VALTRIQ_TEST_FB_USER" >/dev/null
chmod 777 "$work/demo"
chmod 666 "$work"/demo/*.fdb
sed -E 's|^([A-Za-z0-9_-]+)=(/.*)$|\1=127.0.0.1:\2|' "$work/demo/dbconfig.ini" >"$work/dbconfig.ini"
winconfig="Z:${work//\//\\}\\dbconfig.ini"
for build in win64 win32; do
  cp "build-$build/wine-fbclient/$([ $build = win64 ] && echo x86_64 || echo i386)-windows/fbclient.dll" \
    "build-$build/bench/product/"
done
for round in $(seq 1 "$rounds"); do
  echo "== round $round: Linux"
  VALTRIQ_BENCH_DBCONFIG="$work/dbconfig.ini" build/bench/product/bench_product_server "$@" 2>/dev/null |
    grep BM_
  for build in win64 win32; do
    echo "== round $round: $build"
    WINEPREFIX="$PWD/build-$build/wineprefix" WINEARCH=$build WINEDEBUG=-all \
      WINEDLLPATH="$PWD/build-$build/wine-fbclient" VALTRIQ_BENCH_DBCONFIG="$winconfig" \
      wine "build-$build/bench/product/bench_product_server.exe" "$@" 2>/dev/null | grep BM_
  done
done
