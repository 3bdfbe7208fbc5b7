#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end test of Orbisk: the real program on an X server of its own
# (Xvfb and openbox), driven with xdotool as a person would and checked by
# screenshots at known pixels and by window geometry.
#
#   orbisk_e2e.sh EXECUTABLE LOGO_BMP BUILD_DIR SOURCE_DIR
#
# Three runs: with the logo, without it (the error box), and from the Debian
# package that the test package_build put into BUILD_DIR/test-package,
# unpacked into a scratch root and started through its launcher, once
# plainly and once with a scene file named on the command line. Exit status 0 when every check passed, 1 otherwise,
# 77 when no X server can be started, or xfwm4 or metacity where asked for.
#
# E2E_WM: the window manager, openbox (the default), xfwm4 with Xfce's
# default shortcuts, or metacity. E2E_RUNS: which runs, of with_logo,
# without_logo, from_package, main_path (the path every window manager
# must carry; the default under xfwm4 and metacity) and english (the program
# on an English desktop).
#
# ORBISK_SCREENSHOT_DIR: where to put screenshot.png (the main window after
# the sweep) and, from the English run, screenshot-en.png. E2E_KEEP=1 keeps the scratch folder with every screenshot.

# Checks given to eval expand when they run; helpers run through poll.
# shellcheck disable=SC2016,SC2317

set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/lib.sh
source "$E2E_DIR/lib.sh"
e2e_args 4 "EXECUTABLE LOGO_BMP BUILD_DIR SOURCE_DIR" "$@"
EXE=$(readlink -f "$1")
LOGO=$(readlink -f "$2")
BUILD=$(readlink -f "$3")
SOURCE=$(readlink -f "$4")
e2e_begin e2e xmessage dpkg-deb xclip
for file in "$EXE" "$LOGO"; do
    [ -e "$file" ] || { echo "missing: $file" >&2; exit 1; }
done
E2E_WM=${E2E_WM:-openbox}
e2e_display "$E2E_WM"

ERROR_TITLE=${ORBISK_TITLE:?}

# --- the start screen ----------------------------------------------------------

# Finds the start screen (339 x 291) and the main window behind it: START and
# MAIN; false when they do not both appear.
find_windows() {
    START='' MAIN=''
    poll 15000 start_screen_up || return 1
    START=$FOUND
    local w
    for w in $(windows_titled "$APP" "$TITLE"); do
        [ "$w" != "$START" ] && MAIN=$w
    done
    [ -n "$MAIN" ]
}

main_shrunk() { wgeom "$MAIN" && [ "$WW" -lt 249 ] && [ "$WH" -lt 221 ]; }

# Both windows' checks up to the start screen; $1 says whether the logo is there.
check_start_screen() {
    local run=$1 with_logo=$2
    if ! find_windows; then
        fail "$run: the start screen and the main window appear" "windows: $(windows_titled "$APP" "$TITLE" | tr '\n' ' ')"
        return 1
    fi
    pass "$run: the start screen (339 x 291) and the main window appear, both titled \"$TITLE\""
    check "$run: the start screen is a window of the main window" transient_for "$START" "$MAIN"
    # Centred by the outer frame, once the window manager has put it on.
    poll 5000 frame_centred "$START" 1
    wframe "$START"
    check "$run: the start screen's frame is centred on the screen (${FW}x$FH at $FX,$FY)" \
        [ $((2 * FX + FW - SCREEN_W)) -ge -1 -a $((2 * FX + FW - SCREEN_W)) -le 1 \
          -a $((2 * FY + FH - SCREEN_H)) -ge -1 -a $((2 * FY + FH - SCREEN_H)) -le 1 ]
    wgeom "$START"
    local sx=$WX sy=$WY
    if [ "$with_logo" = yes ]; then
        check "$run: the main window is shrunk behind the start screen" poll 5000 main_shrunk
        wgeom "$MAIN"
    else
        # The failed load ends the start screen's handler before the shrinking.
        wgeom "$MAIN"
        check "$run: the main window keeps its size of 249 x 221 (${WW}x$WH)" [ "${WW}x$WH" = 249x221 ]
    fi
    # The frame of the unshrunk 249 x 221 window is centred. Where it was
    # shrunk, the corner tells nothing: window managers move a window they
    # shrink below their frame's smallest size, and the shrinking can come
    # before the frame is known.
    wframe "$MAIN"
    local ow=$((249 + FW - WW)) oh=$((221 + FH - WH))
    if [ "$with_logo" = no ]; then
        check "$run: the main window's frame was centred at 249 x 221 (corner at $FX,$FY)" \
            [ $((2 * FX + ow - SCREEN_W)) -ge -2 -a $((2 * FX + ow - SCREEN_W)) -le 2 \
              -a $((2 * FY + oh - SCREEN_H)) -ge -2 -a $((2 * FY + oh - SCREEN_H)) -le 2 ]
    fi
    wgeom "$MAIN"
    # The image box is at 48,16 (233 x 89), sunken: dark top left, light
    # bottom right edges. The logo is drawn once the start screen is active.
    local bx=$((sx + 48)) by=$((sy + 16))
    image_box_drawn() {
        shot "$run-start" && crop "$run-logo" 225 81 "$((bx + 4))" "$((by + 4))" || return 1
        if [ "$with_logo" = yes ]; then
            same_picture "$E2E_SHOTS/$run-logo.png" "$LOGO"
        else
            at_least "$(count_colour white 229 85 $((bx + 2)) $((by + 2)))" 15500
        fi
    }
    poll 5000 is_active "$START"
    poll 5000 image_box_drawn
    check "$run: the image box is sunken" darker "$bx" "$((by + 40))" "$((bx + 232))" "$((by + 40))"
    check "$run: the image box is sunken (top and bottom)" darker "$((bx + 100))" "$by" "$((bx + 100))" "$((by + 88))"
    if [ "$with_logo" = yes ]; then
        check "$run: the logo is shown centred in the image box, pixel for pixel" \
            same_picture "$E2E_SHOTS/$run-logo.png" "$LOGO"
    else
        check "$run: no logo in the image box" other_picture "$E2E_SHOTS/$run-logo.png" "$LOGO"
        check "$run: the image box is empty and white" at_least "$(count_colour white 229 85 $((bx + 2)) $((by + 2)))" 15500
    fi
    # The Start button at 240,224 (75 x 25) is a button: a face lighter than
    # its frame.
    check "$run: the Start button is drawn at 240,224" darker "$((sx + 240))" "$((sy + 236))" "$((sx + 250))" "$((sy + 236))"
    return 0
}

