#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The launcher in a tree of its own, with a stand-in for the program that
# tells where it runs and what it got: the school's logo folder first, the
# shipped one otherwise, options handed on as they are, scene files named
# relative to the caller made absolute.
#
#   launcher_test.sh LAUNCHER
set -uo pipefail
launcher=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
FAILED=0
check() {
    local name=$1
    shift
    if "$@"; then echo "ok   - $name"; else echo "FAIL - $name"; FAILED=$((FAILED + 1)); fi
}

root=$tmp/root
mkdir -p "$root/usr/bin" "$root/usr/lib/orbisk" "$root/usr/share/orbisk" "$tmp/caller"
cp "$launcher" "$root/usr/bin/orbisk"
cat > "$root/usr/lib/orbisk/Orbisk" <<'STUB'
#!/bin/sh
pwd
for argument do echo "$argument"; done
STUB
chmod +x "$root/usr/bin/orbisk" "$root/usr/lib/orbisk/Orbisk"

run() { (cd "$tmp/caller" && "$root/usr/bin/orbisk" "$@") > "$tmp/out"; }

run --zoom 150 stunde.orbisk /srv/b.orbisk "Doppel spalt.orbisk" -platform xcb
check "without a school's logo: the shipped logo's folder" test "$(head -n 1 "$tmp/out")" = "$root/usr/share/orbisk"
check "options and their values as given, scenes made absolute" test "$(tail -n +2 "$tmp/out")" = "--zoom
150
$tmp/caller/stunde.orbisk
/srv/b.orbisk
$tmp/caller/Doppel spalt.orbisk
-platform
xcb"

mkdir -p "$root/etc/orbisk"
check "a school's folder without a logo: still the shipped one" eval 'run && test "$(head -n 1 "$tmp/out")" = "$root/usr/share/orbisk"'
touch "$root/etc/orbisk/logo.bmp"
run
check "a school's logo in /etc/orbisk comes first" test "$(head -n 1 "$tmp/out")" = "$root/etc/orbisk"

[ "$FAILED" = 0 ]
