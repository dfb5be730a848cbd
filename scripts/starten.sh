#!/usr/bin/env bash
# Builds the program (Release) and starts it in the caller's working folder,
# where it saves its BMP files. Extra arguments go to the program.
set -euo pipefail
projekt="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$projekt"
  . scripts/pakete.sh
  pakete_sicherstellen
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --target mustrolan
)
exec "$projekt/build/mustrolan" "$@"
