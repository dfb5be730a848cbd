// In a course of a learning platform (SCORM 1.2): once the first picture
// stands, the lesson counts as completed; when the page is left, the session
// ends. The platform's API is found as SCORM 1.2 asks: up the chain of parent
// windows (at most 7 steps), then from the window that opened this one and
// its parents. Without a platform nothing happens.

function suchen(w) {
  for (let schritte = 0; w && schritte <= 7; ++schritte) {
    try {
      if (w.API) return w.API;
    } catch {
      return null;  // a window of another origin
    }
    if (w.parent === w) return null;
    w = w.parent;
  }
  return null;
}

export function api_finden() {
  return suchen(window) || (window.opener ? suchen(window.opener) : null);
}

// Called once, after the first picture.
export function abgeschlossen_melden() {
  const api = api_finden();
  if (!api || String(api.LMSInitialize("")) !== "true") return;
  api.LMSSetValue("cmi.core.lesson_status", "completed");
  api.LMSCommit("");
  addEventListener("pagehide", () => api.LMSFinish(""), { once: true });
}
