#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up against the toolkit's floor: the program and an empty Qt window
# with a picture, a label and a button (bench/EmptyWindow.cpp, built in the
# same tree), started in turn on X servers of their own, each timed from its
# start until the window manager has mapped its last window (the program's
# start screen, the empty window), as seen by xev on the root window:
#  - on 1280 x 1024, the program plainly;
#  - on 3840 x 2160, the program with --zoom fit and the empty window at
#    QT_SCALE_FACTOR=3, the scale the zoom chooses there;
# and the peak resident memory of one start of each, ended once mapped.
# Reports medians and ratios; asserts nothing.
#
#   bench/startup_ratio.sh [BUILD_DIR]     (default: build; RUNS=10)

set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(readlink -f "${1:-$ROOT/build}")
RUNS=${RUNS:-10}
# shellcheck source=SCRIPTDIR/scratch.sh
source "$ROOT/bench/scratch.sh"
# The empty window, the scratch folders and the map watch.
start_comparison

median() {
    sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}

# once WINDOWS COMMAND...: milliseconds from the start until WINDOWS frames
# are mapped; the program is ended afterwards.
once() {
    local windows=$1 before t0 t1
    shift
    before=$(maps)
    t0=${EPOCHREALTIME/./}
    "$@" >/dev/null 2>&1 &
    run_pid=$!
    poll 20000 eval "[ \$((\$(maps) - before)) -ge $windows ]" || { echo "not mapped after 20 s: $*" >&2; exit 1; }
    t1=$(sed -n "$((before + windows))p" "$E2E_TMP/maps")
    stop_pid "$run_pid"
    run_pid=
    sleep 0.2
    echo $(((t1 - t0) / 1000))
}

# peak WINDOWS COMMAND...: the peak resident memory in kB of one start.
peak() {
    local windows=$1 before
    shift
    before=$(maps)
    /usr/bin/time -f %M -o "$E2E_TMP/peak" "$@" >/dev/null 2>&1 &
    run_pid=$!
    poll 20000 eval "[ \$((\$(maps) - before)) -ge $windows ]" || { echo "not mapped after 20 s: $*" >&2; exit 1; }
    sleep 0.3
    for child in $(ps -o pid= --ppid "$run_pid"); do kill "$child" 2>/dev/null; done
    wait "$run_pid" 2>/dev/null
    run_pid=
    tail -n 1 "$E2E_TMP/peak"
}

# compare NAME PROGRAM_ENV... -- ANCHOR_ENV...: interleaved runs, the first
# of each outside the figures, which fills the caches.
compare() {
    local name=$1 i program=() anchor=() p=() a=()
    shift
    while [ "$1" != -- ]; do program+=("$1"); shift; done
    shift
    anchor=("$@")
    for ((i = 0; i <= RUNS; i++)); do
        local tp ta
        tp=$(once 2 env "${program[@]}") || exit 1
        ta=$(once 1 env "${anchor[@]}") || exit 1
        [ "$i" -gt 0 ] && p+=("$tp") && a+=("$ta")
    done
    local mp ma kp ka
    mp=$(printf '%s\n' "${p[@]}" | median)
    ma=$(printf '%s\n' "${a[@]}" | median)
    kp=$(peak 2 env "${program[@]}") || exit 1
    ka=$(peak 1 env "${anchor[@]}") || exit 1
    printf '%s: start-up median %s ms (%s to %s), empty window %s ms (%s to %s): ratio %s\n' "$name" \
        "$mp" "$(printf '%s\n' "${p[@]}" | sort -n | head -1)" "$(printf '%s\n' "${p[@]}" | sort -n | tail -1)" \
        "$ma" "$(printf '%s\n' "${a[@]}" | sort -n | head -1)" "$(printf '%s\n' "${a[@]}" | sort -n | tail -1)" \
        "$(awk -v p="$mp" -v a="$ma" 'BEGIN {printf "%.2f", p / a}')"
    printf '%s: peak memory %s kB, empty window %s kB: ratio %s\n' "$name" "$kp" "$ka" \
        "$(awk -v p="$kp" -v a="$ka" 'BEGIN {printf "%.2f", p / a}')"
}

on_screen 1280 1024
compare "1280 x 1024" "$EXE" -- "$ANCHOR"

on_screen 3840 2160
compare "3840 x 2160, --zoom fit" "$EXE" --zoom fit -- QT_SCALE_FACTOR=3 "$ANCHOR"
