#pragma once
// What a folder holds, to show that an operation left it as it was.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

// Every file and folder below the folder, with the content of each file.
inline QMap<QString, QByteArray> inhalt(const QString& ordner) {
  QMap<QString, QByteArray> m;
  QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString pfad = it.next();
    QFile f(pfad);
    m[QDir(ordner).relativeFilePath(pfad)] =
        it.fileInfo().isDir() ? QByteArray("<Ordner>") : (f.open(QIODevice::ReadOnly) ? f.readAll() : "<unlesbar>");
  }
  return m;
}
