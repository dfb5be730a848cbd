#include "display/schrift.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <cmath>

namespace {

QString familie_laden(const QString& datei, const QString& ersatz) {
  const int id = QFile::exists(datei) ? QFontDatabase::addApplicationFont(datei) : -1;
  const QStringList familien = QFontDatabase::applicationFontFamilies(id);
  return familien.isEmpty() ? ersatz : familien.first();
}

// The scalable face for other sizes: the Tahoma of fonts-wine, drawn for the
// screen and close in its letter shapes to the designed face; without it the
// program's own face.
QString skalierbare_familie() {
  static const QString familie = familie_laden(QStringLiteral(MUSTROLAN_SKALIERBARE_SCHRIFT),
                                               schriftfamilie());
  return familie;
}

// Texts the program writes, to compare advance widths by.
const QString MUSTERTEXT = QStringLiteral(
    "Zeitkontinuierliches Eingangssignal (max.) Signalfrequenz  f ein = 80 kHz "
    "[ Zweiseitiges ]  Linienspektrum -0.50 u zeitdiskret [k] f sperr = 50.50");

}  // namespace

QString schriftfamilie() {
  static const QString familie =
      familie_laden(QStringLiteral(MUSTROLAN_SCHRIFTDATEI), QStringLiteral("Liberation Sans"));
  return familie;
}

QFont plotschrift() {
  QFont f(schriftfamilie());
  f.setPixelSize(11);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont steuerschrift() {
  QFont f(schriftfamilie());
  f.setPixelSize(13);
  return f;
}

QFont skalierte_schrift(const QFont& entwurf, Real faktor) {
  if (faktor == 1) return entwurf;
  // Advance width of the sample per pixel of size, for each designed font.
  static QHash<QString, qreal> breite_je_pixel;
  QFont f(skalierbare_familie());
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setHintingPreference(QFont::PreferVerticalHinting);
  constexpr int PROBE = 100;
  static const qreal probe_breite = [&] {
    QFont p = f;
    p.setPixelSize(PROBE);
    return QFontMetricsF(p).horizontalAdvance(MUSTERTEXT) / PROBE;
  }();
  const QString schluessel = entwurf.key();
  auto it = breite_je_pixel.find(schluessel);
  if (it == breite_je_pixel.end())
    it = breite_je_pixel.insert(schluessel, QFontMetricsF(entwurf).horizontalAdvance(MUSTERTEXT));
  const Real groesse = faktor * static_cast<Real>(*it) / static_cast<Real>(probe_breite);
  f.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(groesse))));
  return f;
}
