#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The tests named *Wayland* on a Wayland compositor of their own: weston
# without a screen (its headless backend), on a socket in a scratch runtime
# folder. 77 (skipped) where weston or Qt's Wayland platform is missing.
#
#   wayland_test.sh TESTS_PROGRAM
set -uo pipefail
tests=$1
command -v weston >/dev/null || { echo "SKIP: no weston (Debian package weston)"; exit 77; }
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland* >/dev/null 2>&1 || { echo "SKIP: no Qt Wayland platform (Debian package qt6-wayland)"; exit 77; }

runtime=$(mktemp -d "${TMPDIR:-/tmp}/orbisk-wayland.XXXXXX")
chmod 700 "$runtime"
socket=orbisk-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --no-config >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
    echo "SKIP: weston does not start"
    tail -n 5 "$runtime/weston.log"
    exit 77
fi
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    "$tests" --gtest_filter='*Wayland*'
