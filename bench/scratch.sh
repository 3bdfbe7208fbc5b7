# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the measuring scripts, with ROOT and BUILD set: EXE, the
# program this build made, and its caption; scratch folders under E2E_TMP
# (the working folder dir/ with the logo, a fresh home and runtime folder);
# the e2e library's helpers.

EXE=$(find "$BUILD" -name Orbisk -type f -perm -u+x -print -quit)
if [ -z "$EXE" ] || [ ! -e "$BUILD/logo.bmp" ]; then
    echo "no Orbisk and logo.bmp in $BUILD: build first" >&2
    exit 1
fi
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package time)" >&2; exit 1; }
# The caption the windows carry, as this build made it.
# shellcheck source=/dev/null
source "$BUILD/BuildInfo.sh"

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/orbisk-bench.XXXXXX")
E2E_SHOTS=$E2E_TMP/shots
mkdir -p "$E2E_SHOTS" "$E2E_TMP/dir" "$E2E_TMP/home" "$E2E_TMP/runtime"
chmod 700 "$E2E_TMP/runtime"
cp "$BUILD/logo.bmp" "$E2E_TMP/dir/"
# shellcheck source=SCRIPTDIR/../tests/e2e/lib.sh
source "$ROOT/tests/e2e/lib.sh"
