// The service worker: keeps the site in a cache of its own version, so the
// page starts and draws with no server and can be installed as an app.
// scripts/web.sh writes the version (a hash of the site's files) and the list
// of files to keep below; a new release thus installs a new cache and deletes
// the old ones. The source archive is only linked, never kept. Requests
// outside the list (the licences, the single file) go to the network and are
// kept once fetched, for reading offline later.
const VERSION = "@VERSION@";
const DATEIEN = ["@DATEIEN@"];
const CACHE = "mustrolan-" + VERSION;
const NIE = /\.tar\.xz$/;

self.addEventListener("install", (ev) => {
  // "no-cache": each file asked of the server again (an unchanged one costs a
  // 304), never a stale copy from the browser's HTTP cache under a new version.
  ev.waitUntil(caches.open(CACHE)
    .then((c) => c.addAll(DATEIEN.map((d) => new Request(d, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (ev) => {
  ev.waitUntil(caches.keys()
    .then((namen) => Promise.all(namen.filter((n) => n.startsWith("mustrolan-") && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (ev) => {
  const anfrage = ev.request;
  const url = new URL(anfrage.url);
  if (anfrage.method !== "GET" || url.origin !== location.origin || NIE.test(url.pathname)) return;
  // The folder itself is its index.html; the address's setting is after "#".
  const schluessel = anfrage.mode === "navigate" && url.pathname.endsWith("/") ? "index.html" : anfrage;
  ev.respondWith(caches.open(CACHE).then((c) => c.match(schluessel, { ignoreSearch: true }).then((da) => da ||
    fetch(anfrage).then((antwort) => {
      if (antwort.ok && antwort.type === "basic") c.put(anfrage, antwort.clone());
      return antwort;
    }))));
});
