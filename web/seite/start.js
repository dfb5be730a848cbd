// Runs first, as a plain script in the head, where modules or WebAssembly may
// be missing: then one sentence stands where the window would be, nothing
// half-built. Its texts are the attributes of its own script element, put
// there from the catalogue when the site is built (the catalogue lives in
// the module). Over http(s) it also registers the service worker that keeps
// the site for use offline (sw.js).
//   data-ohne-webassembly  the browser runs no WebAssembly
//   data-aus-datei         index.html opened from file:// (%1: mustrolan.html)
//   data-startfehler       the module failed to start (%1: what the browser said)
(function () {
  "use strict";
  const skript = document.currentScript;
  const wurzel = document.documentElement;

  // The sentence in the page's alert line, with %1 as a link or a text.
  function zeigen(vorlage, wert) {
    wurzel.dataset.startfehler = "1";
    const setzen = function () {
      const m = document.getElementById("meldung");
      if (!m) return;
      const [vor, nach] = vorlage.split("%1");
      m.replaceChildren(vor);
      if (nach !== undefined) m.append(wert, nach);
      m.hidden = false;
    };
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", setzen);
    else setzen();
  }

  function link_zur_einzeldatei() {
    const a = document.createElement("a");
    a.href = "mustrolan.html";
    a.textContent = "mustrolan.html";
    return a;
  }

  // Called by seite.js when the module failed, and below when a script of the
  // page did not load. Without WebAssembly that sentence says it all. From
  // disk, index.html (this script in a file of its own) cannot load its
  // modules; mustrolan.html holds them all (this script inline).
  function startfehler(fehler) {
    if (typeof WebAssembly !== "object") return;
    if (location.protocol === "file:" && skript.src) zeigen(skript.dataset.ausDatei, link_zur_einzeldatei());
    else zeigen(skript.dataset.startfehler, String(fehler));
  }
  window.mustrolan_startfehler = startfehler;

  if (typeof WebAssembly !== "object") {
    zeigen(skript.dataset.ohneWebassembly);
    return;
  }
  // A script of the page that does not load (a module from file://, blocked
  // by the browser; a file missing offline) reports its error only on itself.
  window.addEventListener("error", function (ev) {
    if (ev.target instanceof HTMLScriptElement) startfehler(ev.target.src);
  }, true);

  // After everything the page loads has arrived, so that the worker's copies
  // are answered from the browser's cache and never race the page's requests.
  if ((location.protocol === "https:" || location.protocol === "http:") && "serviceWorker" in navigator)
    window.addEventListener("load", function () { navigator.serviceWorker.register("sw.js").catch(function () {}); });
})();