# Presses Start; the start screen goes, the main window is maximised and
# active. Sets MX MY (the main window's client area).
# press_start RUN alt_f4: the same by Alt+F4, which gives exactly the
# result of Start.
press_start() {
    local run=$1 how=Start
    if [ "${2:-}" = alt_f4 ]; then
        how=Alt+F4
        key alt+F4
    else
        click "$((WX_START + 277))" "$((WY_START + 236))"
    fi
    check "$run: $how hides the start screen" poll 10000 unmapped "$START"
    check "$run: the main window is maximised" poll 10000 maximised "$MAIN"
    check "$run: the main window is active" poll 5000 is_active "$MAIN"
    wgeom "$MAIN"
    MX=$WX MY=$WY
    check "$run: the main window fills the screen's width" [ "$WW" = "$SCREEN_W" ]
}

remember_start_position() { wgeom "$START"; WX_START=$WX; WY_START=$WY; }

# --- the main window -----------------------------------------------------------

# Finds the content's origin below the menu bar from the diagram box's frame:
# its top left corner is at 8,152 of the content. Sets CX CY BX BY GX GY.
find_content() {
    local y col
    col=$(convert "$SHOT.png" -crop "1x400+$((MX + 8))+$MY" +repage -depth 8 txt:- |
        awk -F'[,:]' 'NR > 1 && /#000000/ {print $2; exit}')
    [ -n "$col" ] || return 1
    y=$((MY + col))
    # The top edge of the frame runs to the right.
    is_black "$((MX + 300))" "$y" || return 1
    MENU_H=$((y - MY - 152))
    CX=$MX CY=$((MY + MENU_H))
    BX=$((CX + 8)) BY=$((CY + 152))
    GX=$((CX + 736)) GY=$((CY + 208))
    [ "$MENU_H" -ge 10 ] && [ "$MENU_H" -le 40 ]
}

# A dot of the chain at x,y of the diagram box: black around its centre (the
# resultant may cross the centre).
dot_at() {
    local x=$((BX + $1)) y=$((BY + $2))
    is_black "$x" "$((y - 3))" && is_black "$x" "$((y + 2))" &&
        is_black "$((x - 3))" "$((y - 2))" && is_black "$((x + 2))" "$((y + 1))"
}
no_dot_at() { local x=$((BX + $1)) y=$((BY + $2)); not_black "$x" "$((y - 3))" && not_black "$x" "$((y + 2))"; }

# The chain of N vectors of length 3 at angle 0 in the last shot: dots at
# 240, 330, ... on the line y = 280, the red resultant from 150 to the last.
chain_of() {
    local n=$1 k end=$((150 + 90 * $1))
    for ((k = 1; k <= n; k++)); do
        dot_at $((150 + 90 * k)) 280 || return 1
        is_red "$((BX + 105 + 90 * k))" "$((BY + 280))" || return 1
    done
    not_red "$((BX + 144))" "$((BY + 280))" && not_red "$((BX + end + 6))" "$((BY + 280))" &&
        { [ "$n" -ge 6 ] || no_dot_at $((end + 90)) 280; }
}
chain_shown() { shot chain && chain_of "$1"; }

# Clicks into the count box and replaces its text, as a person would.
type_count() {
    click "$((CX + 184 + 40))" "$((CY + 40 + 10))"
    key ctrl+a
    type_text "$1"
}

help_up() { find_window "$APP" Hilfe 565 357; }

# The popup of a menu of the menu bar: a window of the program whose top
# edge is at the menu bar's bottom edge, below x (of the main window) when
# x is given.
menu_popup_up() {
    local w
    for w in $(timeout 5 xdotool search --onlyvisible --pid "$APP" 2>/dev/null); do
        [ "$w" != "$MAIN" ] && wgeom "$w" && [ "$WMAP" = IsViewable ] &&
            [ "$WY" -ge $((MY + MENU_H - 4)) ] && [ "$WY" -le $((MY + MENU_H + 4)) ] || continue
        [ -z "${1:-}" ] && return 0
        [ "$WX" -le $((MX + $1)) ] && [ $((WX + WW)) -gt $((MX + $1)) ] && return 0
    done
    return 1
}

