#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every text of the program has its English translation: lupdate over the
# sources changes nothing in the translation file (no new text, none gone),
# and lrelease finds nothing unfinished or untranslated.
set -euo pipefail
lupdate=$1 lrelease=$2 sources=$3 ts=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cp "$ts" "$tmp/check.ts"
"$lupdate" -locations none -no-obsolete "$sources" -ts "$tmp/check.ts" > "$tmp/lupdate.log" 2>&1
cat "$tmp/lupdate.log"
if ! cmp -s "$ts" "$tmp/check.ts"; then
  echo "FAIL: $ts is behind the sources; run scripts/update-translations and translate what it marks unfinished:" >&2
  diff -u "$ts" "$tmp/check.ts" >&2 || true
  exit 1
fi

"$lrelease" "$ts" -qm "$tmp/check.qm" > "$tmp/lrelease.log" 2>&1
cat "$tmp/lrelease.log"
if grep -q -E "untranslated|[1-9][0-9]* unfinished" "$tmp/lrelease.log"; then
  echo "FAIL: $ts has texts without an English translation" >&2
  exit 1
fi
