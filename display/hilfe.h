#pragma once
#include <string>

#include "signal/zustand.h"

// Where the help is read: the window's help window, or the page in the
// browser, which names the page's own keys (a browser keeps some of the
// window's keys to itself).
enum class Hilfeziel { fenster, seite };

// The help text as HTML: what sampling, the PAM signal, images, aliasing and
// the ideal low-pass are; the colours of the scheme in force (with kontrast
// the high-contrast one, and the line shapes it adds); every key of the
// target; for the window how it reads with a screen reader, the lecture tools
// and the scenarios. Headings are h2 and h3, so a screen reader can jump
// between them. The words are those a voice speaks (no "f_s", no "|f|"); the
// window's rows are list items, the page's table rows.
std::string hilfe_html(const Zustand& z, bool kontrast, Hilfeziel ziel = Hilfeziel::fenster);
