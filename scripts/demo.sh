#!/usr/bin/env bash
# The main job on the embedded demo databases: install, build, make the demo databases,
# open the workbench in the stand-in host. Without a display the host runs offscreen and
# writes screenshots of the open workbench and of a batch: the list window after importing
# the demo's supplier sheet and the result of a dry run of that list.
#
#   scripts/demo.sh [--fresh] [--windows]
#
# A demo folder made before is kept with what was saved into it; --fresh makes it again.
# --windows runs the Windows host under Wine on the same databases instead, through the
# Firebird server (scripts/demo-windows.sh), and writes its pictures, demo/windows-*.png.
set -euo pipefail
keep=(--keep)
windows=0
for arg in "$@"; do
  case $arg in
    --fresh) keep=() ;;
    --windows) windows=1 ;;
    *) echo "usage: $0 [--fresh] [--windows]" >&2; exit 2 ;;
  esac
done
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

demo="$PWD/demo"
schema/make-demo.sh "${keep[@]}" "$demo" DEMO
if [ $windows -eq 1 ]; then
  exec scripts/demo-windows.sh "$demo"
fi
export QZV_HOME="$demo"          # dbconfig.ini and QZVError.log live here
export QZV_PASSWORD="${QZV_PASSWORD:-demo}"  # embedded files check no password

# Offscreen, Qt warns of what the offscreen platform cannot do; anything else is shown.
qt_noise='propagateSizeHints|XDG_RUNTIME_DIR'
host=(build/host/qzv-host --plugin build/plugin/libvaltriq.so
      --database "$demo/varens.fdb" --user DEMO --open)
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  shot="$demo/workbench.png"
  QT_QPA_PLATFORM=offscreen "${host[@]}" --screenshot "$shot" 2> >(grep -v -E "$qt_noise" >&2)
  # A buyer's first step: the brake pads of the main store, typed and loaded.
  loaded="$demo/workbench-1010011.png"
  QT_QPA_PLATFORM=offscreen "${host[@]}" --screenshot "$loaded" --type 1010011 \
    2> >(grep -v -E "$qt_noise" >&2)
  # The batch: the supplier sheet imported into the list window, the list run as "Simular",
  # which writes nothing, so the demo keeps its data. The run's list files go to the demo
  # folder rather than to the reader's own list folder.
  list="$demo/batch-list.png"
  progress="$demo/batch-progress.png"
  result="$demo/batch-result.png"
  VALTRIQ_LIST_DIR="$demo/ListaCalculo" QT_QPA_PLATFORM=offscreen "${host[@]}" \
    --screenshot "$list" --import "$demo/fornecedor-demo.xlsx" \
    --simulate "$result" --progress "$progress" 2> >(grep -v -E "$qt_noise" >&2)
  echo "No display: the workbench was opened offscreen; its screenshot is $shot"
  echo "and the same window with product 1010011 typed and loaded is $loaded."
  echo "The batch list after importing $demo/fornecedor-demo.xlsx is $list,"
  echo "the main window during its dry run (\"Simular\") $progress"
  echo "and the result of the dry run $result"
else
  "${host[@]}"
fi
