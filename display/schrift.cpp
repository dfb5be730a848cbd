#include "display/schrift.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <cmath>

namespace {

// The family of the derived strike with that cell height, loaded once; empty
// if no folder holds it.
QString strike_familie(int zelle) {
  static QHash<int, QString> geladen;
  const auto it = geladen.constFind(zelle);
  if (it != geladen.cend()) return *it;
  QString familie;
  const QStringList ordner{
      QCoreApplication::applicationDirPath() + QStringLiteral("/../share/mustrolan/schriften"),
      QStringLiteral(MUSTROLAN_SCHRIFTORDNER)};
  for (const QString& o : ordner) {
    const QString datei = QStringLiteral("%1/ms_sans_serif_%2.ttf").arg(o).arg(zelle);
    if (!QFileInfo::exists(datei)) continue;
    const QStringList familien =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(datei));
    if (!familien.isEmpty()) {
      familie = familien.first();
      break;
    }
  }
  geladen.insert(zelle, familie);
  return familie;
}

// Liberation Sans, loaded from its file so that every machine set up by the
// README draws the same glyphs.
QString ersatzfamilie() {
  static const QString familie = [] {
    const QStringList familien = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(QStringLiteral(MUSTROLAN_ERSATZSCHRIFT)));
    return familien.isEmpty() ? QStringLiteral("Liberation Sans") : familien.first();
  }();
  return familie;
}

// The scalable face for sizes without a strike; without it the stand-in face.
QString skalierbare_familie() {
  static const QString familie = [] {
    const QStringList familien = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(QStringLiteral(MUSTROLAN_SKALIERBARE_SCHRIFT)));
    return familien.isEmpty() ? ersatzfamilie() : familien.first();
  }();
  return familie;
}

// Texts the program writes, to compare advance widths by.
const QString MUSTERTEXT = QStringLiteral(
    "Zeitkontinuierliches Eingangssignal (max.) Signalfrequenz  f ein = 80 kHz "
    "[ Zweiseitiges ]  Linienspektrum -0.50 u zeitdiskret [k] f sperr = 50.50");

// The face with cell height zelle at faktor times its size, as described in
// the header.
QFont skaliert(int zelle, Real faktor, bool strike_erlaubt = true) {
  const Real soll = zelle * faktor;
  for (int strike : {13, 16, 20})
    if (strike_erlaubt && std::fabs(soll - strike) <= 0.5L && entwurfsschrift_da(strike))
      return zellenschrift(strike);
  // Widths measured on an image, whatever the screen's scale factor.
  static QImage geraet(1, 1, QImage::Format_RGB32);
  static QHash<int, qreal> breite_je_zelle;  // advance width of the sample in each designed font
  auto it = breite_je_zelle.find(zelle);
  if (it == breite_je_zelle.end())
    it = breite_je_zelle.insert(zelle, QFontMetricsF(zellenschrift(zelle), &geraet).horizontalAdvance(MUSTERTEXT));
  constexpr int PROBE = 100;
  QFont f(skalierbare_familie());
  static const qreal probe_breite = [&] {
    QFont p = f;
    p.setPixelSize(PROBE);
    return QFontMetricsF(p, &geraet).horizontalAdvance(MUSTERTEXT);
  }();
  const Real groesse = faktor * static_cast<Real>(*it) * PROBE / static_cast<Real>(probe_breite);
  return skalierbare_schrift(std::max(1, static_cast<int>(std::nearbyint(groesse))));
}

// The character height (cell minus internal leading) of each strike.
int zeichenhoehe(int zelle) {
  switch (zelle) {
    case 13: return 11;
    case 16: return 13;
    case 20: return 16;
    default: return zelle * 4 / 5;
  }
}

}  // namespace

QFont skalierbare_schrift(int pixel) {
  QFont f(skalierbare_familie());
  f.setPixelSize(pixel);
  f.setStyleStrategy(QFont::PreferAntialias);
  // Hinting chosen here, not left to the platform, which drops it on a
  // screen with a scale factor: the same picture on every screen.
  f.setHintingPreference(QFont::PreferVerticalHinting);
  return f;
}

bool entwurfsschrift_da(int zelle) { return !strike_familie(zelle).isEmpty(); }

QFont zellenschrift(int zelle) {
  const QString familie = strike_familie(zelle);
  if (familie.isEmpty()) {
    QFont f(ersatzfamilie());
    f.setPixelSize(zeichenhoehe(zelle));
    return f;
  }
  QFont f(familie);
  f.setPixelSize(zelle);
  return f;
}

QFont plotschrift() {
  QFont f = zellenschrift(13);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

QFont steuerschrift() { return zellenschrift(16); }

QFont plotschrift(Real faktor) { return faktor == 1 ? plotschrift() : skaliert(13, faktor); }

QFont steuerschrift(Real faktor) { return faktor == 1 ? steuerschrift() : skaliert(16, faktor); }

QFont steuerschrift(Real faktor, qreal pixelverhaeltnis) {
  if (pixelverhaeltnis == 1) return steuerschrift(faktor);
  QFont f = skaliert(16, faktor * static_cast<Real>(pixelverhaeltnis), false);
  // The face takes whole pixel sizes in the window's pixels; the advances
  // are stretched by what the device's size lacks, so every text keeps its
  // width.
  const int geraet = f.pixelSize();
  const int fenster = std::max(1, static_cast<int>(std::lround(geraet / pixelverhaeltnis)));
  f.setPixelSize(fenster);
  if (fenster * pixelverhaeltnis != geraet)
    f.setLetterSpacing(QFont::PercentageSpacing, 100.0 * geraet / (fenster * pixelverhaeltnis));
  return f;
}
