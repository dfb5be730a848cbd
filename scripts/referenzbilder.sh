#!/usr/bin/env bash
# Writes the reference pictures of the drawing surface (tests/display/referenz/)
# anew from what the program draws now. Run it only when the picture is meant
# to change (a new face, say), then look at every picture before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target tests_modell
MUSTROLAN_REFERENZ_NEU=1 QT_QPA_PLATFORM=offscreen \
  ./build/tests/tests_modell --gtest_filter='Einstellungen/Referenzbild.*'
git status --short tests/display/referenz
