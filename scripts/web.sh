#!/usr/bin/env bash
# Builds the web edition and serves it at http://localhost:8080/ with a small
# static server that sends the files compressed (scripts/ausliefern.py; Ctrl+C
# ends it); "bauen" only builds and prints the site's folder as its last line,
# "scorm" also packs the site for a learning platform and prints the
# package's path last. Installs what is missing, as the other scripts do.
#
#   bash scripts/web.sh [bauen|scorm]
# Folders: the desktop build in $MUSTROLAN_BUILD (build/), which writes the
# tables the web edition needs; the web build in build-web/, the site in
# build-web/site/. Port: $MUSTROLAN_PORT (8080). The site's public address for
# link previews: $MUSTROLAN_ADRESSE (unset: the preview's picture relative).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
pakete_sicherstellen
web_pakete_sicherstellen
export NODE_PATH=/usr/share/nodejs  # emscripten's optimizer requires acorn from there

# Runs a build step quietly. When it fails, prints what the compiler or cmake
# said and stops: from ninja's log each FAILED target with the diagnostics
# after it (not the long command lines nor the progress lines, a line cut
# after 300 characters), else the whole log.
leise() {
  local protokoll status=0
  protokoll=$(mktemp)
  "$@" >"$protokoll" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "Fehlgeschlagen: $*" >&2
    if grep -q '^FAILED: ' "$protokoll"; then
      awk '/^FAILED: / { print; befehl = 1; drin = 1; next }
           befehl { befehl = 0; next }
           /^\[[0-9]+\/[0-9]+\] / { drin = 0; next }
           /^ninja: build stopped/ || /^em(cc|\+\+): error: .* failed \(returned/ { next }
           drin { print (length($0) > 300 ? substr($0, 1, 300) " …" : $0) }' "$protokoll" >&2
    else
      cat "$protokoll" >&2
    fi
  fi
  rm -f "$protokoll"
  return "$status"
}

desktop=$(realpath -m "${MUSTROLAN_BUILD:-build}")
web=build-web
site=$PWD/$web/site

# The 80-bit build writes its decisions at the rounding ties and the glyph table.
[ -f "$desktop/CMakeCache.txt" ] || leise cmake -S . -B "$desktop" -G Ninja -DCMAKE_BUILD_TYPE=Release
leise cmake --build "$desktop" --target gleichstaende_schreiben
"$desktop/gleichstaende_schreiben" "$desktop/generiert/gleichstaende.inc.neu"
cmp -s "$desktop/generiert/gleichstaende.inc.neu" "$desktop/generiert/gleichstaende.inc" 2>/dev/null ||
  mv "$desktop/generiert/gleichstaende.inc.neu" "$desktop/generiert/gleichstaende.inc"
rm -f "$desktop/generiert/gleichstaende.inc.neu"

# Built for size: a fifth less to download on a first visit, and a drag step
# stays far below a frame (bench.html measures it).
leise emcmake cmake -S web -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DGLEICHSTAENDE="$desktop/generiert/gleichstaende.inc" \
  -DGLYPHEN="$desktop/generiert/glyphen_13.inc"
leise cmake --build "$web"

# The site: the page, the module with the operations' codes, the controls' face (Wine's Tahoma, cut to
# the characters the page shows), the licences (the program's GPL, the font's LGPL) and the icons.
rm -rf "$site.neu"
mkdir -p "$site.neu"
cp web/seite/* "$site.neu/"
cp "$web/mustrolan.js" "$web/mustrolan.wasm" "$web/befehle.js" "$site.neu/"
leise /usr/bin/python3 -m fontTools.subset /usr/share/wine/fonts/tahoma.ttf \
  --unicodes="U+0020-007E,U+00A0-00FF,U+2013,U+2026,U+2212,U+201E,U+201C" \
  --layout-features='' --no-hinting --output-file="$site.neu/tahoma.ttf"
cp LICENSE "$site.neu/LICENSE.txt"
cp /usr/share/common-licenses/LGPL-2.1 "$site.neu/LGPL-2.1.txt"
for groesse in 192 512; do
  rsvg-convert -w "$groesse" -h "$groesse" paket/de.mustrolan.Mustrolan.svg -o "$site.neu/symbol-$groesse.png"
done
# The source as xz, a fifth smaller than gzip; outside a git checkout, the folder as it is.
{ git archive --format=tar --prefix=mustrolan/ HEAD 2>/dev/null ||
    tar -cf - --exclude='./build*' --exclude=./.git --transform 's,^\.,mustrolan,' .; } |
  xz -9e >"$site.neu/mustrolan-quelltext.tar.xz"

# What must be in the files before the module runs: the catalogue's texts in
# the head and the manifest.
for datei in index.html manifest.webmanifest; do
  node --no-experimental-fetch "$web/texte_einsetzen.js" "web/seite/$datei" "$site.neu/$datei"
done
# Link previews want the picture's full address: the site's public address
# in $MUSTROLAN_ADRESSE (https://…/mustrolan/) goes before it.
if [ -n "${MUSTROLAN_ADRESSE:-}" ]; then
  sed -i "s|<meta property=\"og:image\" content=\"|&${MUSTROLAN_ADRESSE%/}/|" "$site.neu/index.html"
fi

# The whole page in one file, for a double-click or a mail. The page's
# modules, as esbuild found them, are named in index.html's head, so the
# browser fetches them all at once rather than one import after the other.
esbuild "$site.neu/seite.js" --bundle --format=iife --minify --log-level=warning --outfile="$web/seite_buendel.js" \
  --metafile="$web/seite_buendel.json"
/usr/bin/python3 - "$web/seite_buendel.json" "$site.neu/index.html" <<'PY'
import json, os, sys
module = sorted(os.path.basename(p) for p in json.load(open(sys.argv[1]))["inputs"])
html = open(sys.argv[2], encoding="utf-8").read()
vorladen = "".join('<link rel="modulepreload" href="%s">\n' % m for m in module)
assert html.count("<!-- modulepreload -->\n") == 1
open(sys.argv[2], "w", encoding="utf-8").write(html.replace("<!-- modulepreload -->\n", vorladen))
PY
/usr/bin/python3 scripts/einzeldatei.py "$site.neu" "$web/seite_buendel.js" paket/de.mustrolan.Mustrolan.svg \
  "$site.neu/mustrolan.html"

# The service worker's version, a hash of the site's files, and the files it
# keeps for offline use: what the page loads to draw its first picture.
(
  cd "$site.neu"
  version=$(find . -type f ! -name sw.js ! -name '*.tar.gz' | LC_ALL=C sort | xargs sha256sum | sha256sum | cut -c1-16)
  dateien=$(LC_ALL=C ls index.html stil.css manifest.webmanifest tahoma.ttf symbol-192.png mustrolan.wasm *.js |
            grep -vx sw.js | paste -sd, | sed 's/,/", "/g')
  sed -i "s/@VERSION@/$version/; s/\"@DATEIEN@\"/\"$dateien\"/" sw.js
)
rm -rf "$site"
mv "$site.neu" "$site"

# A SCORM 1.2 package of the site for a learning platform, without the source
# archive: scripts/scorm.py writes its manifest and the zip.
if [ "${1:-}" = scorm ]; then
  /usr/bin/python3 scripts/scorm.py "$site" "$PWD/$web/mustrolan-scorm.zip"
  echo "$PWD/$web/mustrolan-scorm.zip"
  exit 0
fi
if [ "${1:-}" = bauen ]; then
  echo "$site"
  exit 0
fi
port=${MUSTROLAN_PORT:-8080}
echo "MUSTROLAN im Browser: http://localhost:$port/  (beenden mit Strg+C)"
exec /usr/bin/python3 scripts/ausliefern.py "$site" "$port"
