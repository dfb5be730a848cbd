#!/bin/bash
# Runs a program as a screen reader would find it: under its own Xvfb and
# D-Bus session with the accessibility bus enabled, Qt asked to take part.
# Exits 77 (skipped) where a piece is not installed.
#   mit_bus.sh PROGRAM [ARGUMENTS …]
set -eu
for n in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$n" >/dev/null || { echo "$n fehlt"; exit 77; }
done

if [ "${1:-}" != "--innen" ]; then
  laufzeit=$(mktemp -d)
  trap 'rm -rf "$laufzeit"' EXIT
  chmod 700 "$laufzeit"
  XDG_RUNTIME_DIR=$laufzeit HOME=$laufzeit \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash "$0" --innen "$@"
  exit $?
fi

shift
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
status=0
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" || status=$?
kill "$bus" 2>/dev/null || true
wait "$bus" 2>/dev/null || true
exit $status
