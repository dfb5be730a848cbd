#!/usr/bin/python3
"""Writes mustrolan.html, the whole page in one file that runs from a
double-click (file://) and can be sent by mail: the site's index.html with the
style sheet inlined (the font as a data: URL), start.js inlined with its
texts, the module's script, its WebAssembly compressed with gzip as base64
(unpacked by the browser's DecompressionStream and handed to the module as
its wasmBinary, so nothing is fetched; half the size of the bare base64),
and the page's modules bundled into one script. What needs a server (the
service worker, the manifest) is left out; start.js registers no worker
under file://.

    einzeldatei.py SITE BUENDEL SYMBOL AUSGABE

SITE the built site (its index.html already holds the catalogue's texts),
BUENDEL the page's modules as one classic script (esbuild --bundle
--format=iife), SYMBOL the icon's SVG.
"""
import base64
import gzip
import re
import sys


def data_url(art, inhalt):
    return "data:%s;base64,%s" % (art, base64.b64encode(inhalt).decode("ascii"))


def skript(inhalt, attribute=""):
    # An inline script ends at the first "</script"; none of ours holds one.
    if re.search(r"</script", inhalt, re.IGNORECASE):
        raise SystemExit("einzeldatei.py: ein Skript enthält </script")
    return "<script%s>%s</script>" % (attribute, inhalt)


def ersetzen(html, alt, neu):
    if html.count(alt) != 1:
        raise SystemExit("einzeldatei.py: %r steht nicht genau einmal in index.html" % alt)
    return html.replace(alt, neu)


# Mustrolan(), the module's factory, first unpacks the WebAssembly.
ENTPACKEN = """(function () {
  const gepackt = "%s";
  const modul = Mustrolan;
  Mustrolan = function (optionen) {
    const bytes = Uint8Array.from(atob(gepackt), (z) => z.charCodeAt(0));
    return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"))).arrayBuffer()
      .then((wasm) => modul(Object.assign({}, optionen, { wasmBinary: wasm })));
  };
})();
"""


def main(site, buendel, symbol, ausgabe):
    lesen = lambda name, art="r": open(name, art, **({} if "b" in art else {"encoding": "utf-8"})).read()
    html = lesen(site + "/index.html")

    stil = lesen(site + "/stil.css")
    schrift = 'url("tahoma.ttf")'
    if stil.count(schrift) != 1:
        raise SystemExit("einzeldatei.py: stil.css nennt tahoma.ttf nicht genau einmal")
    stil = stil.replace(schrift, 'url("%s")' % data_url("font/ttf", lesen(site + "/tahoma.ttf", "rb")))
    html = ersetzen(html, '<link rel="stylesheet" href="stil.css">', "<style>\n%s</style>" % stil)

    html = ersetzen(html, '<link rel="icon" href="symbol-192.png" type="image/png">',
                    '<link rel="icon" href="%s" type="image/svg+xml">' % data_url("image/svg+xml", lesen(symbol, "rb")))
    html = ersetzen(html, '<link rel="apple-touch-icon" href="symbol-192.png">\n', "")
    html = ersetzen(html, '<link rel="manifest" href="manifest.webmanifest">\n', "")
    html = re.sub(r'<link rel="(module)?preload" [^>]*>\n', "", html)

    start = re.search(r'<script src="start\.js"([^>]*)></script>', html)
    if not start:
        raise SystemExit("einzeldatei.py: kein start.js in index.html")
    html = html[:start.start()] + skript(lesen(site + "/start.js"), start.group(1)) + html[start.end():]

    wasm = gzip.compress(lesen(site + "/mustrolan.wasm", "rb"), compresslevel=9, mtime=0)
    html = ersetzen(html, '<script src="mustrolan.js"></script>',
                    skript(lesen(site + "/mustrolan.js")) + skript(ENTPACKEN % base64.b64encode(wasm).decode("ascii")))
    html = ersetzen(html, '<script type="module" src="seite.js"></script>', skript(lesen(buendel)))
    with open(ausgabe, "w", encoding="utf-8") as f:
        f.write(html)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
