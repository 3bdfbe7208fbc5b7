#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up in instructions, which the machine's load does not change: the
# program and the empty window of bench/EmptyWindow.cpp, each run once under
# callgrind on an X server of its own until the window manager has mapped
# its last window, as bench/startup_ratio.sh times them:
#  - on 1280 x 1024, the program plainly;
#  - on 3840 x 2160, the program with --zoom fit and the empty window at
#    QT_SCALE_FACTOR=3.
# Reports the instructions of each and their ratio, and where the program's
# go, the first levels below main(); asserts nothing.
#
#   bench/startup_instructions.sh [BUILD_DIR]     (default: build)

set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(readlink -f "${1:-$ROOT/build}")
command -v valgrind >/dev/null || { echo "needs valgrind (Debian package valgrind)" >&2; exit 1; }
# shellcheck source=SCRIPTDIR/scratch.sh
source "$ROOT/bench/scratch.sh"
# The empty window, the scratch folders and the map watch.
start_comparison

# counted NAME WINDOWS VARIABLE=VALUE... -- COMMAND...: the instructions from
# the start until WINDOWS frames are mapped, dumped then; the program is
# ended afterwards. The variables go to valgrind, which passes them on:
# callgrind follows the program itself, not env.
counted() {
    local name=$1 windows=$2 before out variables=()
    shift 2
    while [ "$1" != -- ]; do variables+=("$1"); shift; done
    shift
    # Read by the poll's check.
    # shellcheck disable=SC2034
    before=$(maps)
    out=$E2E_TMP/callgrind.$name
    env "${variables[@]}" valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>"$out.log" &
    run_pid=$!
    poll 60000 eval "[ \$((\$(maps) - before)) -ge $windows ]" || { echo "not mapped after 60 s: $*" >&2; exit 1; }
    callgrind_control -d "$run_pid" >/dev/null 2>&1
    poll 10000 eval "[ -s '$out.1' ]"
    stop_pid "$run_pid"
    run_pid=
    callgrind_annotate "$out.1" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}'
}

# Where the program's go: main() and what it calls, inclusive.
breakdown() {
    callgrind_annotate --tree=calling --inclusive=yes "$E2E_TMP/callgrind.$1.1" 2>/dev/null |
        awk '/\*  \?\?\?:main \[/ {on = 1; print; next} on && /^ *$/ {exit} on {print}' | head -8 | cut -c1-150
}

# report NAME TAG: the program's and the anchor's counts and their ratio.
report() {
    printf '%s: %s instructions, empty window %s: ratio %s\n' "$1" "$2" "$3" \
        "$(awk -v p="$2" -v a="$3" 'BEGIN {printf "%.2f", p / a}')"
}

on_screen 1280 1024
program=$(counted plain 2 -- "$EXE") || exit 1
anchor=$(counted anchor 1 -- "$ANCHOR") || exit 1
report "1280 x 1024" "$program" "$anchor"
breakdown plain

on_screen 3840 2160
program=$(counted fit 2 -- "$EXE" --zoom fit) || exit 1
anchor=$(counted fit-anchor 1 QT_SCALE_FACTOR=3 -- "$ANCHOR") || exit 1
report "3840 x 2160, --zoom fit" "$program" "$anchor"
breakdown fit
