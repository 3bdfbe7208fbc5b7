#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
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

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/lib.sh
source "$E2E_DIR/lib.sh"
e2e_args 2 "EXECUTABLE LOGO_BMP" "$@"
EXE=$(readlink -f "$1")
LOGO=$(readlink -f "$2")
e2e_begin export xclip
e2e_display openbox

DIALOG_TITLE='Bild speichern'

# The program in a folder with its logo, with a fresh home that has a
# pictures folder.
OUT=$E2E_TMP/out
mkdir -p "$E2E_TMP/dir" "$E2E_TMP/export-home/Pictures" "$OUT"
cp "$LOGO" "$E2E_TMP/dir/logo.bmp"
launch export "$E2E_TMP/dir" "$EXE"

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

# One degree more: a click on the slider's knob focuses it, then Right; done
# once the diagram shows it.
turn_slider() {
    local bx by
    activate "$MAIN"
    shot main
    content_top || return 1
    bx=$((WX + 8)) by=$((TOP + 152))
    crop diagram-0 705 505 "$bx" "$by"
    click "$((WX + 16 + 6))" "$((TOP + 8))"
    key Right
    poll 5000 eval 'shot turned && crop diagram-1 705 505 "$bx" "$by" && other_picture "$E2E_SHOTS/diagram-0.png" "$E2E_SHOTS/diagram-1.png"'
}

if ! poll 15000 start_screen_up; then
    fail "the start screen appears"
    exit 1
fi
wgeom "$FOUND"
click "$((WX + 277))" "$((WY + 236))"
check "Start brings up the main window, maximised" poll 10000 main_window || exit 1
check "the main window is active" poll 5000 is_active "$MAIN"
drawn() { shot main && wgeom "$MAIN" && at_least "$(count_colour red "$WW" "$WH" "$WX" "$WY")" 200; }
check "the diagram is drawn (red resultant)" poll 5000 drawn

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
error_box_up() { [ -n "$(windows_titled "$APP" "${ORBISK_TITLE:?}")" ]; }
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

quit_with_ctrl_q export "$MAIN"
# Saving wrote the file the user named and nothing else: no settings of the
# dialog, nothing in the working folder; only the program's own settings,
# which remember the folder saved into.
check_writes_nothing export "DIR/logo.bmp
export-home/.config
export-home/.config/org.example
export-home/.config/org.example/orbisk.conf
export-home/Pictures"
check "export: the settings hold the folder saved into" grep -q "^Gespeichert=/" \
    "$E2E_TMP/export-home/.config/org.example/orbisk.conf"

say "$PASSED passed, $FAILED failed"
[ "$FAILED" = 0 ]