# Opens the menu "Hilfe" by its access key, wherever it stands in the bar.
open_hilfe_menu() {
    key alt+h
    poll 5000 menu_popup_up
}

# Menu "Hilfe" -> "Hilfe", by the item's access key.
open_help() {
    open_hilfe_menu || return 1
    key h
    if poll 10000 help_up; then HELP=$FOUND; else HELP=; fi
    [ -n "$HELP" ]
}

# A place in the main window that has no control.
click_main() { click "$((CX + 1100))" "$((CY + 300))"; }

info_up() { find_window "$APP" "Infos..." 292 197; }

# Menu "Hilfe" -> "Info...".
open_info() {
    open_hilfe_menu || return 1
    key i
    if poll 10000 info_up; then INFO=$FOUND; else INFO=; fi
    [ -n "$INFO" ]
}

# check_frame_at RUN NAME WINDOW X Y: the window's outer frame stands at X,Y
# and the window belongs to the main window.
check_frame_at() {
    local run=$1 name=$2 window=$3 x=$4 y=$5
    frame_at() { wframe "$window" && [ "$FX,$FY" = "$x,$y" ]; }
    poll 3000 frame_at
    wframe "$window"
    check "$run: the $name window's frame is at $x,$y (at $FX,$FY, client at $WX,$WY)" [ "$FX,$FY" = "$x,$y" ]
    check "$run: the $name window is a window of the main window" transient_for "$window" "$MAIN"
}

# Right after Start the count box has the focus: typing, without a click,
# replaces its 4, and F5 draws the new count.
check_focus_after_start() {
    local run=$1
    key BackSpace
    type_text 5
    key F5
    check "$run: after Start the count box has the focus (typed 5, F5: five vectors)" poll 5000 chain_shown 5
    type_count 4
    key F5
    check "$run: F5 draws the count typed (four vectors)" poll 5000 chain_shown 4
}

# Strg+F5 refreshes, except where the window manager keeps it for itself
# (Xfce's "workspace 5"): there it changes nothing and F5 does the work.
check_ctrl_f5() {
    local run=$1 n=$2 before=$3
    key ctrl+F5
    if [ "$E2E_WM" = xfwm4 ]; then
        settle
        check "$run: Strg+F5 is taken by xfwm4 (still $before vectors)" chain_shown "$before"
        activate "$MAIN"
        key F5
        check "$run: ... F5 draws $n vectors instead" poll 5000 chain_shown "$n"
    else
        check "$run: Strg+F5 draws $n vectors" poll 5000 chain_shown "$n"
    fi
}

# One error box for a count that is no number, closed with Enter; no second
# one follows, and a good count draws again.
check_one_error_box() {
    local run=$1
    type_count x
    key F5
    if poll 10000 error_box_up; then
        check "$run: a count that is no number gives one error box" [ "$(wc -l <<<"$ERROR_BOXES")" = 1 ]
        activate "$ERROR_BOXES"
        key Return
        check "$run: Enter closes the error box" poll 5000 eval '! error_box_up'
        settle 1
        check "$run: no second error box follows" eval '! error_box_up'
    else
        fail "$run: a count that is no number gives an error box"
    fi
    activate "$MAIN"
    type_count 3
    key F5
    check "$run: after the error box F5 draws again (three vectors)" poll 5000 chain_shown 3
}

# Restored from maximised (a double click on the title bar), the main window
# shows the whole layout, 993 x 665 below the menu bar, centred.
check_restore() {
    local run=$1
    wframe "$MAIN"
    timeout 5 xdotool mousemove "$((MX + 500))" "$((FY + (WY - FY) / 2))" click --repeat 2 --delay 120 1
    restored() { ! maximised "$MAIN" && wgeom "$MAIN" && [ "$WW" -gt 300 ]; }
    if ! poll 5000 restored; then
        fail "$run: a double click on the title bar restores the main window"
        return
    fi
    poll 3000 eval 'wgeom "$MAIN" && [ "$WW" = 993 ] && [ "$WH" = $((665 + MENU_H)) ]'
    wframe "$MAIN"
    check "$run: restored, the main window shows the whole layout (client ${WW}x$WH)" \
        [ "${WW}x$WH" = "993x$((665 + MENU_H))" ]
    check "$run: ... centred on the screen (frame ${FW}x$FH at $FX,$FY)" \
        [ $((2 * FX + FW - SCREEN_W)) -ge -2 -a $((2 * FX + FW - SCREEN_W)) -le 2 \
          -a $((2 * FY + FH - SCREEN_H)) -ge -2 -a $((2 * FY + FH - SCREEN_H)) -le 2 ]
    MX=$WX MY=$WY CX=$WX CY=$((WY + MENU_H)) BX=$((CX + 8)) BY=$((CY + 152)) GX=$((CX + 736)) GY=$((CY + 208))
    check "$run: ... and the diagram is drawn" poll 5000 chain_shown 3
}

start_cover() {
    xmessage -geometry "$1" -title Abdeckung "Ein anderes Programm" >/dev/null 2>&1 &
    COVER=$!
    started "$COVER"
    COVER_WIN=
    poll 10000 cover_up
}
# xmessage sets no _NET_WM_PID; its title finds it.
cover_up() { COVER_WIN=$(timeout 5 xdotool search --onlyvisible --name '^Abdeckung$' 2>/dev/null | head -1); [ -n "$COVER_WIN" ]; }
cover_gone() { ! timeout 5 xdotool search --onlyvisible --name '^Abdeckung$' >/dev/null 2>&1; }
stop_cover() { stop_pid "$COVER"; poll 10000 cover_gone; }

