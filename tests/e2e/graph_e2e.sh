#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# End-to-end test of "Großer Graph": the real program on an X server of its
# own (Xvfb and openbox). Strg+G opens the window, marked as the main
# window's; a double click on its title bar maximises it; a drag in its plot
# from 0° to 90° moves the main window's slider there; Strg+G closes it, and
# at the next start it opens maximised again.
#
#   graph_e2e.sh EXECUTABLE LOGO_BMP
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
e2e_begin graph
e2e_display openbox

GRAPH_TITLE='Großer Graph'

mkdir -p "$E2E_TMP/dir"
cp "$LOGO" "$E2E_TMP/dir/logo.bmp"
launch graph "$E2E_TMP/dir" "$EXE"

graph_window() { GRAPH=$(windows_titled "$APP" "$GRAPH_TITLE" | head -n 1); [ -n "$GRAPH" ]; }
no_graph_window() { ! graph_window; }

# The small graph's marker (the refresh's red shaft at x = 19 + s/2 of its
# box at 736,432) stands at angle $1.
marker_at() {
    shot main && content_top && wgeom "$MAIN" && is_red "$((WX + 736 + 19 + $1 / 2))" "$((TOP + 432 + 15))"
}

# The dark pixels (all channels below 100: black, and the marker's grey) of a strip W x H at X,Y of the
# last shot, as "x y" relative to the strip.
dark_pixels() {
    convert "$SHOT.png" -crop "${1}x${2}+${3}+${4}" +repage -depth 8 txt:- |
        awk -F'[,:() ]+' 'NR > 1 && $3 < 100 && $4 < 100 && $5 < 100 {print $1, $2}'
}
is_dark() { [ -n "$(dark_pixels 1 1 "$1" "$2")" ]; }

# In the graph window's last shot, the plot's axes: the intensity axis is
# the first dark column at mid height that is dark 40 pixels above and below
# too (no letter is that tall), the angle axis the first dark row below it,
# whose last dark pixel ends at 360°. Sets X0 X360 YA.
find_axes() {
    local mid x y
    wgeom "$GRAPH"
    mid=$((WY + WH / 2))
    X0=
    for x in $(dark_pixels "$((WW / 3))" 1 "$WX" "$mid" | awk '{print $1}'); do
        x=$((WX + x))
        if is_dark "$x" "$((mid - 40))" && is_dark "$x" "$((mid + 40))"; then X0=$x; break; fi
    done
    [ -n "$X0" ] || return 1
    y=$(dark_pixels 1 "$((WH / 2))" "$((X0 + 8))" "$mid" | awk 'NR == 1 {print $2}')
    [ -n "$y" ] || return 1
    YA=$((mid + y))
    x=$(dark_pixels "$((WX + WW - X0))" 1 "$X0" "$YA" | awk '{last = $1} END {print last}')
    [ -n "$x" ] && X360=$((X0 + x)) && [ "$X360" -gt $((X0 + 200)) ]
}

if ! poll 15000 start_screen_up; then
    fail "the start screen appears"
    exit 1
fi
wgeom "$FOUND"
click "$((WX + 277))" "$((WY + 236))"
check "Start brings up the main window, maximised" poll 10000 main_window || exit 1
poll 5000 is_active "$MAIN"

key ctrl+g
check "Strg+G opens the window \"$GRAPH_TITLE\"" poll 10000 graph_window || exit 1
check "it is marked as the main window's (one task-bar entry)" transient_for "$GRAPH" "$MAIN"
check "it is active" poll 5000 is_active "$GRAPH"
check "opened, it writes nothing yet" [ ! -e "$APP_HOME/.config" ]

# Maximised by a double click on its title bar, as a teacher does at the
# projector.
poll 5000 steady "$GRAPH"
wframe "$GRAPH"
timeout 5 xdotool mousemove "$((WX + WW / 2))" "$(((FY + WY) / 2))" click --repeat 2 --delay 120 1
check "a double click on its title bar maximises it" poll 10000 maximised "$GRAPH"
poll 5000 eval 'steady "$GRAPH"'
check "... to the width of the screen" eval 'wgeom "$GRAPH" && [ "$WW" = "$SCREEN_W" ]'

drawn_axes() { shot graph && find_axes; }
check "it draws its axes" poll 5000 drawn_axes || exit 1
say "# plot axes: x $X0..$X360, y $YA"

# A drag from 0° to 90° in the plot, in steps as a hand moves.
x90=$((X0 + (X360 - X0) / 4))
y=$((YA - 40))
timeout 5 xdotool mousemove "$((X0 + 1))" "$y" mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
    timeout 5 xdotool mousemove "$((X0 + 1 + (x90 - X0 - 1) * step / 10))" "$y"
    sleep 0.05
done
timeout 5 xdotool mouseup 1
# Step mode plotted the angles reached: points in the first curve's blue.
shot graph-after-drag
wgeom "$GRAPH"
check "the window shows the points plotted on the way" at_least "$(count_colour '#0072B2' "$((x90 - X0 + 10))" "$((YA - WY))" "$X0" "$WY")" 50


key ctrl+g
check "Strg+G in it closes the window" poll 10000 no_graph_window
check "the main window stays" mapped "$MAIN"
# The window, kept above the main window as its own, hid the main window
# until now.
check "the drag left the main window's slider at 90° (its marker there)" poll 5000 marker_at 90

# Whether it is open is not remembered, but where and how large it was.
check "closed, its place is remembered: maximised" grep -qx 'Maximiert=true' "$APP_HOME/.config/org.example/orbisk.conf"
quit_with_ctrl_q graph "$MAIN"

# The next start: Strg+G brings it back maximised, as the teacher left it.
launch graph "$E2E_TMP/dir" "$EXE"
if poll 15000 start_screen_up; then
    wgeom "$FOUND"
    click "$((WX + 277))" "$((WY + 236))"
    check "started again, the main window is up" poll 10000 main_window
    poll 5000 is_active "$MAIN"
    check "... \"$GRAPH_TITLE\" is not open" no_graph_window
    key ctrl+g
    check "... Strg+G opens it maximised again" poll 10000 eval 'graph_window && maximised "$GRAPH"'
    check "... to the width of the screen" poll 5000 eval 'wgeom "$GRAPH" && [ "$WW" = "$SCREEN_W" ]'
    quit_with_ctrl_q graph "$MAIN"
else
    fail "the start screen appears again"
fi
check_writes_nothing graph "DIR/logo.bmp
$(settings_written graph)"

say "$PASSED passed, $FAILED failed"
[ "$FAILED" = 0 ]
