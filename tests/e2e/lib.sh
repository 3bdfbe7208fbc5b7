# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the end-to-end test: an X server of our own, screenshots read
# pixel by pixel, windows found by process and size, and polls that give up
# at a deadline. Sourced by the e2e scripts, which begin with e2e_begin, and
# by bench/startup.sh, which sets $E2E_TMP and $E2E_SHOTS itself.

# The variables set here are read by the scripts that source it.
# shellcheck disable=SC2034

PASSED=0
FAILED=0
STARTED_PIDS=()

say() { printf '%s\n' "$*"; }

pass() { PASSED=$((PASSED + 1)); say "ok   - $1"; }
fail() { FAILED=$((FAILED + 1)); say "FAIL - $1"; [ $# -gt 1 ] && say "       $2"; return 0; }

# check NAME CMD...: one check, passed when CMD succeeds; returns CMD's result.
check() {
    local name=$1
    shift
    if "$@"; then
        pass "$name"
    else
        fail "$name" "failed: $*"
        return 1
    fi
}

now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }

# poll MILLISECONDS CMD...: true as soon as CMD succeeds, false at the deadline.
poll() {
    local limit=$1
    shift
    local deadline=$(($(now_ms) + limit))
    while true; do
        "$@" && return 0
        [ "$(now_ms)" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

# Time for the program to handle an input whose effect is that nothing
# changes; a check after it can miss a late change but cannot flake.
settle() { sleep "${1:-0.6}"; }

# Remembers a process we started so the exit trap ends it.
started() { STARTED_PIDS+=("$1"); }

exited() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}

stop_pid() {
    local pid=$1
    exited "$pid" && { wait "$pid" 2>/dev/null; return 0; }
    kill "$pid" 2>/dev/null
    poll 3000 exited "$pid" || kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

# Ends what we started, the last started first.
stop_all() {
    local i
    for ((i = ${#STARTED_PIDS[@]} - 1; i >= 0; i--)); do
        stop_pid "${STARTED_PIDS[i]}"
    done
    STARTED_PIDS=()
}

# --- a test's frame -----------------------------------------------------------

# e2e_args N USAGE ARGS...: exits 2 with the usage unless there are N ARGS.
e2e_args() {
    local n=$1 usage=$2
    shift 2
    [ $# -eq "$n" ] && return 0
    echo "usage: $0 $usage" >&2
    exit 2
}

# e2e_begin NAME TOOLS...: the scratch folder $E2E_TMP with $E2E_SHOTS, whose
# processes end and which goes on exit (E2E_KEEP=1 keeps it); a home of the
# tools' own (openbox, ImageMagick), so that the program's home shows only
# what the program wrote. Exits 1 when one of TOOLS is missing.
e2e_begin() {
    local name=$1 tool
    shift
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/orbisk-$name.XXXXXX")
    E2E_SHOTS=$E2E_TMP/shots
    mkdir -p "$E2E_SHOTS"
    trap e2e_end EXIT
    trap 'exit 1' INT TERM
    export HOME=$E2E_TMP/tools-home
    mkdir -p "$HOME"
    for tool in openbox xdotool xwininfo xprop xdpyinfo import convert compare identify "$@"; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
    done
}

e2e_end() {
    stop_all
    if [ "${E2E_KEEP:-0}" = 1 ]; then
        echo "kept: $E2E_TMP"
    else
        rm -rf "$E2E_TMP"
    fi
}

# e2e_display WM: Xvfb of $SCREEN_W x $SCREEN_H, its session bus and window
# manager WM. Exits 77 (skipped) when Xvfb cannot start or when xfwm4 or
# metacity is missing or does not start; 1 when the bus or openbox fails.
e2e_display() {
    local wm=$1 extra last_log
    if ! start_xvfb; then
        echo "SKIP: Xvfb cannot start"
        command -v Xvfb >/dev/null || echo "  no Xvfb installed (Debian package xvfb)"
        last_log=$(find "$E2E_TMP" -name 'xvfb-*.log' | sort | tail -n 1)
        [ -n "$last_log" ] && tail -n 3 "$last_log" | sed 's/^/  /'
        exit 77
    fi
    say "# X server $DISPLAY, ${SCREEN_W}x$SCREEN_H"
    if ! start_session_bus; then
        echo "no session bus on $DISPLAY (dbus-daemon, Debian package dbus)" >&2
        exit 1
    fi
    start_wm "$wm"
    local rc=$?
    if [ "$rc" = 0 ]; then
        say "# window manager $wm"
        return 0
    fi
    [ "$wm" = openbox ] && { echo "openbox does not start on $DISPLAY" >&2; exit 1; }
    [ "$rc" = 2 ] && { echo "SKIP: $wm is not installed (scripts/setup installs it)"; exit 77; }
    extra=
    [ "$wm" = xfwm4 ] && extra=" with the default Xfce shortcuts (xfconf)"
    echo "SKIP: $wm does not start on $DISPLAY$extra"
    tail -n 3 "$E2E_TMP/$wm.log" 2>/dev/null | sed 's/^/  /'
    exit 77
}

# --- the program -------------------------------------------------------------

TITLE=${ORBISK_CAPTION:?}

# app_env NAME: sets APP_ENV, the program's whole environment for a run
# NAME, and APP_HOME: a fresh home and fresh XDG folders, the X server's
# session bus, and in a sanitized build the sanitizers' options of the test
# run, with what LeakSanitizer is to pass over under X.
app_env() {
    local name=$1 var
    APP_HOME=$E2E_TMP/$name-home
    mkdir -p "$APP_HOME" "$E2E_TMP/$name-runtime"
    chmod 700 "$E2E_TMP/$name-runtime"
    APP_ENV=(PATH=/usr/bin:/bin DISPLAY="$DISPLAY" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"
        LANG=C.UTF-8 HOME="$APP_HOME" XDG_CONFIG_HOME="$APP_HOME/.config" XDG_CACHE_HOME="$APP_HOME/.cache"
        XDG_DATA_HOME="$APP_HOME/.local/share" XDG_STATE_HOME="$APP_HOME/.local/state"
        XDG_RUNTIME_DIR="$E2E_TMP/$name-runtime"
        "LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$E2E_DIR/lsan.supp")
    for var in ASAN_OPTIONS UBSAN_OPTIONS; do
        [ -n "${!var:-}" ] && APP_ENV+=("$var=${!var}")
    done
}

# launch NAME DIR [VAR=VALUE...] COMMAND...: starts the program in DIR in the
# environment of app_env NAME; sets APP (its pid), APP_HOME and APP_DIR.
launch() {
    local name=$1 dir=$2
    shift 2
    APP_DIR=$dir
    app_env "$name"
    (cd "$dir" && exec env -i "${APP_ENV[@]}" "$@") >"$E2E_TMP/$name.log" 2>&1 &
    APP=$!
    started "$APP"
}

# Ctrl+Q in window $2 ends the program at once with status 0; in a
# sanitized build that also means without a report.
quit_with_ctrl_q() {
    local run=$1 rc
    activate "$2"
    key ctrl+q
    if poll 10000 exited "$APP"; then
        wait "$APP"
        rc=$?
        check "$run: Ctrl+Q ends the program with exit status 0 (got $rc)" [ "$rc" = 0 ]
    else
        fail "$run: Ctrl+Q ends the program" "still running after 10 s"
    fi
}

# check_writes_nothing NAME EXPECTED: the files left in the home, runtime and
# working folder of run NAME are EXPECTED (one a line, the working folder
# as DIR, sorted); fontconfig's cache is the toolkit's and is allowed.
check_writes_nothing() {
    local name=$1 expected=$2 left
    left=$(cd "$E2E_TMP" && find "$name-home" "$name-runtime" "$APP_DIR" -mindepth 1 |
        grep -v -E "^$name-home/\.cache(/fontconfig(/.*)?)?$" | sed "s|^$APP_DIR|DIR|" | LC_ALL=C sort)
    check "$name: the program wrote no file but those expected (found: ${left//$'\n'/ })" [ "$left" = "$expected" ]
}

# settings_written NAME: the settings file with its folders, as
# check_writes_nothing lists them, for a run that changed a remembered
# setting; SETTINGS is the file.
settings_written() {
    SETTINGS=$E2E_TMP/$1-home/.config/org.example/orbisk.conf
    printf '%s\n' "$1-home/.config" "$1-home/.config/org.example" "$1-home/.config/org.example/orbisk.conf"
}

start_screen_up() { find_window "$APP" "$TITLE" 339 291; }

# Sets TOP, the screen row of the main window's content top, from the last
# shot: the diagram's frame, whose top left corner is at 8,152 of the content.
content_top() {
    local col
    wgeom "$MAIN" || return 1
    col=$(convert "$SHOT.png" -crop "1x400+$((WX + 8))+$WY" +repage -depth 8 txt:- |
        awk -F'[,:]' 'NR > 1 && /#000000/ {print $2; exit}')
    [ -n "$col" ] && TOP=$((WY + col - 152))
}

# Sets MAIN to the program's maximised window titled $TITLE, the main window
# after Start.
main_window() {
    local w
    MAIN=
    for w in $(windows_titled "$APP" "$TITLE"); do
        maximised "$w" && MAIN=$w
    done
    [ -n "$MAIN" ]
}

# --- the X server -----------------------------------------------------------

SCREEN_W=1280
SCREEN_H=1024

x_ready() { timeout 5 xdpyinfo >/dev/null 2>&1; }

# Starts Xvfb on a free display, which Xvfb picks itself (-displayfd): X
# servers of e2e tests running side by side never share one. False when
# none starts.
start_xvfb() {
    command -v Xvfb >/dev/null || return 1
    local number_file=$E2E_TMP/xvfb-display n
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset \
        3>"$number_file" >"$E2E_TMP/xvfb-any.log" 2>&1 &
    XVFB_PID=$!
    poll 10000 eval '[ -s "$number_file" ] || exited "$XVFB_PID"'
    n=$(head -n 1 "$number_file")
    if [ -z "$n" ] || exited "$XVFB_PID"; then
        stop_pid "$XVFB_PID"
        return 1
    fi
    started "$XVFB_PID"
    export DISPLAY=":$n"
    poll 10000 xvfb_settled && ! exited "$XVFB_PID"
}

xvfb_settled() { exited "$XVFB_PID" || x_ready; }

# A session bus for the X server, as a desktop session has one: without it
# the D-Bus library would start one of its own and leave its files in the
# program's home. Sets DBUS_SESSION_BUS_ADDRESS; false when none starts.
session_bus_up() { [ -S "$E2E_TMP/session-bus-$1" ]; }
start_session_bus() {
    local name=${DISPLAY#:}
    command -v dbus-daemon >/dev/null || return 1
    dbus-daemon --session --nofork --nosyslog --address="unix:path=$E2E_TMP/session-bus-$name" \
        >"$E2E_TMP/dbus-$name.log" 2>&1 &
    started $!
    poll 10000 session_bus_up "$name" || return 1
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/session-bus-$name"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_openbox() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    started $!
    poll 10000 wm_running
}

# Xfce's window manager with the shortcuts a Debian Xfce desktop ships
# (Strg+F5 is "workspace 5"): xfconfd, started by the session bus, reads
# them from /etc/xdg. Needs start_session_bus first.
xfwm4_has_shortcuts() {
    timeout 5 xfconf-query -c xfce4-keyboard-shortcuts -p '/xfwm4/default/<Primary>F5' 2>/dev/null |
        grep -qx workspace_5_key
}
start_xfwm4() {
    command -v xfwm4 >/dev/null && command -v xfconf-query >/dev/null || return 2
    XDG_CONFIG_HOME="$HOME/.config" xfwm4 --compositor=off --sm-client-disable >"$E2E_TMP/xfwm4.log" 2>&1 &
    started $!
    poll 15000 wm_running || return 1
    xfwm4_has_shortcuts || return 1
    # The shortcuts are grabbed once xfwm4 has read them: Strg+F2 then goes
    # to the second workspace, and Strg+F1 back.
    key ctrl+F2
    poll 10000 on_workspace 1 || return 1
    key ctrl+F1
    poll 10000 on_workspace 0
}
on_workspace() { timeout 5 xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | grep -q "= $1\$"; }

start_metacity() {
    command -v metacity >/dev/null || return 2
    metacity --replace --sm-disable >"$E2E_TMP/metacity.log" 2>&1 &
    started $!
    poll 15000 wm_running
}

# start_wm NAME: openbox, xfwm4 or metacity on $DISPLAY; 2 when that window
# manager is not installed, 1 when it does not come up.
start_wm() {
    case $1 in
    openbox) command -v openbox >/dev/null || return 2; start_openbox ;;
    xfwm4) start_xfwm4 ;;
    metacity) start_metacity ;;
    *) return 2 ;;
    esac
}

# --- windows ----------------------------------------------------------------

# Sets WX WY (absolute, of the client area), WW WH and WMAP of window $1.
wgeom() {
    local info
    info=$(timeout 5 xwininfo -id "$1" 2>/dev/null) || { WX='' WY='' WW='' WH='' WMAP=''; return 1; }
    WX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    WY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    WW=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    WH=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
    WMAP=$(awk '/Map State/ {print $NF}' <<<"$info")
}

# Sets FX FY FW FH: the outer frame of window $1 from the window manager's
# _NET_FRAME_EXTENTS (a window without them has no frame).
wframe() {
    local l=0 r=0 t=0 b=0 extents
    wgeom "$1" || return 1
    extents=$(timeout 5 xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^[^=]*= *//p')
    [ -n "$extents" ] && IFS=', ' read -r l r t b <<<"$extents"
    FX=$((WX - l)) FY=$((WY - t)) FW=$((WW + l + r)) FH=$((WH + t + b))
}

# frame_centred WINDOW TOLERANCE: the outer frame is centred on the screen
# within TOLERANCE pixels twice over (the offset's double).
frame_centred() {
    wframe "$1" && [ $((2 * FX + FW - SCREEN_W)) -ge "-$2" ] && [ $((2 * FX + FW - SCREEN_W)) -le "$2" ] &&
        [ $((2 * FY + FH - SCREEN_H)) -ge "-$2" ] && [ $((2 * FY + FH - SCREEN_H)) -le "$2" ]
}

# steady WINDOW: the window's geometry is the one of the last call; polled,
# true once the window manager has stopped moving and sizing it.
STEADY=
steady() {
    wgeom "$1" || return 1
    [ "$STEADY" = "$1 $WX $WY $WW $WH" ] && return 0
    STEADY="$1 $WX $WY $WW $WH"
    return 1
}

# Whether window $1 is marked as a window of window $2 (WM_TRANSIENT_FOR).
transient_for() {
    local owner
    owner=$(timeout 5 xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$owner" ] && [ $((owner)) = $(($2)) ]
}

wname() { timeout 5 xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }

mapped() { wgeom "$1" && [ "$WMAP" = IsViewable ]; }
unmapped() { ! mapped "$1"; }

maximised() {
    timeout 5 xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
        timeout 5 xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

active_window() { timeout 5 xdotool getactivewindow 2>/dev/null; }
is_active() { [ "$(active_window)" = "$1" ]; }

# Visible windows of process $1 whose title is exactly $2, one id a line.
windows_titled() {
    local w
    for w in $(timeout 5 xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [ "$(wname "$w")" = "$2" ] && echo "$w"
    done
}

# Sets FOUND to the visible window of process $1 titled $2 with size $3x$4.
find_window() {
    local w
    FOUND=
    for w in $(windows_titled "$1" "$2"); do
        wgeom "$w" && [ "$WW" = "$3" ] && [ "$WH" = "$4" ] && { FOUND=$w; return 0; }
    done
    return 1
}

activate() {
    timeout 5 xdotool windowactivate "$1" >/dev/null 2>&1
    poll 5000 is_active "$1"
}

click() { timeout 5 xdotool mousemove "$1" "$2" click 1; }
key() { timeout 5 xdotool key --clearmodifiers "$@"; }
type_text() { timeout 5 xdotool type --delay 30 "$1"; }

# --- screenshots ------------------------------------------------------------

# shot NAME: the whole screen as $E2E_SHOTS/<number>-NAME.png, and as raw RGB
# for px.
SHOT_COUNT=0
shot() {
    SHOT_COUNT=$((SHOT_COUNT + 1))
    SHOT=$(printf '%s/%03d-%s' "$E2E_SHOTS" "$SHOT_COUNT" "$1")
    timeout 10 import -window root "png24:$SHOT.png" &&
        timeout 10 convert "$SHOT.png" -depth 8 "rgb:$SHOT.rgb"
}

# px X Y: "R G B" of the last shot at screen pixel X,Y.
px() {
    od -An -tu1 -j $((($2 * SCREEN_W + $1) * 3)) -N3 "$SHOT.rgb" | awk '{print $1, $2, $3}'
}

is_black() { local r g b; read -r r g b < <(px "$1" "$2"); [ "$r" -lt 80 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ]; }
is_red() { local r g b; read -r r g b < <(px "$1" "$2"); [ "$r" -ge 180 ] && [ "$g" -le 90 ] && [ "$b" -le 90 ]; }
is_white() { local r g b; read -r r g b < <(px "$1" "$2"); [ "$r" -ge 250 ] && [ "$g" -ge 250 ] && [ "$b" -ge 250 ]; }
not_black() { ! is_black "$@"; }
not_red() { ! is_red "$@"; }
# darker X1 Y1 X2 Y2: pixel 1 is darker than pixel 2.
darker() {
    local r1 g1 b1 r2 g2 b2
    read -r r1 g1 b1 < <(px "$1" "$2")
    read -r r2 g2 b2 < <(px "$3" "$4")
    [ $((r1 + g1 + b1)) -lt $((r2 + g2 + b2)) ]
}

# crop NAME W H X Y: a part of the last shot as $E2E_SHOTS/NAME.png.
crop() { convert "$SHOT.png" -crop "${2}x${3}+${4}+${5}" +repage "png24:$E2E_SHOTS/$1.png"; }

# differing A B: the number of pixels in which two pictures differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{print int($1)}'; }
same_picture() { [ "$(differing "$1" "$2")" = 0 ]; }
other_picture() { ! same_picture "$@"; }

# count_colour COLOUR W H X Y: pixels of the last shot within 25 % of COLOUR.
count_colour() {
    convert "$SHOT.png" -crop "${2}x${3}+${4}+${5}" +repage -fuzz 25% \
        -fill black +opaque "$1" -fill white -opaque "$1" -colorspace gray \
        -format '%[fx:round(mean*w*h)]' info:
}
at_least() { [ "$1" -ge "$2" ]; }
