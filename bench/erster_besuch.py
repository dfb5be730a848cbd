#!/usr/bin/python3
"""A first visit of the built site, as a student on a slow network makes it:
headless Chromium with an empty cache on the site served by
scripts/ausliefern.py (compressed), the network held to 10 Mbit/s each way
with 50 ms latency. Prints, as JSON, the bytes the server sent until the first
picture stood and until the service worker had kept the site for offline use,
and the milliseconds from the start of the navigation to the first picture
(median of RUNDEN fresh visits), and the same without the network held back:
what the machine itself needs (compiling the WebAssembly, the first picture).
Goals: at most 200 KB, at most 1 s.

    erster_besuch.py SITE [RUNDEN]
"""
import json
import os
import statistics
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import ausliefern  # noqa: E402

# The moment the page marks its first picture (seite.js sets data-bereit).
ZEITPUNKT = """
new MutationObserver((_, beobachter) => {
  if (document.body && document.body.dataset.bereit === "1") {
    window.__erstes_bild = performance.now();
    beobachter.disconnect();
  }
}).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-bereit"] });
"""


def besuch(site, drosseln=True):
    server = ausliefern.server(site, leise=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    with tempfile.TemporaryDirectory() as profil:
        o = webdriver.ChromeOptions()
        o.binary_location = "/usr/bin/chromium"
        for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", "--no-first-run", "--window-size=1100,900",
                  "--user-data-dir=" + profil):
            o.add_argument(a)
        b = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
        try:
            if drosseln:
                b.execute_cdp_cmd("Network.enable", {})
                b.execute_cdp_cmd("Network.emulateNetworkConditions", {
                    "offline": False, "latency": 50, "downloadThroughput": 10e6 / 8, "uploadThroughput": 10e6 / 8})
            b.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": ZEITPUNKT})
            b.get("http://127.0.0.1:%d/index.html" % server.server_address[1])
            WebDriverWait(b, 60).until(lambda b: b.execute_script("return window.__erstes_bild !== undefined"))
            bis_bild = server.gesendet
            ms = b.execute_script("return window.__erstes_bild")
            WebDriverWait(b, 60).until(lambda b: b.execute_async_script(
                "const f = arguments[0]; navigator.serviceWorker.ready.then((r) => f(!!r.active))"))
            return ms, bis_bild, server.gesendet
        finally:
            b.quit()
            server.shutdown()
            server.server_close()


def main():
    site = sys.argv[1]
    runden = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    ergebnisse = [besuch(site) for _ in range(runden)]
    ungedrosselt = [besuch(site, drosseln=False)[0] for _ in range(runden)]
    print(json.dumps({
        "erstes_bild_ms": round(statistics.median(e[0] for e in ergebnisse)),
        "erstes_bild_ohne_drossel_ms": round(statistics.median(ungedrosselt)),
        "bytes_bis_erstes_bild": max(e[1] for e in ergebnisse),
        "bytes_mit_offline_kopie": max(e[2] for e in ergebnisse),
    }))


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    main()
