#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end test of the zoom: the real program on a 1920 x 1080 X server of
# its own (Xvfb and openbox). With --zoom 200 the pictures are drawn at
# twice the resolution, sharp and in solid colours; --zoom fit makes the
# whole layout fit the screen; bad values end the program with status 2.
# "Ansicht → Vollbild" (F11) makes the main window the whole screen, without
# a frame, with the pictures at the fit's scale; F11 restores it maximised.
#
#   zoom_e2e.sh EXECUTABLE LOGO_BMP
#
# Exit status 0 when every check passed, 1 otherwise, 77 when no X server
# can be started. E2E_KEEP=1 keeps the scratch folder with every screenshot.

# Checks given to eval expand when they run.
# shellcheck disable=SC2016

set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/lib.sh
source "$E2E_DIR/lib.sh"
e2e_args 2 "EXECUTABLE LOGO_BMP" "$@"
EXE=$(readlink -f "$1")
LOGO=$(readlink -f "$2")
e2e_begin zoom
# The projector's screen.
SCREEN_W=1920
SCREEN_H=1080
e2e_display openbox

# zoom_run NAME ZOOM SCALE: starts the program with --zoom ZOOM, the desktop
# asking for QT_SCALE_FACTOR=SCALE, in a folder with the logo; APP is its
# process.
zoom_run() {
    local dir=$E2E_TMP/$1-dir
    mkdir -p "$dir"
    cp "$LOGO" "$dir/logo.bmp"
    launch "$1" "$dir" QT_SCALE_FACTOR="$3" "$EXE" --zoom "$2"
}

# Sets START and MAIN: the program's two windows titled $TITLE, the start
# screen being the larger one while the main window is shrunk behind it.
two_windows() {
    local w area best=0
    START='' MAIN=''
    for w in $(windows_titled "$APP" "$TITLE"); do
        wgeom "$w" || continue
        area=$((WW * WH))
        if [ "$area" -gt "$best" ]; then
            [ -n "$START" ] && MAIN=$START
            START=$w best=$area
        else
            MAIN=$w
        fi
    done
    [ -n "$START" ] && [ -n "$MAIN" ] && wgeom "$START" && [ "$WW" -gt 300 ]
}

# Presses Start (at 277,236 of the 339 x 291 start screen, scaled) and waits
# for the maximised main window; sets MX MY MW MH.
start_main() {
    local run=$1
    check "$run: the start screen and the main window appear" poll 20000 two_windows || return 1
    # Placed by the window manager before the click.
    poll 5000 is_active "$START"
    poll 5000 steady "$START"
    wgeom "$START"
    ZOOM_W=$WW ZOOM_H=$WH
    click "$((WX + 277 * WW / 339))" "$((WY + 236 * WH / 291))"
    check "$run: Start hides the start screen" poll 10000 unmapped "$START" || return 1
    check "$run: the main window is maximised" poll 10000 maximised "$MAIN" || return 1
    poll 5000 eval 'wgeom "$MAIN" && [ "$WW" = "$SCREEN_W" ] && steady "$MAIN"'
    wgeom "$MAIN"
    MX=$WX MY=$WY MW=$WW MH=$WH
}

is_pure() { [ "$(px "$1" "$2")" = "$3" ]; }
BLACK='0 0 0'
RED='255 0 0'

# run_down X Y COLOUR: how many pixels from X,Y downwards are exactly COLOUR.
run_down() {
    local x=$1 y=$2 n=0
    while is_pure "$x" $((y + n)) "$3"; do n=$((n + 1)); done
    echo "$n"
}
run_right() {
    local x=$1 y=$2 n=0
    while is_pure $((x + n)) "$y" "$3"; do n=$((n + 1)); done
    echo "$n"
}

# Finds the diagram box: the top edge of its frame below the menu bar in the
# column X (inside the box, clear of the controls above it), then its left
# edge. Sets BX BY.
find_diagram() {
    local x=$1 y
    BX='' BY=''
    for ((y = MY; y < MY + 400; y++)); do
        is_pure "$x" "$y" "$BLACK" && { BY=$y; break; }
    done
    [ -n "$BY" ] || return 1
    for ((x = MX; x < MX + 40; x++)); do
        is_pure "$x" $((BY + 40)) "$BLACK" && { BX=$x; break; }
    done
    [ -n "$BX" ]
}

# --- bad values ---------------------------------------------------------------

