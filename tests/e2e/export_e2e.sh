#!/usr/bin/env bash
# End-to-end test of copying and saving the picture: the real program on an
# X server of its own, Ctrl+S through Qt's real save dialog and Ctrl+Shift+C
# read back from the X clipboard with xclip.
#
#   export_e2e.sh EXECUTABLE LOGO_BMP
#
# Exit status 0 when every check passed, 1 otherwise, 77 when no X server
# can be started. E2E_KEEP=1 keeps the scratch folder.

# Checks given to eval expand when they run.
# shellcheck disable=SC2016

set -uo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 EXECUTABLE LOGO_BMP" >&2
    exit 2
fi
EXE=$(readlink -f "$1")
LOGO=$(readlink -f "$2")

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/orbisk-export.XXXXXX")
E2E_SHOTS=$E2E_TMP/shots
mkdir -p "$E2E_SHOTS"
# shellcheck source=SCRIPTDIR/lib.sh
source "$E2E_DIR/lib.sh"

cleanup() {
    stop_all
    if [ "${E2E_KEEP:-0}" = 1 ]; then
        echo "kept: $E2E_TMP"
    else
        rm -rf "$E2E_TMP"
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

export HOME=$E2E_TMP/tools-home
mkdir -p "$HOME"

for tool in openbox xdotool xwininfo xprop xdpyinfo xclip import convert compare identify; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing tool: $tool" >&2
        exit 1
    fi
done

if ! start_xvfb; then
    echo "SKIP: Xvfb cannot start"
    exit 77
fi
say "# X server $DISPLAY"
if ! start_session_bus; then
    echo "no session bus on $DISPLAY (dbus-daemon, Debian package dbus)" >&2
    exit 1
fi
if ! start_openbox; then
    echo "openbox does not start on $DISPLAY" >&2
    exit 1
fi

TITLE='Orbisk V2.001'
DIALOG_TITLE='Bild speichern'

# The program in a folder with its logo, with a fresh home that has a
# pictures folder.
APP_DIR=$E2E_TMP/dir
APP_HOME=$E2E_TMP/home
OUT=$E2E_TMP/out
mkdir -p "$APP_DIR" "$APP_HOME/Pictures" "$OUT" "$E2E_TMP/runtime"
chmod 700 "$E2E_TMP/runtime"
cp "$LOGO" "$APP_DIR/logo.bmp"
pass_on=()
for var in ASAN_OPTIONS UBSAN_OPTIONS; do
    [ -n "${!var:-}" ] && pass_on+=("$var=${!var}")
done
pass_on+=("LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$E2E_DIR/lsan.supp")
(cd "$APP_DIR" && exec env -i "${pass_on[@]}" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" LANG=C.UTF-8 HOME="$APP_HOME" \
    XDG_CONFIG_HOME="$APP_HOME/.config" XDG_CACHE_HOME="$APP_HOME/.cache" \
    XDG_DATA_HOME="$APP_HOME/.local/share" XDG_STATE_HOME="$APP_HOME/.local/state" \
    XDG_RUNTIME_DIR="$E2E_TMP/runtime" "$EXE") >"$E2E_TMP/app.log" 2>&1 &
APP=$!
started "$APP"

start_screen_up() { find_window "$APP" "$TITLE" 339 291; }
main_window() {
    local w
    MAIN=
    for w in $(windows_titled "$APP" "$TITLE"); do
        maximised "$w" && MAIN=$w
    done
    [ -n "$MAIN" ]
}
dialogs() { DIALOGS=$(windows_titled "$APP" "$DIALOG_TITLE"); }
dialog_count() { dialogs; [ "$(grep -c . <<<"$DIALOGS")" = "$1" ]; }
# The picture of a state: 977 wide (the diagram's left edge to the graph's
# right edge), 505 high and one caption line.
picture_size() {
    local size
    size=$(identify -format '%m %w %h' "$1" 2>/dev/null) || return 1
    read -r format width height <<<"$size"
    [ "$format" = PNG ] && [ "$width" = 977 ] && [ "$height" -gt 505 ] && [ "$height" -lt 540 ]
}
# Red pixels of a picture file: the resultant.
red_pixels() { convert "$1" -fuzz 25% -fill black +opaque red -fill white -opaque red -colorspace gray -format '%[fx:round(mean*w*h)]' info:; }

# save_as PATH: Ctrl+S, the path typed over the suggested name, Enter.
save_as() {
    activate "$MAIN"
    key ctrl+s
    poll 10000 dialog_count 1 || return 1
    activate "$DIALOGS" || return 1
    shot dialog
    key ctrl+a
    type_text "$1"
    key Return
}

# One degree more: a click on the slider's knob focuses it, then Right. The
# content's origin is found from the diagram's frame, whose top left corner
# is at 8,152 of the content.
turn_slider() {
    local col
    activate "$MAIN"
    shot main
    wgeom "$MAIN"
    col=$(convert "$SHOT.png" -crop "1x400+$((WX + 8))+$WY" +repage -depth 8 txt:- |
        awk -F'[,:]' 'NR > 1 && /#000000/ {print $2; exit}')
    [ -n "$col" ] || return 1
    click "$((WX + 16 + 6))" "$((WY + col - 152 + 8))"
    key Right
    settle 0.6
}

if ! poll 15000 start_screen_up; then
    fail "the start screen appears"
    exit 1
fi
wgeom "$FOUND"
click "$((WX + 277))" "$((WY + 236))"
check "Start brings up the main window, maximised" poll 10000 main_window || exit 1
check "the main window is active" poll 5000 is_active "$MAIN"
settle 0.6

# Saved through the real dialog; a name without an ending gets .png.
if save_as "$OUT/Bild"; then
    pass "Ctrl+S opens the dialog \"$DIALOG_TITLE\""
    check "Enter saves the picture as Bild.png" poll 10000 test -s "$OUT/Bild.png"
    check "... and the dialog closes" poll 5000 dialog_count 0
    check "... the program writes only that file there" [ "$(ls "$OUT")" = Bild.png ]
    check "the saved picture is a PNG of 977 pixels by 505 and a caption line ($(identify -format '%m %wx%h' "$OUT/Bild.png" 2>&1))" \
        picture_size "$OUT/Bild.png"
    check "the saved picture shows the red resultant" at_least "$(red_pixels "$OUT/Bild.png")" 200
else
    fail "Ctrl+S opens the dialog \"$DIALOG_TITLE\""
fi

# Copied: the X clipboard offers the same picture as PNG.
activate "$MAIN"
key ctrl+shift+c
copied() { timeout 5 xclip -selection clipboard -t image/png -o >"$OUT/../copied.png" 2>/dev/null && [ -s "$OUT/../copied.png" ]; }
check "Ctrl+Shift+C puts a PNG on the clipboard" poll 5000 copied
check "it is a PNG of the picture's size" picture_size "$E2E_TMP/copied.png"
check "it is the saved picture, pixel for pixel" same_picture "$E2E_TMP/copied.png" "$OUT/Bild.png"

# A file that exists is replaced only when the dialog's question says yes;
# Cancel writes nothing.
cp "$OUT/Bild.png" "$E2E_TMP/before.png"
turn_slider
if save_as "$OUT/Bild"; then
    check "saving over Bild.png asks first" poll 5000 dialog_count 2
    key Escape
    check "no to the question leaves the dialog open" poll 5000 dialog_count 1
    key Escape
    check "Escape closes the dialog" poll 5000 dialog_count 0
    check "... and Bild.png is as it was" cmp -s "$OUT/Bild.png" "$E2E_TMP/before.png"
    if save_as "$OUT/Bild"; then
        poll 5000 dialog_count 2
        key alt+j
        check "yes replaces Bild.png with the new picture (1°)" poll 5000 eval '! cmp -s "$OUT/Bild.png" "$E2E_TMP/before.png"'
        check "... and the dialog closes" poll 5000 dialog_count 0
        check "... still the only file there" [ "$(ls "$OUT")" = Bild.png ]
        check "... and it is the picture at 1° (its caption differs)" other_picture "$OUT/Bild.png" "$E2E_TMP/before.png"
    fi
else
    fail "Ctrl+S opens the dialog a second time"
fi
# A name under a file cannot be written: the error box, nothing left, and
# the program goes on.
error_box_up() { [ -n "$(windows_titled "$APP" 'Orbisk v2.001')" ]; }
if save_as "$OUT/Bild.png/Bild.png"; then
    check "a name under a file shows an error box" poll 10000 error_box_up
    shot error-box
    key Return
    check "Enter closes the error box" poll 5000 eval '! error_box_up'
    check "... Bild.png is still the only file" [ "$(ls "$OUT")" = Bild.png ]
    check "... and the picture is saved again afterwards" eval 'save_as "$OUT/wieder.jpg" && poll 10000 test -s "$OUT/wieder.jpg"'
    check "wieder.jpg is a JPEG" eval '[ "$(identify -format %m "$OUT/wieder.jpg")" = JPEG ]'
else
    fail "Ctrl+S opens the dialog a third time"
fi

activate "$MAIN"
key ctrl+q
if poll 10000 exited "$APP"; then
    wait "$APP"
    rc=$?
    check "Ctrl+Q ends the program with exit status 0 (got $rc)" [ "$rc" = 0 ]
else
    fail "Ctrl+Q ends the program" "still running after 10 s"
fi

# Saving wrote the file the user named and nothing else: no settings of the
# dialog, nothing in the working folder.
left=$(cd "$E2E_TMP" && find home runtime dir -mindepth 1 |
    grep -v -E '^home/\.cache(/fontconfig(/.*)?)?$|^home/Pictures$' | sort)
check "the program wrote nothing else (found: ${left//$'\n'/ })" [ "$left" = dir/logo.bmp ]

say "$PASSED passed, $FAILED failed"
[ "$FAILED" = 0 ]
