#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make_logo's refusals: each bad call ends with its status and message and
# leaves no file behind.
#
#   make_logo_test.sh MAKE_LOGO
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 MAKE_LOGO" >&2; exit 2; }
tool=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orbisk-make-logo.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failed=0

# expect STATUS MESSAGE ARGS...
expect() {
    local status=$1 message=$2 rc
    shift 2
    "$tool" "$@" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    if [ "$rc" != "$status" ] || ! grep -qF -- "$message" "$tmp/err" || [ -s "$tmp/out" ]; then
        echo "FAIL: make_logo $* gave $rc ($(tr '\n' ' ' <"$tmp/err")), expected $status and \"$message\""
        failed=1
    else
        echo "ok: make_logo $* -> $status"
    fi
}

expect 2 "usage: make_logo"
expect 2 "usage: make_logo" "$tmp/a.bmp" "$tmp/b.bmp"
expect 2 "usage: make_logo" --icon
expect 2 "usage: make_logo" --icon 16
expect 2 "bad icon side 15" --icon 15 "$tmp/icon.png"
expect 2 "bad icon side 513" --icon 513 "$tmp/icon.png"
expect 2 "bad icon side 16px" --icon 16px "$tmp/icon.png"
expect 2 "bad icon side " --icon "" "$tmp/icon.png"
expect 2 "usage: make_logo" --svg
expect 2 "usage: make_logo" --svg "$tmp/a.svg" "$tmp/b.svg"
expect 1 "cannot write $tmp/none/logo.bmp" "$tmp/none/logo.bmp"
expect 1 "cannot write $tmp/none/icon.png" --icon 16 "$tmp/none/icon.png"
expect 1 "cannot write $tmp/none/icon.svg" --svg "$tmp/none/icon.svg"
left=$(find "$tmp" -mindepth 1 ! -name out ! -name err)
[ -z "$left" ] || { echo "FAIL: files left behind: $left"; failed=1; }
exit "$failed"
