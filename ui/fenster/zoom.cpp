/*
 * Scales the designed window by a zoom factor, finds the zoom steps that fit a screen, and places
 * the window when it first opens; the functions share no state.
 */
#include "ui/fenster/zoom.h"

#include <algorithm>
#include <cmath>

#include "display/flaeche/geraetepixel.h"
#include "display/flaeche/zeichenflaeche.h"

// Rounding up means any fractional result takes the next pixel: 706 × 1.25 = 882.5 gives 883.
int skaliert(int entwurf, Real faktor) { return static_cast<int>(std::ceil(entwurf * faktor)); }

QSize client_groesse(Real faktor) {
  return {skaliert(Zeichenflaeche::BREITE, faktor), skaliert(Zeichenflaeche::HOEHE, faktor)};
}

QRect skaliert(const QRect& entwurf, Real faktor) {
  const int links = geraetekante(entwurf.x(), faktor), oben = geraetekante(entwurf.y(), faktor);
  const int rechts = geraetekante(entwurf.x() + entwurf.width(), faktor);
  const int unten = geraetekante(entwurf.y() + entwurf.height(), faktor);
  // Width and height are the distances between rounded edges, not the scaled width rounded on its
  // own.
  return {links, oben, rechts - links, unten - oben};
}

std::vector<Real> passende_zoomstufen(QSize verfuegbar, QMargins rahmen) {
  // Factor 1 goes in unchecked, which is why the loop starts at index 1.
  std::vector<Real> stufen{ZOOMSTUFEN[0]};
  for (std::size_t i = 1; i < ZOOMSTUFEN.size(); ++i) {
    const QSize c = client_groesse(ZOOMSTUFEN[i]);
    if (c.width() + rahmen.left() + rahmen.right() <= verfuegbar.width() &&
        c.height() + rahmen.top() + rahmen.bottom() <= verfuegbar.height())
      stufen.push_back(ZOOMSTUFEN[i]);
  }
  return stufen;
}

QPoint startposition(QSize schirm) {
  const int breite = Zeichenflaeche::FENSTER_BREITE, hoehe = Zeichenflaeche::FENSTER_HOEHE;
  // The 28 free pixels come off before halving; max keeps a negative offset from a small screen at
  // 0.
  const int oben = std::max(0, (schirm.height() - 28 - hoehe) / 2);
  const int links = std::max(0, (schirm.width() - breite) / 2);
  return {links, oben};
}
