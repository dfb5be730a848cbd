#!/usr/bin/env bash
# Shows that the current sources give every number and every pixel that an
# older commit gives: builds bench/pruefsummen here and at the older commit
# (in a temporary worktree, with this pruefsummen.cpp copied in when the older
# commit lacks it), runs both over all 61 440 settings per phase set and
# compares their output line by line.
#
#   bash bench/identitaet.sh COMMIT [PHASENSAETZE_MIT_BILD] [PHASENSAETZE_NUR_DATEN]
#   e.g. bash bench/identitaet.sh 14b0af1 "0 1" "2 3"
#
# Takes long: about 60 settings per second with pictures, 200 without, on a
# busy two-core machine; both builds run at the same time.
set -euo pipefail
cd "$(dirname "$0")/.."
alt=${1:?Commit angeben}
mit_bild=${2:-"0 1"}
nur_daten=${3:-"2 3"}
arbeit=$(mktemp -d)
trap 'git worktree remove --force "$arbeit/alt" >/dev/null 2>&1 || true' EXIT

git worktree add --detach "$arbeit/alt" "$alt" >/dev/null
if ! grep -q pruefsummen "$arbeit/alt/bench/CMakeLists.txt"; then
  cp bench/pruefsummen.cpp "$arbeit/alt/bench/"
  sed -n '/^# Fingerprints of every setting/,$p' bench/CMakeLists.txt >> "$arbeit/alt/bench/CMakeLists.txt"
fi
for baum in "$arbeit/alt" .; do
  cmake -S "$baum" -B "$baum/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$baum/build" --target pruefsummen >/dev/null
done

laufen() {  # build directory, output prefix
  "$1/pruefsummen" $mit_bild > "$2.bild.txt"
  "$1/pruefsummen" --ohne-bild $nur_daten > "$2.daten.txt"
}
laufen "$arbeit/alt/build" "$arbeit/alt" &
laufen build "$arbeit/neu"
wait

for teil in bild daten; do
  if cmp -s "$arbeit/alt.$teil.txt" "$arbeit/neu.$teil.txt"; then
    echo "$teil: $(wc -l < "$arbeit/neu.$teil.txt") Einstellungen gleich"
  else
    echo "$teil: Unterschiede (Einstellung, Hashes alt | neu):"
    diff "$arbeit/alt.$teil.txt" "$arbeit/neu.$teil.txt" | head -20
    exit 1
  fi
done