app_env bad
for value in abc 50 1000; do
    out=$(env -i "${APP_ENV[@]}" timeout 20 "$EXE" --zoom "$value" 2>&1 >/dev/null)
    rc=$?
    check "--zoom $value ends with status 2 (got $rc)" [ "$rc" = 2 ]
    check "--zoom $value says which values are allowed" \
        [ "$(head -n 1 <<<"$out")" = "orbisk: Ungültiger Wert „$value“ für --zoom: erlaubt sind 100 bis 400 (Prozent) oder „fit“." ]
done

# --- zoom 200 -------------------------------------------------------------------

run_200() {
    local run=zoom200
    zoom_run "$run" 200 1.5
    start_main "$run" || return
    check "$run: the start screen was twice its size, whatever QT_SCALE_FACTOR says (${ZOOM_W}x$ZOOM_H)" \
        [ "${ZOOM_W}x$ZOOM_H" = 678x582 ]
    check "$run: the diagram box is found" poll 5000 eval 'shot main && find_diagram $((MX + 600))' || return
    # The frame: lines of one pixel, two device pixels across.
    check "$run: the frame's top edge is 2 pixels of pure black" [ "$(run_down $((MX + 600)) "$BY" "$BLACK")" = 2 ]
    check "$run: the frame's left edge is 2 pixels of pure black" [ "$(run_right "$BX" $((BY + 40)) "$BLACK")" = 2 ]

    # Turn the chain by 30 degrees: the slider's knob at 0, then Right.
    local cx=$((BX - 16)) cy=$((BY - 304))
    click $((cx + 44)) $((cy + 16))
    key --repeat 30 --delay 20 Right
    # The first vector runs from 150,280 to 240,280 of the box; the tips of
    # the chain meet at 45 degrees, far from it.
    local lx=$((BX + 2 * 195)) ly=$((BY + 2 * 280))
    check "$run: the chain's first vector is drawn" poll 10000 eval 'shot turned && is_pure "$lx" "$ly" "$BLACK"'
    check "$run: the chain's 1-pixel line is 2 device pixels of pure black" [ "$(run_down "$lx" $((ly - 4)) "$BLACK")$(run_down "$lx" "$ly" "$BLACK")" = 02 ]
    local paper
    paper=$(px "$lx" $((ly - 30)))
    check "$run: no fringe beside the line" eval 'is_pure "$lx" $((ly - 1)) "$paper" && is_pure "$lx" $((ly + 2)) "$paper"'
    # The red resultant, 2 pixels wide, at 45 degrees through 200,230.
    local rx=$((BX + 2 * 200)) ry=$((BY + 2 * 230))
    local top
    for ((top = ry - 8; top < ry + 8; top++)); do is_pure "$rx" "$top" "$RED" && break; done
    check "$run: the resultant is pure red, at least 4 device pixels down a column" at_least "$(run_down "$rx" "$top" "$RED")" 4
    # The position marker's shaft at 34 of its box (736,432): a 1-pixel red line.
    local sx=$((cx + 2 * 736 + 2 * 30)) sy=$((cy + 2 * 432 + 2 * 15)) x
    for ((x = sx; x < sx + 20; x++)); do is_pure "$x" "$sy" "$RED" && break; done
    check "$run: the marker's shaft at 34 is 2 device pixels of pure red" \
        eval '[ "$x" = $((cx + 2 * 736 + 2 * 34)) ] && [ "$(run_right "$x" "$sy" "$RED")" = 2 ]'
    crop "$run-diagram" 1410 1010 "$BX" "$BY"
    quit_with_ctrl_q "$run" "$MAIN"
}

# --- zoom fit --------------------------------------------------------------------