# --- run 1: with the logo ----------------------------------------------------

# Four vectors of length 3 at 90 degrees close a square.
square_of_90() { dot_at 240 280 && dot_at 240 190 && dot_at 150 190 && dot_at 150 280; }
crop_angle_label() { crop "$1" 150 32 $((CX + 405)) $((CY + 36)); }
angle_dialog_up() { [ -n "$(windows_titled "$APP" "Winkel eingeben")" ]; }

# enter_angle DEGREES: Strg+E, the degrees typed into the dialog, Enter.
enter_angle() {
    key ctrl+e
    poll 5000 angle_dialog_up || return 1
    type_text "$1"
    key Return
    poll 5000 eval '! angle_dialog_up'
}

# The lesson's keys, from 0 degrees with the slider focused and back there:
# Alt+D opens "Datei", Strg+E takes a typed angle, F6 lets the angle run
# until a key on the slider, F1 opens the help.
check_lesson_keys() {
    local run=$1
    key alt+d
    check "$run: Alt+D opens the menu \"Datei\"" poll 5000 menu_popup_up 10
    # The first Escape closes the menu, the second leaves the menu bar.
    key Escape
    poll 3000 eval '! menu_popup_up'
    key Escape

    # 90 degrees by the page keys, to compare the label with.
    key --repeat 45 Prior
    check "$run: Page Up to 90 degrees: the four vectors close a square" poll 5000 eval 'shot keys-90 && square_of_90'
    crop_angle_label label-90
    key Home
    poll 5000 eval 'shot home-again && chain_of 4'
    if enter_angle 90; then
        check "$run: Strg+E 90 Enter shows \"Winkel: 90°\" and the square" \
            poll 5000 eval 'shot dialog-90 && square_of_90 && crop_angle_label label-90-typed && same_picture "$E2E_SHOTS/label-90.png" "$E2E_SHOTS/label-90-typed.png"'
    else
        fail "$run: Strg+E opens the dialog \"Winkel eingeben\" and Enter closes it"
    fi

    # "Mittel" runs 30 degrees a second: far from 360 when the key comes.
    key F6
    check "$run: F6 lets the angle run" \
        poll 5000 eval 'shot running && crop_angle_label label-running && other_picture "$E2E_SHOTS/label-90.png" "$E2E_SHOTS/label-running.png"'
    key Right
    settle 0.3
    shot stopped && crop_angle_label label-stopped
    settle 0.6
    shot still && crop_angle_label label-still
    check "$run: a key on the slider stops it, before 360 degrees" eval 'same_picture "$E2E_SHOTS/label-stopped.png" "$E2E_SHOTS/label-still.png" && other_picture "$E2E_SHOTS/label-360.png" "$E2E_SHOTS/label-stopped.png"'

    key F1
    if poll 10000 help_up; then
        pass "$run: F1 opens the help window"
        click_main
        poll 5000 unmapped "$FOUND"
    else
        fail "$run: F1 opens the help window" "no window \"Hilfe\" 565 x 357"
    fi
    activate "$MAIN"
    enter_angle 0
    check "$run: Strg+E 0 Enter: the chain straight again" poll 5000 eval 'shot back-to-0 && chain_of 4'
}

