#!/usr/bin/env bash
# Draws ANZAHL random settings (seed SAAT) with the desktop program and with
# the web edition's module under node, and compares their plots pixel for
# pixel (identitaet.js). The settings run in the order drawn, so the module's
# redraw reuses what it kept from the setting before, as in a session.
#
#   identitaet.sh MUSTROLAN MODUL.js [ANZAHL] [SAAT]
set -euo pipefail
programm=$1 modul=$2 anzahl=${3:-300} saat=${4:-1}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
RANDOM=$saat
tmax_faktor=(5 10 20 40 60 80 100 120)
arten=(eine rechteck dreieck)
for ((i = 0; i < anzahl; i++)); do
  art=$((RANDOM % 3)) fein=$((RANDOM % 16 + 1)) fsperr=$((RANDOM % 80 + 1)) tmax=$((RANDOM % 8))
  weiss=$((RANDOM % 4 != 0 ? 1 : 0))
  phasen=""
  for ((j = 0; j < 10; j++)); do phasen+="${phasen:+,}$(( i % 5 == 0 ? 0 : RANDOM % 180 ))"; done
  schwarz=(); [ "$weiss" = 0 ] && schwarz=(--schwarz)
  QT_QPA_PLATFORM=offscreen "$programm" --signal "${arten[$art]}" --f-ein $((fein * 5)) \
    --f-sperr "$fsperr.5" --t-max "${tmax_faktor[$tmax]}" --phasen "$phasen" "${schwarz[@]}" \
    --nur-diagramme --bild "$arbeit/$i.bmp"
  echo "$art $fein $fsperr $tmax $weiss $phasen $arbeit/$i.bmp" >> "$arbeit/liste"
done
node --no-experimental-fetch "$(dirname "$0")/identitaet.js" "$modul" "$arbeit/liste"
