#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real program from outside, on an X server of its own:
#  - start-up: from starting the executable until the window manager maps
#    its start screen (seen by xev on the root window), the median of RUNS
#    runs (default 10);
#  - the peak resident memory of a whole session (start, Start, the whole
#    curve drawn, Ctrl+Q), from GNU time.
# Reports the figures; asserts nothing.
#
#   bench/startup.sh [BUILD_DIR]     (default: build)

set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(readlink -f "${1:-$ROOT/build}")
RUNS=${RUNS:-10}
# shellcheck source=SCRIPTDIR/scratch.sh
source "$ROOT/bench/scratch.sh"
run_pid=
timer=
finish() {
    # GNU time's child first: ending time alone would leave it running.
    [ -n "$timer" ] && for child in $(ps -o pid= --ppid "$timer"); do kill "$child" 2>/dev/null; done
    [ -n "$run_pid" ] && stop_pid "$run_pid"
    stop_all
    rm -rf "$E2E_TMP"
}
trap finish EXIT
export HOME=$E2E_TMP/home XDG_RUNTIME_DIR=$E2E_TMP/runtime

start_xvfb || { echo "Xvfb cannot start" >&2; exit 1; }
start_openbox || { echo "openbox does not start" >&2; exit 1; }
cd "$E2E_TMP/dir" || exit 1

TITLE="^$(printf '%s' "$ORBISK_CAPTION" | sed 's/[].[^$*\\]/\\&/g')\$"
# The main window is mapped first, the start screen second.
both_mapped() { [ "$(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null | wc -l)" -ge 2 ]; }

# Polling the X server would slow the program down; xev on the root window
# reports each frame the window manager maps, and the shell stamps the time
# as the report arrives.
# The stamping loop ends when xev does.
stdbuf -oL xev -root -event substructure 2>/dev/null > >(
    while IFS= read -r line; do
        [[ $line == MapNotify* ]] && echo "${EPOCHREALTIME/./}" >>"$E2E_TMP/maps"
    done) &
started $!
maps() { [ -e "$E2E_TMP/maps" ] && wc -l <"$E2E_TMP/maps" || echo 0; }
sleep 0.5

# A first run outside the figures fills the caches.
times=()
for ((i = 0; i <= RUNS; i++)); do
    before=$(maps)
    t0=${EPOCHREALTIME/./}
    "$EXE" >/dev/null 2>&1 &
    run_pid=$!
    poll 20000 eval "[ \$((\$(maps) - before)) -ge 2 ]" || { echo "no start screen after 20 s" >&2; exit 1; }
    both_mapped || { echo "the second window mapped is not the program's" >&2; exit 1; }
    t1=$(sed -n "$((before + 2))p" "$E2E_TMP/maps")
    [ "$i" -gt 0 ] && times+=($(((t1 - t0) / 1000)))
    stop_pid "$run_pid"
    run_pid=
    poll 5000 eval "! xdotool search --name '$TITLE' >/dev/null 2>&1"
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}' <<<"$sorted")
echo "start-up to the start screen: median ${median} ms over $RUNS runs (min $(head -1 <<<"$sorted"), max $(tail -1 <<<"$sorted") ms)"

# A whole session under GNU time.
/usr/bin/time -v -o "$E2E_TMP/time.txt" "$EXE" >/dev/null 2>&1 &
timer=$!
poll 20000 both_mapped || { echo "no start screen" >&2; exit 1; }
for w in $(xdotool search --onlyvisible --name "$TITLE"); do
    wgeom "$w"
    if [ "${WW}x$WH" = 339x291 ]; then start=$w; sx=$WX; sy=$WY; else main=$w; fi
done
poll 5000 is_active "$start"
click $((sx + 277)) $((sy + 236))
poll 10000 maximised "$main"
poll 5000 is_active "$main"
wgeom "$main"
settle 0.3
shot main
# The content starts below the menu bar, at the diagram box's frame.
top=$(convert "$SHOT.png" -crop "1x400+$((WX + 8))+$WY" +repage -depth 8 txt:- |
    awk -F'[,:]' 'NR > 1 && /#000000/ {print $2; exit}')
cy=$((WY + top - 152))
click $((WX + 768 + 60)) $((cy + 64 + 62))
settle 0.3
click $((WX + 824 + 44)) $((cy + 528 + 16))
swept() { shot sweep && is_red $((WX + 736 + 42)) $((cy + 208 + 138)); }
poll 10000 swept || { echo "the curve was not drawn" >&2; exit 1; }
key ctrl+q
poll 10000 exited "$timer" || { echo "the program does not end" >&2; exit 1; }
wait "$timer"
timer=
kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$E2E_TMP/time.txt")
echo "peak resident memory of a session (start, Start, whole curve, Ctrl+Q): $((kb / 1024)) MB ($kb kB)"