run_fit() {
    local run=fit
    zoom_run "$run" fit 3
    start_main "$run" || return
    # 1920 x 1080 without a panel: 150 %, the desktop's factor left aside.
    check "$run: the start screen was 150 % of its size (${ZOOM_W}x$ZOOM_H)" \
        eval '[ $((ZOOM_W * 100 / 339)) -ge 149 ] && [ $((ZOOM_W * 100 / 339)) -le 150 ]'
    check "$run: the diagram box is found" poll 5000 eval 'shot fit && find_diagram $((MX + 450))' || return
    local menu=$((BY - MY - 152 * 3 / 2))
    check "$run: the menu bar above the layout (${menu} px)" [ "$menu" -ge 15 -a "$menu" -le 60 ]
    check "$run: the layout's width fits (${MW} >= 993 x 1.5)" [ "$((MW * 2))" -ge $((993 * 3)) ]
    check "$run: the layout's height fits (${MH} - $menu >= 665 x 1.5)" [ "$(((MH - menu) * 2))" -ge $((665 * 3)) ]
    # A scroll bar would stand at the right or bottom edge of the client
    # area; there the window's own colour goes through.
    local paper edge=yes y x
    paper=$(px $((MX + MW - 2)) $((MY + menu + 4)))
    for ((y = MY + menu + 4; y < MY + MH - 2; y += 25)); do
        is_pure $((MX + MW - 3)) "$y" "$paper" || edge=no
    done
    for ((x = MX + 2; x < MX + MW - 2; x += 25)); do
        is_pure "$x" $((MY + MH - 3)) "$paper" || edge=no
    done
    check "$run: no scroll bars at the right or bottom edge" [ "$edge" = yes ]
    # The diagram's frame bottom edge (the box's last row, 656 of the layout).
    check "$run: the bottom of the diagram's frame is on the screen" \
        eval 'is_pure $((BX + 40)) $((MY + menu + 656 * 3 / 2)) "$BLACK" || is_pure $((BX + 40)) $((MY + menu + 656 * 3 / 2 + 1)) "$BLACK"'
    quit_with_ctrl_q "$run" "$MAIN"
}

# --- full screen ------------------------------------------------------------------

fullscreen() { timeout 5 xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
# Whether window $1 stands above window $2 in the window manager's stacking.
stacked_above() {
    local order
    order=$(timeout 5 xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/^[^#]*# //; s/, / /g')
    local w seen=
    for w in $order; do
        [ $((w)) = $(($2)) ] && seen=yes
        [ $((w)) = $(($1)) ] && { [ -n "$seen" ]; return; }
    done
    return 1
}

run_full_screen() {
    local run=fullscreen dir=$E2E_TMP/fullscreen-dir
    mkdir -p "$dir"
    cp "$LOGO" "$dir/logo.bmp"
    launch "$run" "$dir" "$EXE"
    start_main "$run" || return
    key F11
    check "$run: F11 makes the main window full screen" poll 10000 fullscreen "$MAIN" || return
    check "$run: it covers the whole screen" \
        poll 10000 eval 'wgeom "$MAIN" && [ "$WX,$WY,$WW,$WH" = "0,0,$SCREEN_W,$SCREEN_H" ] && steady "$MAIN"'
    check "$run: without a frame" eval 'wframe "$MAIN" && [ "$FX,$FY,$FW,$FH" = "0,0,$SCREEN_W,$SCREEN_H" ]'
    MX=0 MY=0 MW=$SCREEN_W MH=$SCREEN_H
    # The whole screen's fit: 150 %, as with --zoom fit there.
    check "$run: the diagram box is found" poll 5000 eval 'shot full && find_diagram $((MX + 450))' || return
    local menu=$((BY - MY - 152 * 3 / 2))
    check "$run: the layout at 150 %, below the menu bar (${menu} px)" [ "$menu" -ge 15 -a "$menu" -le 60 ]
    check "$run: the diagram's frame is 1.5 times as tall" \
        eval 'is_pure $((BX + 40)) $((BY + 504 * 3 / 2)) "$BLACK" || is_pure $((BX + 40)) $((BY + 504 * 3 / 2 + 1)) "$BLACK"'
    # The help window opens above it.
    key F1
    check "$run: F1 opens the help window" poll 10000 eval 'find_window "$APP" Hilfe 565 357 || find_window "$APP" Hilfe $((565 * 3 / 2)) $((357 * 3 / 2))' || return
    local help=$FOUND
    check "$run: the help window stands above the full screen" poll 5000 stacked_above "$help" "$MAIN"
    activate "$MAIN"
    poll 5000 is_active "$MAIN"
    key F11
    check "$run: F11 again gives the maximised window back" poll 10000 eval '! fullscreen "$MAIN" && maximised "$MAIN"'
    poll 5000 steady "$MAIN"
    wgeom "$MAIN"
    MX=$WX MY=$WY MW=$WW MH=$WH
    # At 100 % the box's top stands 152 pixels and the menu bar below the
    # window's; at 150 % it would be 228 and more.
    check "$run: the layout at its own size again" \
        poll 10000 eval 'shot back && find_diagram $((MX + 330)) && [ $((BY - MY)) -lt $((152 * 3 / 2)) ]'
    quit_with_ctrl_q "$run" "$MAIN"
}

run_200
run_fit
run_full_screen

say "$PASSED passed, $FAILED failed"
[ "$FAILED" = 0 ]
