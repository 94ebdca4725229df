#!/usr/bin/env bash
# Creates the demo data set in DIR: the support database qzvsuporte.fdb, one database per
# store (all opened embedded, by plain path) and the dbconfig.ini that points at them.
# The host's own database is the VARENS one. Beside them, a supplier list to import in the
# batch window (fornecedor-demo.xlsx) and the column layout that reads it
# (config_columns.ini).
#
#   schema/make-demo.sh [--keep] DIR [USER]
#
# USER (default DEMO) receives every right in the support database. With --keep a folder
# that an earlier run made completely, for the same user and from the same schema scripts,
# is left as it is (with whatever the workbench saved into it); any other is made again.
# The data generator is $VALTRIQ_DEMO_DATA when set, else the project's build of
# valtriq-demo-data, brought up to date first (it runs the workbench's own calculation).
set -euo pipefail

keep=0
if [[ ${1:-} == --keep ]]; then
    keep=1
    shift
fi
if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 [--keep] DIR [USER]" >&2
    exit 2
fi
demo_user=${2:-DEMO}
if [[ ! $demo_user =~ ^[A-Za-z0-9_.-]{1,31}$ ]]; then
    echo "$0: the user name may hold only letters, digits, '_', '.' and '-'" >&2
    exit 2
fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
mkdir -p "$1"
dir=$(cd "$1" && pwd)

# The stamp tells what the folder was made from: its place, its user and the schema
# scripts. It is written last, so a run that stopped half-way leaves none.
stamp=$dir/demo.stamp
stamp_text() {
    echo "folder $dir"
    echo "user $demo_user"
    (cd "$repo" && sha256sum schema/store.sql schema/support.sql schema/calculation-log.sql)
}
# A folder made completely from these scripts, none of its databases gone since.
usable() {
    [[ -f $stamp && -f $dir/dbconfig.ini && $(<"$stamp") == "$(stamp_text)" ]] || return 1
    local key path
    while IFS='=' read -r key path; do
        [[ -z $path || -f $path ]] || return 1
    done <"$dir/dbconfig.ini"
}
generator=${VALTRIQ_DEMO_DATA:-}
find_generator() {
    if [[ -z $generator ]]; then
        local build=$repo/build
        if [[ ! -f $build/CMakeCache.txt ]]; then
            cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
        fi
        cmake --build "$build" --target valtriq-demo-data -j"$(nproc)" >/dev/null
        generator=$build/tools/valtriq-demo-data/valtriq-demo-data
    fi
}
sheet=$dir/fornecedor-demo.xlsx
layout=$dir/config_columns.ini

if [[ $keep -eq 1 ]] && usable; then
    # The layout may hold what the batch dialog saved since: only a missing file is made.
    if [[ ! -f $sheet || ! -f $layout ]]; then
        find_generator
        [[ -f $sheet ]] || "$generator" sheet "$sheet"
        [[ -f $layout ]] || "$generator" layout "$layout"
    fi
    echo "Demo data set kept in $dir (made earlier; without --keep it is made again)"
    exit 0
fi
rm -f "$stamp"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find_generator

# make_db FILE DDL AFTER GENERATOR-ARGS...: a fresh WIN1252 database with the schema, its
# rows and then the script AFTER (empty for none).
make_db() {
    local file=$1 ddl=$2 after=$3
    shift 3
    local path=$dir/$file script=$work/$file.sql
    {
        echo "CREATE DATABASE '${path//\'/\'\'}' DEFAULT CHARACTER SET WIN1252;"
        cat "$ddl"
        "$generator" "$@"
        if [[ -n $after ]]; then cat "$after"; fi
    } >"$script"
    rm -f "$path"
    if ! isql-fb -q -b -ch UTF8 -i "$script" >"$script.log" 2>&1; then
        echo "$0: creating $path failed:" >&2
        cat "$script.log" >&2
        return 1
    fi
}

pids=()
make_db qzvsuporte.fdb "$here/support.sql" "" support "$demo_user" &
pids+=($!)
config="[DB]"$'\n'"SUPORTE=$dir/qzvsuporte.fdb"$'\n'
while read -r code key file; do
    # The calculation log comes after the rows: they are the past, not calculations of now.
    make_db "$file" "$here/store.sql" "$here/calculation-log.sql" store "$code" "$demo_user" &
    pids+=($!)
    config+="$key=$dir/$file"$'\n'
done < <("$generator" stores)

failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
done
if [[ $failed -ne 0 ]]; then exit 1; fi

printf '%s' "$config" >"$dir/dbconfig.ini"
"$generator" sheet "$sheet"
"$generator" layout "$layout"
stamp_text >"$stamp"

echo "Demo data set in $dir"
echo "  host database (store VARENS): $dir/varens.fdb"
echo "  support database:             $dir/qzvsuporte.fdb"
echo "  dbconfig.ini:                 $dir/dbconfig.ini"
echo "  user with every right:        $demo_user"
echo "  supplier list to import:      $sheet (layout: $layout)"
