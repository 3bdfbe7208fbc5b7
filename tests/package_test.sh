#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution would judge it: lintian with neither
# error nor warning, the installed AppStream data, desktop entry and icons
# valid together, the compressed manual page rendered without a warning, the
# launcher handing on its options, every icon as large as its folder says,
# and the scalable one beside them.
#
#   package_test.sh [--not-hardened] PACKAGE_DIR    (where cpack put the .deb)
#
# --not-hardened: the build went without Debian's hardening flags (the
# sanitizer build), so lintian's hardening notes are not checked.
set -uo pipefail
hardened=1
if [ "${1:-}" = --not-hardened ]; then
    hardened=0
    shift
fi
[ $# -eq 1 ] || { echo "usage: $0 [--not-hardened] PACKAGE_DIR" >&2; exit 2; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orbisk-package.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failed=0

# check NAME CMD...: runs CMD with its output in $tmp/out; fails on a
# non-zero status or on any line that names an error or a warning.
check() {
    local name=$1
    shift
    if "$@" >"$tmp/out" 2>&1 && ! grep -q -E '^(E|W): |error|warning' "$tmp/out"; then
        echo "ok: $name"
    else
        echo "FAIL: $name"
        sed 's/^/    /' "$tmp/out"
        failed=1
    fi
}

deb=$(find "$1" -maxdepth 1 -name 'orbisk_*.deb')
[ -n "$deb" ] || { echo "FAIL: no orbisk_*.deb in $1"; exit 1; }
root=$tmp/root
dpkg-deb -x "$deb" "$root"

# lintian warns that it runs as root; that line is no finding.
lintian_findings() { lintian --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges'; return "${PIPESTATUS[0]}"; }
check "lintian: no error, no warning" lintian_findings
# Also among its informational and pedantic notes: the program is built
# with Debian's hardening flags.
no_hardening_notes() { ! lintian --display-info --pedantic "$deb" 2>&1 | grep 'hardening-no-'; }
if [ "$hardened" = 1 ]; then
    check "lintian: no hardening note" no_hardening_notes
else
    echo "skip: lintian: no hardening note (a build without the hardening flags)"
fi
check "AppStream: the installed metadata, desktop entry and icon agree" \
    appstreamcli validate-tree --no-net "$root"
check "the installed desktop entry is valid" \
    desktop-file-validate "$root"/usr/share/applications/*.desktop
render() { MANWIDTH=80 man --warnings -l "$1" >/dev/null; }
check "the compressed English manual page renders without warnings" \
    render "$root/usr/share/man/man1/orbisk.1.gz"
check "the compressed German manual page renders without warnings" \
    render "$root/usr/share/man/de/man1/orbisk.1.gz"
english_page() { zcat "$root/usr/share/man/man1/orbisk.1.gz" | grep -q '^\.SH DESCRIPTION$'; }
check "the manual page at man1 is the English one" english_page
german_page() { zcat "$root/usr/share/man/de/man1/orbisk.1.gz" | grep -q '^\.SH BESCHREIBUNG$'; }
check "the manual page at de/man1 is the German one" german_page

# The launcher hands its arguments on; the version needs no display.
version() { [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/orbisk" --version)" = "${ORBISK_VERSION_LINE:?}" ]; }
check "the installed launcher passes options on (--version)" version

mime_type() { grep -q 'type="application/x-orbisk-scene"' "$root"/usr/share/mime/packages/org.example.orbisk.xml &&
    grep -qx 'MimeType=application/x-orbisk-scene;' "$root"/usr/share/applications/*.desktop &&
    grep -qx 'Exec=orbisk %f' "$root"/usr/share/applications/*.desktop; }
check "the scene files' type is installed and the menu entry takes them" mime_type
# The zoom relies on one of Qt's private interfaces: the package must not
# be installed beside another Qt release than the one it was built with
# (dpkg-shlibdeps names qt6-base-abi for a program that uses them).
qt_release() { dpkg-deb -f "$deb" Depends | grep -Eq 'qt6-base-abi \(= [0-9]+\.[0-9]+\.[0-9]+\)'; }
check "the package is bound to the Qt release it was built with" qt_release
no_etc() { [ ! -e "$root/etc/orbisk" ]; }
check "the package leaves /etc/orbisk to the school" no_etc

icons() {
    local icon size found=0
    for icon in "$root"/usr/share/icons/hicolor/*/apps/orbisk.png; do
        size=$(basename "$(dirname "$(dirname "$icon")")")
        [ "$(identify -format '%wx%h' "$icon")" = "$size" ] || { echo "error: $icon is not $size"; return 1; }
        found=$((found + 1))
    done
    [ "$found" = 8 ] || { echo "error: $found icons, not 8"; return 1; }
}
check "eight icons, each of its folder's size" icons
scalable_icon() { xmllint --noout "$root/usr/share/icons/hicolor/scalable/apps/orbisk.svg"; }
check "the scalable icon is there and well-formed" scalable_icon
exit "$failed"
