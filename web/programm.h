#pragma once
// The one state behind the page's functions: the setting, the raster surface
// at factor 1 with its last redraw, and the buffers the page reads.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/ablauf/neuzeichnen.h"
#include "display/diagramme/gebiete.h"
#include "display/flaeche/rasterflaeche.h"
#include "signal/einstellungen.h"
#include "signal/zustand.h"
#include "web/befehlsliste.h"

struct Programm {
  Zustand z;
  Rasterflaeche fl;
  Zeichenstand stand;
  std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(DIAGRAMMBREITE * Zeichenflaeche::HOEHE * 4);
  std::vector<int> gebiete;  // changed rectangles of the last redraw: links, oben, rechts, unten
  std::string text;
  std::string eingabe;  // text from the page (mr_puffer)
  Befehlsliste befehle;
  bool befehle_aktuell = false;    // befehle hold the current setting's redraw
  std::vector<double> geraet;      // the operations at the device's resolution
  std::array<int, 4> teil{};       // the device pixels of the last part (mr_geraetebefehle_teil)
  std::vector<std::uint8_t> bmp;   // the last BMP file
  int verlangsamung = VERLANGSAMUNG_STANDARD;  // the sound's slow-down, kept in the address too

  Programm() {
    z.T_s = 1 / z.f_s;  // as the window sets it when it opens
    fl.schriftfarbe = z.farbe_vordergrund;
  }
};

// The page's one Programm (defined in schnittstelle.cpp).
Programm& programm();
