# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the measuring scripts, with ROOT and BUILD set: EXE, the
# program this build made, and its caption; scratch folders under E2E_TMP
# (the working folder dir/ with the logo, a fresh home and runtime folder);
# the e2e library's helpers.

EXE=$(find "$BUILD" -name Orbisk -type f -perm -u+x -print -quit)
if [ -z "$EXE" ] || [ ! -e "$BUILD/logo.bmp" ]; then
    echo "no Orbisk and logo.bmp in $BUILD: build first" >&2
    exit 1
fi
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package time)" >&2; exit 1; }
# The caption the windows carry, as this build made it.
# shellcheck source=/dev/null
source "$BUILD/BuildInfo.sh"

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/orbisk-bench.XXXXXX")
E2E_SHOTS=$E2E_TMP/shots
mkdir -p "$E2E_SHOTS" "$E2E_TMP/dir" "$E2E_TMP/home" "$E2E_TMP/runtime"
chmod 700 "$E2E_TMP/runtime"
cp "$BUILD/logo.bmp" "$E2E_TMP/dir/"
# shellcheck source=SCRIPTDIR/../tests/e2e/lib.sh
source "$ROOT/tests/e2e/lib.sh"

# start_comparison: for the scripts that set the program against the empty
# window built beside it: ANCHOR, its path; a run ended with the scratch
# folders on exit (run_pid); a home, runtime and config folder of their
# own, so nothing of the user's is read or written; and watch_maps, which
# has xev stamp the time of each frame the window manager maps into the
# file that maps counts.
start_comparison() {
    ANCHOR=$(find "$BUILD" -name empty_window -type f -perm -u+x -print -quit)
    [ -n "$ANCHOR" ] || { echo "no empty_window in $BUILD: build with ORBISK_BENCH=ON first" >&2; exit 1; }
    run_pid=
    trap finish_comparison EXIT
    export HOME=$E2E_TMP/home XDG_RUNTIME_DIR=$E2E_TMP/runtime XDG_CONFIG_HOME=$E2E_TMP/home/.config
    cd "$E2E_TMP/dir" || exit 1
}
finish_comparison() {
    [ -n "$run_pid" ] && stop_pid "$run_pid"
    stop_all
    rm -rf "$E2E_TMP"
}
watch_maps() {
    : >"$E2E_TMP/maps"
    stdbuf -oL xev -root -event substructure 2>/dev/null > >(
        while IFS= read -r line; do
            [[ $line == MapNotify* ]] && echo "${EPOCHREALTIME/./}" >>"$E2E_TMP/maps"
        done) &
    started $!
    sleep 0.5
}
maps() { wc -l <"$E2E_TMP/maps"; }

# on_screen WIDTH HEIGHT: a new X server of that size, with openbox and the
# map watch; the previous one, if any, ended first.
on_screen() {
    stop_all
    SCREEN_W=$1
    SCREEN_H=$2
    start_xvfb || { echo "Xvfb cannot start at $1 x $2" >&2; exit 1; }
    start_openbox || { echo "openbox does not start" >&2; exit 1; }
    watch_maps
}