run_with_logo() {
    local run=logo dir=$E2E_TMP/logo-dir
    mkdir -p "$dir"
    cp "$LOGO" "$dir/logo.bmp"
    launch "$run" "$dir" "$EXE"
    check_start_screen "$run" yes || return
    remember_start_position

    # The main window is disabled while the start screen is up: it cannot be
    # activated, and the program's shortcuts do nothing.
    timeout 5 xdotool windowactivate "$MAIN" >/dev/null 2>&1
    settle
    check "$run: the disabled main window does not take over from the start screen" mapped "$START"
    check "$run: the main window stays shrunk" main_shrunk
    activate "$START"
    key ctrl+q
    settle
    check "$run: Ctrl+Q does nothing while the start screen is up" eval '! exited "$APP" && mapped "$START"'
    key ctrl+F5
    settle
    check "$run: Ctrl+F5 does nothing while the start screen is up" eval 'mapped "$START" && main_shrunk'

    press_start "$run"
    CX='' CY='' BX='' BY='' GX='' GY=''
    poll 5000 eval 'shot main && find_content'
    check "$run: the diagram box's frame is at 8,152 below a menu bar (${MENU_H:-?} px)" find_content || return
    check "$run: four vectors of length 3 at angle 0, with the red resultant" chain_of 4
    check "$run: the label \"Hauptmaximum\" is red at 72,184" \
        at_least "$(count_colour red 200 35 $((CX + 72)) $((CY + 184)))" 150
    check_focus_after_start "$run"
    shot main-4
    crop label-0 150 32 $((CX + 405)) $((CY + 36))
    crop diagram-4 705 505 "$BX" "$BY"

    # The slider: focus it by a click on its knob at 0, then the arrow keys.
    click "$((CX + 16 + 6))" "$((CY + 8))"
    key Right
    check "$run: Right turns the vectors by 1 degree (last dot at 510,271)" \
        poll 5000 eval 'shot right && dot_at 510 271 && no_dot_at 510 280'
    crop label-1 150 32 $((CX + 405)) $((CY + 36))
    check "$run: the angle label changes with the slider" other_picture "$E2E_SHOTS/label-0.png" "$E2E_SHOTS/label-1.png"
    key Left
    check "$run: Left turns them back" poll 5000 chain_shown 4
    crop label-0b 150 32 $((CX + 405)) $((CY + 36))
    check "$run: the angle label shows 0 degrees again" same_picture "$E2E_SHOTS/label-0.png" "$E2E_SHOTS/label-0b.png"

    # A new count waits for the next refresh.
    type_count 5
    settle
    shot typed
    crop diagram-typed 705 505 "$BX" "$BY"
    check "$run: typing 5 into the count box changes nothing yet" same_picture "$E2E_SHOTS/diagram-4.png" "$E2E_SHOTS/diagram-typed.png"
    key ctrl+F5
    check "$run: Ctrl+F5 draws five vectors" poll 5000 chain_shown 5

    # The whole curve at once: "Graph sofort zeichnen", then "Graph zeichnen".
    shot before-mode
    local bx2=$((CX + 824 + 44)) by2=$((CY + 528 + 16))
    crop button-off 89 33 $((CX + 824)) $((CY + 528))
    click "$((CX + 768 + 60))" "$((CY + 64 + 62))"
    settle
    shot mode
    crop button-on 89 33 $((CX + 824)) $((CY + 528))
    check "$run: \"Graph sofort zeichnen\" enables \"Graph zeichnen\"" \
        other_picture "$E2E_SHOTS/button-off.png" "$E2E_SHOTS/button-on.png"
    click "$bx2" "$by2"
    local p
    curve_drawn() {
        shot sweep
        for p in 42,138 50,172 80,190 110,199 200,55; do
            is_red "$((GX + ${p%,*}))" "$((GY + ${p#*,}))" || return 1
        done
    }
    check "$run: \"Graph zeichnen\" draws the curve (red at 42,138 50,172 80,190 110,199 200,55)" poll 10000 curve_drawn
    # PaintBox3, the marker below, overlaps the graph's bottom rows.
    crop graph-swept 249 224 "$GX" "$GY"

    # The page keys move the slider by 2 degrees: twenty times to 40 degrees.
    click "$((CX + 16 + 6))" "$((CY + 8))"
    key --repeat 20 Prior
    arc_of_40() { shot arc && dot_at 240 280 && dot_at 309 222 && dot_at 325 134 && dot_at 280 56; }
    check "$run: Page Up twenty times: the vectors at 40 degrees" poll 5000 arc_of_40
    crop graph-arc 249 224 "$GX" "$GY"
    check "$run: the slider leaves the curve alone" same_picture "$E2E_SHOTS/graph-swept.png" "$E2E_SHOTS/graph-arc.png"
    if [ -n "${ORBISK_SCREENSHOT_DIR:-}" ]; then
        mkdir -p "$ORBISK_SCREENSHOT_DIR" && cp "$SHOT.png" "$ORBISK_SCREENSHOT_DIR/screenshot.png" &&
            say "# screenshot: $ORBISK_SCREENSHOT_DIR/screenshot.png"
    fi
    key End
    check "$run: End: 360 degrees, the chain straight again" poll 5000 eval 'shot end && chain_of 4'
    crop label-360 150 32 $((CX + 405)) $((CY + 36))
    check "$run: ... with another angle than 0" other_picture "$E2E_SHOTS/label-0.png" "$E2E_SHOTS/label-360.png"
    key Home
    check "$run: Home: 0 degrees" poll 5000 eval 'shot home && crop label-home 150 32 $((CX + 405)) $((CY + 36)) && same_picture "$E2E_SHOTS/label-0.png" "$E2E_SHOTS/label-home.png"'
    check "$run: ... the chain straight" chain_of 4
    check_lesson_keys "$run"
    crop graph-before 249 224 "$GX" "$GY"
    crop diagram-before 705 505 "$BX" "$BY"

    # Another program's window over the graph takes nothing away.
    start_cover "300x200+$((GX + 20))+$((GY + 20))"
    check "$run: another program's window covers the graph" \
        poll 5000 eval 'shot covered && crop graph-covered 249 224 "$GX" "$GY" && other_picture "$E2E_SHOTS/graph-before.png" "$E2E_SHOTS/graph-covered.png"'
    stop_cover
    check "$run: uncovered, the graph is whole again" \
        poll 5000 eval 'shot uncovered && crop graph-after 249 224 "$GX" "$GY" && same_picture "$E2E_SHOTS/graph-before.png" "$E2E_SHOTS/graph-after.png"'
    activate "$MAIN"

    # The help window. A count typed beforehand shows whether a refresh ran.
    type_count 6
    settle
    if open_help "$run"; then
        pass "$run: menu Hilfe -> Hilfe opens the help window (565 x 357)"
        check_frame_at "$run" help "$HELP" 356 191
        wgeom "$HELP"
        check "$run: the help window is active" poll 5000 is_active "$HELP"
        shot help
        check "$run: the help window is white" at_least "$(count_colour white 500 40 $((WX + 10)) $((WY + 2)))" 15000
        # It covers the diagram; moved aside, it lets the diagram be seen.
        timeout 5 xdotool windowmove "$HELP" 730 560
        check "$run: the help window can be moved aside" poll 5000 eval 'wgeom "$HELP" && [ "$WX" -ge 720 ]'
        check "$run: opening the help runs no refresh" \
            eval 'shot help-aside && crop diagram-help 705 505 "$BX" "$BY" && same_picture "$E2E_SHOTS/diagram-before.png" "$E2E_SHOTS/diagram-help.png"'

        # To another program and back: no refresh, the help stays open.
        start_cover "200x80+900+700"
        check "$run: another program's window takes the focus" poll 5000 is_active "$COVER_WIN"
        activate "$HELP"
        check "$run: back from another program, the help window is still open and active" eval 'mapped "$HELP" && is_active "$HELP"'
        settle
        shot back-to-help
        crop diagram-back 705 505 "$BX" "$BY"
        check "$run: back from another program, no refresh ran" same_picture "$E2E_SHOTS/diagram-before.png" "$E2E_SHOTS/diagram-back.png"
        stop_cover
        activate "$HELP"

        key ctrl+F5
        check "$run: Ctrl+F5 in the help window refreshes the main window (six vectors)" poll 5000 chain_shown 6
        check "$run: ... and keeps the help window open and active" eval 'mapped "$HELP" && is_active "$HELP"'
    else
        fail "$run: menu Hilfe -> Hilfe opens the help window" "no window \"Hilfe\" 565 x 357"
    fi

    # A click into the main window hides the help and refreshes.
    activate "$MAIN"
    type_count 2
    settle
    if open_help "$run"; then
        check "$run: opened again, the help window is still a window of the main window" transient_for "$HELP" "$MAIN"
        click_main
        check "$run: a click into the main window hides the help window" poll 5000 unmapped "$HELP"
        check "$run: ... and refreshes (two vectors)" poll 5000 chain_shown 2
    else
        fail "$run: the help window opens a second time"
    fi

    # From the main window to another program and back: no refresh.
    activate "$MAIN"
    type_count 3
    settle
    start_cover "200x80+900+700"
    poll 5000 is_active "$COVER_WIN"
    activate "$MAIN"
    settle
    check "$run: back from another program, the main window runs no refresh" chain_shown 2
    stop_cover
    activate "$MAIN"
    key ctrl+F5
    check "$run: ... the typed count was there all along (Ctrl+F5: three vectors)" poll 5000 chain_shown 3

    # The info window, and a click into the main window that hides it.
    if open_info; then
        pass "$run: menu Hilfe -> Info... opens the info window (292 x 197)"
        check_frame_at "$run" info "$INFO" 324 206
        click_main
        check "$run: a click into the main window hides the info window" poll 5000 unmapped "$INFO"
    else
        fail "$run: menu Hilfe -> Info... opens the info window" "no window \"Infos...\" 292 x 197"
    fi

    check_restore "$run"
    check "$run: the start screen stayed away" unmapped "$START"
    quit_with_ctrl_q "$run" "$MAIN"
    check_writes_nothing "$run" "DIR/logo.bmp"
}


