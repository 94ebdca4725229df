#!/usr/bin/env bash
# Starts the Firebird server on 127.0.0.1:3050 if it is not running, and makes sure the
# test login VALTRIQ_TEST exists. Its password is generated once and kept in a file only
# root can read; the server tests take the login from VALTRIQ_TEST_FB_USER and
# VALTRIQ_TEST_FB_PASSWORD (scripts/test.sh exports them from that file).
# The login may create databases through the server (the Windows build's tests under Wine
# make theirs that way: their client cannot open a file by itself).
# With --demo-login the demo's user DEMO gets a login of the server too (for the Windows
# demo, whose client reaches the demo databases only through the server), its password
# generated once into valtriq-demo.password beside the test login's.
# Run as root. Safe to run again: a running server and an existing login are kept.
set -euo pipefail
demo_login=0
case "$#:${1:-}" in
    0:) ;;
    1:--demo-login) demo_login=1 ;;
    *) echo "usage: $0 [--demo-login]" >&2; exit 2 ;;
esac

conf_dir=/etc/firebird/3.0
sysdba_file="$conf_dir/SYSDBA.password"
login_file="$conf_dir/valtriq-test.password"
demo_file="$conf_dir/valtriq-demo.password"
demo_user=DEMO
test_user=VALTRIQ_TEST
port=3050

if [ "$(id -u)" -ne 0 ]; then
    echo "firebird-server.sh: run as root (sudo $0)" >&2
    exit 1
fi

port_answers() {
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null
}

if ! port_answers; then
    echo "Starting the Firebird server on 127.0.0.1:$port"
    /usr/sbin/fbguard -daemon -forever
    for _ in $(seq 1 60); do
        port_answers && break
        sleep 0.5
    done
fi
if ! port_answers; then
    echo "firebird-server.sh: the Firebird server does not answer on 127.0.0.1:$port" >&2
    exit 1
fi

# SYSDBA's password as the package wrote it; it reaches isql-fb through its environment,
# never through a command line that other users could read.
if [ ! -r "$sysdba_file" ]; then
    echo "firebird-server.sh: $sysdba_file is missing (dpkg-reconfigure firebird3.0-server)" >&2
    exit 1
fi
sysdba_password="$(sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$sysdba_file")"
if [ -z "$sysdba_password" ]; then
    echo "firebird-server.sh: no ISC_PASSWORD in $sysdba_file" >&2
    exit 1
fi

# A login's password: generated once, readable by root only.
umask 077
password_in() {
    if [ ! -s "$1" ]; then
        generated="$(head -c 600 /dev/urandom | LC_ALL=C tr -dc 'A-Za-z0-9')"
        printf '%s' "${generated:0:24}" >"$1"
    fi
    chown root:root "$1"
    chmod 600 "$1"
    cat "$1"
}
test_password="$(password_in "$login_file")"
demo_sql=
if [ $demo_login -eq 1 ]; then
    demo_sql="CREATE OR ALTER USER $demo_user PASSWORD '$(password_in "$demo_file")'; COMMIT;"
fi

# User management needs a database to be attached to; a scratch one is made and dropped.
scratch="$(mktemp -d /tmp/valtriq-fbadmin.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
chmod 777 "$scratch"
ISC_USER=SYSDBA ISC_PASSWORD="$sysdba_password" isql-fb -q -b <<SQL >/dev/null
CREATE DATABASE '127.0.0.1:$scratch/admin.fdb';
CREATE OR ALTER USER $test_user PASSWORD '$test_password';
COMMIT;
GRANT CREATE DATABASE TO USER $test_user;
COMMIT;
$demo_sql
DROP DATABASE;
SQL
echo "Firebird server on 127.0.0.1:$port; test login $test_user (password in $login_file)"
if [ $demo_login -eq 1 ]; then
    echo "Demo login $demo_user (password in $demo_file)"
fi
