#!/bin/bash
# The window as a screen reader sees it through AT-SPI: the program under
# its own Xvfb and D-Bus session with the accessibility bus, read and set by
# atspi_baum.py (or the check named second). Exits 77 (skipped) where a
# piece is not installed.
#   atspi.sh PROGRAM [CHECK.py]
set -eu
programm=$1
hier=$(cd "$(dirname "$0")" && pwd)
for n in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$n" >/dev/null || { echo "$n fehlt"; exit 77; }
done
/usr/bin/python3 -c "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi" 2>/dev/null ||
  { echo "python3-gi oder gir1.2-atspi-2.0 fehlt"; exit 77; }

if [ "${1:-}" != "--innen" ]; then
  laufzeit=$(mktemp -d)
  trap 'rm -rf "$laufzeit"' EXIT
  chmod 700 "$laufzeit"
  XDG_RUNTIME_DIR=$laufzeit HOME=$laufzeit \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- bash "$0" --innen "$programm" "${2:-atspi_baum.py}"
  exit $?
fi

programm=$2
pruefung=$3
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$programm" &
fenster=$!
status=0
/usr/bin/python3 "$hier/$pruefung" || status=$?
kill "$fenster" 2>/dev/null || true
wait "$fenster" 2>/dev/null || true
kill "$bus" 2>/dev/null || true
wait "$bus" 2>/dev/null || true
exit $status
