#!/usr/bin/env bash
# Writes the text dump's references (tests/textauszug/<Sprache>/) anew from
# what the program and the page say now. Run it only when a text is meant to
# change, then read git diff before committing: every changed line is a
# text the user sees, hears or gets written.
#
#   bash scripts/textauszug.sh [desktop|seite]
# Without an argument both: the desktop's dumps (window, plots, help,
# dialogs, notices, core, command line) from the build in build/, the page's
# from the site scripts/web.sh builds. MUSTROLAN_TEXTAUSZUG_SPRACHE picks the
# language (only "de" so far).
set -euo pipefail
cd "$(dirname "$0")/.."
teil=${1:-alle}
export MUSTROLAN_TEXTAUSZUG_NEU=1
if [ "$teil" = alle ] || [ "$teil" = desktop ]; then
  [ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --target tst_textauszug
  QT_QPA_PLATFORM=offscreen ./build/tests/tst_textauszug
fi
if [ "$teil" = alle ] || [ "$teil" = seite ]; then
  site=$(MUSTROLAN_BUILD=build bash scripts/web.sh bauen | tail -n 1)
  /usr/bin/python3 tests/web/textauszug_seite.py "$site" tests/textauszug build/tests/textauszug
fi
git status --short tests/textauszug
