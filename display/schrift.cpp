#include "display/schrift.h"

#include <QFontDatabase>
#include <QStringList>

QString schriftfamilie() {
  static const QString familie = [] {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(MUSTROLAN_SCHRIFTDATEI));
    const QStringList familien = QFontDatabase::applicationFontFamilies(id);
    return familien.isEmpty() ? QStringLiteral("Liberation Sans") : familien.first();
  }();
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
