#pragma once
// Puts the offscreen platform on a screen of the given size, so the window
// has room to zoom. Call before the QApplication is made.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline void grosser_schirm(int breite, int hoehe) {
  const QString datei = QDir::temp().filePath(QStringLiteral("mustrolan-schirm-%1x%2.json").arg(breite).arg(hoehe));
  QFile f(datei);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    f.write(QStringLiteral("{\"screens\": [{\"name\": \"Schirm\", \"x\": 0, \"y\": 0, \"width\": %1, "
                           "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                .arg(breite).arg(hoehe).toUtf8());
  f.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + datei).toLocal8Bit());
}