# Start from the start screen, see the first diagram, end with Ctrl+Q, and
# check that nothing was written: how the short runs end.
start_draw_and_quit() {
    local run=$1
    remember_start_position
    activate "$START"
    press_start "$run"
    check "$run: the diagram is drawn" poll 5000 eval 'shot main && find_content && chain_of 4'
    quit_with_ctrl_q "$run" "$MAIN"
    check_writes_nothing "$run" ""
}

# --- the main path, under any window manager ---------------------------------

run_main_path() {
    local run=$E2E_WM-main dir=$E2E_TMP/main-path-dir
    mkdir -p "$dir"
    cp "$LOGO" "$dir/logo.bmp"
    launch "$run" "$dir" "$EXE"
    check_start_screen "$run" yes || return
    remember_start_position
    # Without any help from outside: the keys go to the start screen.
    check "$run: the start screen has the focus" poll 5000 is_active "$START"
    key F5
    settle
    check "$run: F5 does nothing while the start screen is up" eval 'mapped "$START" && main_shrunk'

    press_start "$run" alt_f4
    CX='' CY='' BX='' BY='' GX='' GY=''
    poll 5000 eval 'shot main && find_content'
    check "$run: the diagram box's frame is at 8,152 below a menu bar (${MENU_H:-?} px)" find_content || return
    check "$run: four vectors of length 3 at angle 0" chain_of 4
    check_focus_after_start "$run"

    click "$((CX + 16 + 6))" "$((CY + 8))"
    key Right
    check "$run: Right turns the vectors by 1 degree" poll 5000 eval 'shot right && dot_at 510 271 && no_dot_at 510 280'
    key Left
    check "$run: Left turns them back" poll 5000 chain_shown 4

    type_count 5
    check_ctrl_f5 "$run" 5 4
    check_one_error_box "$run"

    type_count 2
    settle
    if open_help "$run"; then
        pass "$run: menu Hilfe -> Hilfe opens the help window"
        check_frame_at "$run" help "$HELP" 356 191
        click_main
        check "$run: a click into the main window hides the help window" poll 5000 unmapped "$HELP"
        check "$run: ... and refreshes (two vectors)" poll 5000 chain_shown 2
    else
        fail "$run: menu Hilfe -> Hilfe opens the help window" "no window \"Hilfe\" 565 x 357"
    fi
    type_count 3
    key F5
    poll 5000 chain_shown 3
    check_restore "$run"
    check_second_instance "$run" "$dir"
    quit_with_ctrl_q "$run" "$MAIN"
}

