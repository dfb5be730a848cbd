#!/usr/bin/env bash
# Checks one file of the installation with the tool its readers use.
# Usage: pruefen.sh desktop|metainfo|handbuch PAKETORDNER PROGRAMM
#        pruefen.sh installation BUILDORDNER
# Exit 77 (skipped) when the tool is not installed.
set -uo pipefail
art=$1 paket=$2 programm=${3:-}
id=de.mustrolan.Mustrolan

brauche() { command -v "$1" >/dev/null || { echo "$1 fehlt, übersprungen"; exit 77; }; }

case $art in
  desktop)
    brauche desktop-file-validate
    # Hints are fine; errors and warnings are not.
    aus=$(desktop-file-validate "$paket/$id.desktop"); rc=$?
    echo "$aus"
    [ $rc -eq 0 ] && ! grep -qE ': (error|warning):' <<<"$aus"
    ;;
  metainfo)
    brauche appstreamcli
    appstreamcli validate --no-net "$paket/$id.metainfo.xml"
    ;;
  handbuch)
    brauche man
    # As Debian checks a manual page: any message from groff is a fault.
    meldungen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
                man --warnings -E UTF-8 -l -Tutf8 -Z "$paket/mustrolan.1" 2>&1 >/dev/null)
    [ -z "$meldungen" ] || { echo "$meldungen"; exit 1; }
    # Every option the program offers is described.
    seite=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$paket/mustrolan.1" 2>/dev/null | col -b)
    fehlt=0
    for option in $("$programm" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
      grep -qF -- "$option" <<<"$seite" || { echo "Handbuchseite ohne $option"; fehlt=1; }
    done
    exit $fehlt
    ;;
  installation)
    # Installed where the desktop looks: menus, software centres, icon
    # themes and man find each file under its id in its standard place.
    ziel=$(mktemp -d); trap 'rm -rf "$ziel"' EXIT
    cmake --install "$paket" --prefix "$ziel" >/dev/null || exit 1
    fehlt=0
    for datei in bin/mustrolan share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
                 share/icons/hicolor/scalable/apps/$id.svg share/man/man1/mustrolan.1.gz \
                 share/doc/mustrolan/copyright share/doc/mustrolan/changelog.gz \
                 share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
      [ -s "$ziel/$datei" ] || { echo "nicht installiert: $datei"; fehlt=1; }
    done
    # The manual page is a compressed copy of the one the build made.
    cmp <(gzip -dc "$ziel/share/man/man1/mustrolan.1.gz") "$paket/paket/mustrolan.1" || fehlt=1
    exit $fehlt
    ;;
  *) echo "unbekannte Prüfung $art"; exit 2 ;;
esac
