#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a screen reader gets of Orbisk, read through AT-SPI as Orca reads it:
# the real program on an X server of its own with a session bus, its
# accessibility bus started by the bus as on a desktop.
#
#   atspi_e2e.sh EXECUTABLE LOGO_BMP
#
# Exit status 0 when every check passed, 1 otherwise, also when AT-SPI or
# the X server does not come up: this test never skips.

set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=SCRIPTDIR/lib.sh
source "$E2E_DIR/lib.sh"
e2e_args 2 "EXECUTABLE LOGO_BMP" "$@"
EXE=$(readlink -f "$1")
LOGO=$(readlink -f "$2")
# Debian's python3, which has pyatspi; another one first on PATH would not.
PYTHON=/usr/bin/python3
e2e_begin atspi
"$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "FAIL - pyatspi is missing (Debian package python3-pyatspi)"; exit 1; }
e2e_display openbox

dir=$E2E_TMP/atspi-dir
mkdir -p "$dir"
cp "$LOGO" "$dir/logo.bmp"
# German, with the German decimal comma.
launch atspi "$dir" LANG=de_DE.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$EXE"
DISPLAY=$DISPLAY DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS timeout 120 \
    "$PYTHON" "$E2E_DIR/atspi_tree.py" "$APP"
rc=$?
[ "$rc" = 0 ] || { echo "# the program's log:"; tail -n 20 "$E2E_TMP/atspi.log"; }
exit "$rc"