# While this instance runs, a second one started in DIR: its start screen
# has the focus, and Alt+F4 there starts the second program and touches
# nothing of the first.
check_second_instance() {
    local run=$1 dir=$2 first=$APP first_main=$MAIN first_start=$START
    launch "$run-second" "$dir" "$EXE"
    if find_windows; then
        check "$run: with another instance running, the new start screen has the focus" poll 5000 is_active "$START"
        key alt+F4
        check "$run: ... Alt+F4 there hides it" poll 10000 unmapped "$START"
        check "$run: ... and maximises its own main window" poll 10000 maximised "$MAIN"
        check "$run: ... the first instance runs on" eval '! exited "$first" && mapped "$first_main"'
        quit_with_ctrl_q "$run-second" "$MAIN"
    else
        fail "$run: a second instance shows its start screen"
    fi
    APP=$first MAIN=$first_main START=$first_start
}

# --- run 2: without the logo -------------------------------------------------

error_box_up() { ERROR_BOXES=$(windows_titled "$APP" "$ERROR_TITLE"); [ -n "$ERROR_BOXES" ]; }

run_without_logo() {
    local run=nologo dir=$E2E_TMP/nologo-dir
    mkdir -p "$dir"
    launch "$run" "$dir" "$EXE"
    if poll 15000 error_box_up; then
        check "$run: one error box titled \"$ERROR_TITLE\"" [ "$(wc -l <<<"$ERROR_BOXES")" = 1 ]
        activate "$ERROR_BOXES"
        wgeom "$ERROR_BOXES"
        shot error-box
        check "$run: the error box shows the red error sign" at_least "$(count_colour red "$WW" "$WH" "$WX" "$WY")" 200
        # Strg+C copies its text, the whole message.
        key ctrl+c
        copied_message() { [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null)" = "Datei logo.bmp kann nicht geöffnet werden." ]; }
        check "$run: Strg+C in the error box copies its message" poll 5000 copied_message
        key Return
        check "$run: Enter closes the error box" poll 5000 eval '! error_box_up'
        settle 1
        check "$run: no second error box follows" eval '! error_box_up'
    else
        fail "$run: an error box titled \"$ERROR_TITLE\" appears"
    fi
    check_start_screen "$run" no || return
    start_draw_and_quit "$run"
}

# --- run 3: from the Debian package ------------------------------------------

run_from_package() {
    local run=package root="$E2E_TMP/root with space" deb
    mkdir -p "$root"
    deb=$(find "$BUILD/test-package" -maxdepth 1 -name 'orbisk_*.deb' 2>/dev/null | head -n 1)
    check "$run: orbisk_<version>_<arch>.deb is in $BUILD/test-package (the test package_build)" [ -n "$deb" ] || return
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    check "$run: the package is named orbisk" [ "$(dpkg-deb -f "$deb" Package)" = orbisk ]
    check "$run: it depends on the Qt widgets, the fonts and the toolkit's German texts ($depends)" \
        eval '[[ "$depends" == *libqt6widgets6* && "$depends" == *fonts-liberation* && "$depends" == *qt6-translations-l10n* ]]'
    dpkg-deb -x "$deb" "$root"
    check "$run: the launcher is usr/bin/orbisk" test -x "$root/usr/bin/orbisk"
    check "$run: the program is usr/lib/orbisk/Orbisk" test -x "$root/usr/lib/orbisk/Orbisk"
    check "$run: the logo is usr/share/orbisk/logo.bmp" cmp -s "$LOGO" "$root/usr/share/orbisk/logo.bmp"
    check "$run: the launcher is packaging/orbisk" cmp -s "$SOURCE/packaging/orbisk" "$root/usr/bin/orbisk"
    check "$run: the 64-pixel icon is the one the build drew" cmp -s "$BUILD/icons/64x64/apps/orbisk.png" "$root/usr/share/icons/hicolor/64x64/apps/orbisk.png"
    check "$run: the desktop entry is packaging/orbisk.desktop" \
        cmp -s "$SOURCE/packaging/orbisk.desktop" "$root/usr/share/applications/${ORBISK_APP_ID:?}.desktop"
    local entry=$root/usr/share/applications/${ORBISK_APP_ID:?}.desktop
    check "$run: the desktop entry starts orbisk from the Education/Physics menu, one main category, taking a scene file" \
        eval 'grep -qx "Exec=orbisk %f" "$entry" && grep -qx "Icon=orbisk" "$entry" && grep -qx "Categories=Education;Physics;" "$entry" && grep -qx "Terminal=false" "$entry"'

    # Started through the launcher from elsewhere, it finds its logo.
    local dir=$E2E_TMP/package-dir
    mkdir -p "$dir"
    launch "$run" "$dir" "$root/usr/bin/orbisk"
    check_start_screen "$run" yes || return
    start_draw_and_quit "$run"
    run_scene_from_package "$root"
}

# `orbisk beispiel.orbisk`, named relative to where the teacher is: after
# Start the main window shows the scene, four vectors at 90° closing a
# square with "Minimum", refreshed once; nothing is written.
run_scene_from_package() {
    local root=$1 run=scene dir=$E2E_TMP/scene-dir
    mkdir -p "$dir"
    printf '%s\n' Orbisk-Szene=1 Anzahl=4 Länge=3 Winkel=90 Graph=schrittweise Resultierende=an Ende >"$dir/beispiel.orbisk"
    launch "$run" "$dir" "$root/usr/bin/orbisk" beispiel.orbisk
    if ! find_windows; then
        fail "$run: the start screen and the main window appear"
        return
    fi
    remember_start_position
    activate "$START"
    press_start "$run"
    check "$run: after Start, the scene's angle: four vectors at 90° close a square" \
        poll 5000 eval 'shot scene && find_content && square_of_90'
    check "$run: ... with the scene's label \"Minimum\" in blue at 72,568" \
        at_least "$(count_colour blue 200 35 $((CX + 72)) $((CY + 568)))" 100
    check "$run: ... and no \"Hauptmaximum\"" [ "$(count_colour red 200 35 $((CX + 72)) $((CY + 184)))" -lt 10 ]
    # Once refreshed in step mode: the graph's only point is the scene's, on
    # the angle axis at 90° (x = 20 + 45).
    check "$run: ... the graph's one point at 90°" is_red $((GX + 65)) $((GY + 200))
    check "$run: ... no point before it" [ "$(count_colour red 44 190 $((GX + 20)) $((GY + 5)))" = 0 ]
    if [ -e "$E2E_SHOTS/label-90.png" ]; then
        crop_angle_label label-scene
        check "$run: ... and \"Winkel: 90°\" as the slider gives it" same_picture "$E2E_SHOTS/label-90.png" "$E2E_SHOTS/label-scene.png"
    fi
    quit_with_ctrl_q "$run" "$MAIN"
    check_writes_nothing "$run" "DIR/beispiel.orbisk"
}

# --- run 4: in English, the desktop's language ---------------------------------

run_english() {
    local run=english dir=$E2E_TMP/english-dir out
    mkdir -p "$dir"
    cp "$LOGO" "$dir/logo.bmp"
    app_env "$run-usage"
    out=$(env -i "${APP_ENV[@]}" LANG=en_US.UTF-8 timeout 20 "$EXE" --bogus 2>&1 >/dev/null)
    check "$run: a usage error in English" [ "$(head -n 1 <<<"$out")" = "orbisk: Unknown option “--bogus”." ]
    out=$(env -i "${APP_ENV[@]}" LANG=de_DE.UTF-8 timeout 20 "$EXE" --language en --bogus 2>&1 >/dev/null)
    check "$run: --language en speaks English on a German desktop" \
        [ "$(head -n 1 <<<"$out")" = "orbisk: Unknown option “--bogus”." ]

    launch "$run" "$dir" LANG=en_US.UTF-8 "$EXE"
    check_start_screen "$run" yes || return
    remember_start_position
    press_start "$run"
    poll 5000 eval 'shot main && find_content'
    check "$run: four vectors of length 3 at angle 0" chain_of 4

    # The whole curve ("Draw whole graph at once", "Draw graph"), then 40 degrees.
    click "$((CX + 768 + 60))" "$((CY + 64 + 62))"
    settle
    click "$((CX + 824 + 44))" "$((CY + 528 + 16))"
    check "$run: the whole curve is drawn" poll 10000 eval 'shot sweep && is_red $((GX + 42)) $((GY + 138)) && is_red $((GX + 200)) $((GY + 55))'
    click "$((CX + 16 + 6))" "$((CY + 8))"
    key --repeat 20 Prior
    check "$run: the vectors at 40 degrees" \
        poll 5000 eval 'shot arc && dot_at 240 280 && dot_at 309 222 && dot_at 325 134 && dot_at 280 56'
    if [ -n "${ORBISK_SCREENSHOT_DIR:-}" ]; then
        mkdir -p "$ORBISK_SCREENSHOT_DIR" && cp "$SHOT.png" "$ORBISK_SCREENSHOT_DIR/screenshot-en.png" &&
            say "# screenshot: $ORBISK_SCREENSHOT_DIR/screenshot-en.png"
    fi

    type_count x
    key F5
    if poll 10000 error_box_up; then
        activate "$ERROR_BOXES"
        key ctrl+c
        english_message() {
            timeout 5 xclip -selection clipboard -o 2>/dev/null | grep -qxF "'x' is not a valid floating point value."
        }
        check "$run: the error box says in English what is wrong" poll 5000 english_message
        key Return
        check "$run: Enter closes the error box" poll 5000 eval '! error_box_up'
    else
        fail "$run: a count that is no number gives an error box"
    fi
    activate "$MAIN"
    type_count 4
    key F5
    poll 5000 chain_shown 4
    key F1
    if check "$run: F1 opens the help window, titled \"Help\"" poll 10000 find_window "$APP" Help 565 357; then
        HELP=$FOUND
        click_main
        check "$run: a click into the main window hides it" poll 5000 unmapped "$HELP"
    fi
    quit_with_ctrl_q "$run" "$MAIN"
}

if [ "$E2E_WM" = openbox ]; then
    default_runs="with_logo without_logo from_package"
else
    default_runs=main_path
fi
for run in ${E2E_RUNS:-$default_runs}; do
    "run_$run"
done

say "$PASSED passed, $FAILED failed"
[ "$FAILED" = 0 ]
