#!/usr/bin/env bash
# The main job on the embedded demo databases: install, build, make the demo databases,
# open the workbench in the stand-in host. Without a display the host runs offscreen and
# writes a screenshot of the open workbench.
#
#   scripts/demo.sh [--fresh]
#
# A demo folder made before is kept with what was saved into it; --fresh makes it again.
set -euo pipefail
keep=(--keep)
case "$#:${1:-}" in
  0:) ;;
  1:--fresh) keep=() ;;
  *) echo "usage: $0 [--fresh]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

demo="$PWD/demo"
schema/make-demo.sh "${keep[@]}" "$demo" DEMO
export QZV_HOME="$demo"          # dbconfig.ini and QZVError.log live here
export QZV_PASSWORD="${QZV_PASSWORD:-demo}"  # embedded files check no password

host=(build/host/qzv-host --plugin build/plugin/libvaltriq.so
      --database "$demo/varens.fdb" --user DEMO --open)
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  shot="$demo/workbench.png"
  QT_QPA_PLATFORM=offscreen "${host[@]}" --screenshot "$shot"
  # A buyer's first step: the brake pads of the main store, typed and loaded.
  loaded="$demo/workbench-1010011.png"
  QT_QPA_PLATFORM=offscreen "${host[@]}" --screenshot "$loaded" --type 1010011 2>/dev/null
  echo "No display: the workbench was opened offscreen; its screenshot is $shot"
  echo "and the same window with product 1010011 typed and loaded is $loaded"
else
  "${host[@]}"
fi
