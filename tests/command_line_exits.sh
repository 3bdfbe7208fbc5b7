#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's exits from the command line, run for real: help and version
# on standard output with status 0, usage errors on standard error with
# status 2. No display is given, so an exit that came after the application
# object would abort instead.
#
#   command_line_exits.sh EXECUTABLE

set -uo pipefail
EXE=$1
TMP=$(mktemp -d "${TMPDIR:-/tmp}/orbisk-cmdline.XXXXXX")
trap 'rm -rf "$TMP"' EXIT
FAILED=0

# run ARGS...: sets STATUS; OUT and ERR hold the streams.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$EXE" "$@" >"$TMP/out" 2>"$TMP/err"
    STATUS=$?
    OUT=$(cat "$TMP/out")
    ERR=$(cat "$TMP/err")
}

expect() {
    local name=$1
    shift
    if "$@"; then
        echo "ok   - $name"
    else
        echo "FAIL - $name"
        echo "       status $STATUS; stdout: ${OUT:0:200}; stderr: ${ERR:0:300}"
        FAILED=$((FAILED + 1))
    fi
}

run --version
expect "--version prints the version" test "$STATUS" = 0 -a "$OUT" = "${ORBISK_VERSION_LINE:?}" -a -z "$ERR"

for option in --help -h; do
    run "$option"
    expect "$option prints the German help" \
        test "$STATUS" = 0 -a -z "$ERR" -a "${OUT#Aufruf: orbisk \[Optionen\]}" != "$OUT"
    expect "$option describes --zoom" grep -q -- '--zoom PROZENT .*(100 bis 400)' "$TMP/out"
done

# A usage error: status 2, on standard error only, with the usage. The
# unit table checks every message; this one shows the text reaches the
# stream intact.
run --farbe rot
expect "usage error: status 2" test "$STATUS" = 2
expect "usage error: nothing on standard output" test -z "$OUT"
expect "usage error: the message" test "$(head -n 1 "$TMP/err")" = "orbisk: Unbekannte Option „--farbe“."
expect "usage error: the usage" grep -q '^Aufruf: orbisk \[Optionen\] \[SZENE.orbisk\]$' "$TMP/err"

# Without a display to show windows on: a German message naming DISPLAY and
# WAYLAND_DISPLAY, status 1, no abort (134) and no core; the toolkit's
# English messages are held back. Also from the zoom's probe, and with a
# display that is named but not there.
# A login without a desktop still has its runtime folder.
run_without_display() {
    mkdir -p "$TMP/runtime" && chmod 700 "$TMP/runtime"
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$TMP/runtime" LANG=C.UTF-8 "$@" >"$TMP/out" 2>"$TMP/err"
    STATUS=$?
    OUT=$(cat "$TMP/out")
    ERR=$(cat "$TMP/err")
}
no_display_message() {
    [ "$ERR" = "orbisk: Orbisk braucht eine grafische Arbeitsumgebung und findet keine (DISPLAY für X11: $1, WAYLAND_DISPLAY für Wayland: nicht gesetzt). Bitte in einer Desktop-Sitzung starten." ]
}
for platform in xcb wayland ""; do
    for zoom in "" "--zoom fit"; do
        name="no display (QT_QPA_PLATFORM=${platform:-unset}${zoom:+, $zoom})"
        # shellcheck disable=SC2086
        run_without_display ${platform:+QT_QPA_PLATFORM=$platform} "$EXE" $zoom
        expect "$name: status 1" test "$STATUS" = 1
        expect "$name: nothing on standard output" test -z "$OUT"
        expect "$name: the German message" no_display_message "nicht gesetzt"
    done
done
run_without_display QT_QPA_PLATFORM=xcb DISPLAY=:4711 "$EXE"
expect "an X display that is not there: status 1" test "$STATUS" = 1
expect "an X display that is not there: the German message naming it" no_display_message "„:4711“"
run_without_display QT_QPA_PLATFORM=xcb "$EXE" --language en
expect "no display, in English: status 1" test "$STATUS" = 1
expect "no display, in English: the message" test "$ERR" = "orbisk: Orbisk needs a graphical desktop and finds none (DISPLAY for X11: not set, WAYLAND_DISPLAY for Wayland: not set). Please start it in a desktop session."

[ "$FAILED" = 0 ]
