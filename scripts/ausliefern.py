#!/usr/bin/python3
"""A small static server for the built site (scripts/web.sh runs it): the
types a browser needs for WebAssembly, modules and the manifest, and every
text file (HTML, JavaScript, WebAssembly, CSS, the font, the licences) sent
compressed with gzip -9 when the browser accepts it, compressed once at start
(a file that has a pre-compressed copy beside it, name.gz, is sent as that
copy); the site's folder stays as it is. Every answer may
be kept by the browser but is asked for again (no-cache: an unchanged file
costs a 304), so a new build shows at the next reload.

    ausliefern.py ORDNER [PORT]
"""
import email.utils
import functools
import gzip
import http.server
import os
import sys

TYPEN = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8", ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json", ".json": "application/json",
    ".txt": "text/plain; charset=utf-8", ".svg": "image/svg+xml", ".png": "image/png",
    ".ttf": "font/ttf", ".xml": "application/xml", ".gz": "application/gzip", ".zip": "application/zip",
}
KOMPRIMIERBAR = {".html", ".js", ".css", ".wasm", ".webmanifest", ".json", ".txt", ".svg", ".ttf", ".xml"}


@functools.lru_cache(maxsize=256)
def komprimiert(pfad, _stand):
    """The file compressed with gzip -9; _stand (mtime, size) renews the copy."""
    vorne = pfad + ".gz"
    if os.path.isfile(vorne):
        with open(vorne, "rb") as f:
            return f.read()
    with open(pfad, "rb") as f:
        return gzip.compress(f.read(), compresslevel=9, mtime=0)


class Zaehler:
    """Counts the bytes that go out on a connection (headers and bodies)."""

    def __init__(self, ziel, server):
        self.ziel, self.server = ziel, server

    def write(self, b):
        self.server.gesendet += len(b)
        return self.ziel.write(b)

    def __getattr__(self, name):
        return getattr(self.ziel, name)


class Auslieferer(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPEN)

    def setup(self):
        super().setup()
        self.wfile = Zaehler(self.wfile, self.server)

    def log_message(self, *args):
        if not getattr(self.server, "leise", False):
            super().log_message(*args)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        pfad = self.translate_path(self.path)
        if os.path.isdir(pfad):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the folder without its slash: the redirect
            pfad = os.path.join(pfad, "index.html")
        endung = os.path.splitext(pfad)[1].lower()
        if (endung not in KOMPRIMIERBAR or not os.path.isfile(pfad)
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        stand = os.stat(pfad)
        geaendert = email.utils.formatdate(int(stand.st_mtime), usegmt=True)
        if self.headers.get("If-Modified-Since") == geaendert:
            self.send_response(304)
            self.send_header("Last-Modified", geaendert)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        daten = komprimiert(pfad, (stand.st_mtime_ns, stand.st_size))
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(pfad))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(daten)))
        self.send_header("Last-Modified", geaendert)
        self.end_headers()
        if self.command == "HEAD":
            return None
        self.wfile.write(daten)
        return None


def vorab_komprimieren(ordner):
    """Compresses the folder's files once before the first visit asks for them."""
    for name in os.listdir(ordner):
        pfad = os.path.join(ordner, name)
        if os.path.splitext(name)[1].lower() in KOMPRIMIERBAR and os.path.isfile(pfad):
            stand = os.stat(pfad)
            komprimiert(pfad, (stand.st_mtime_ns, stand.st_size))


def server(ordner, port=0, leise=False):
    """The server on 127.0.0.1 (port 0: any free one); serve_forever runs it."""
    vorab_komprimieren(ordner)
    s = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Auslieferer, directory=ordner))
    s.gesendet, s.leise = 0, leise
    return s


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    s = server(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 8080)
    try:
        s.serve_forever()
    except KeyboardInterrupt:
        pass
