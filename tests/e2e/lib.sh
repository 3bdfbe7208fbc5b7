# Helpers of the end-to-end test: an X server of our own, screenshots read
# pixel by pixel, windows found by process and size, and polls that give up
# at a deadline. Sourced by orbisk_e2e.sh and bench/startup.sh; needs
# $E2E_TMP and $E2E_SHOTS to be set.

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
