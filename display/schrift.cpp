#include "display/schrift.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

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
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont steuerschrift() { return zellenschrift(16); }
