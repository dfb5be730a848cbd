#pragma once
// Paths as the system sees them, for tests that make and inspect files,
// FIFOs and devices without opening what they look at.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <sys/stat.h>
#include <sys/sysmacros.h>

inline QByteArray pfad8(const QString& p) { return QFile::encodeName(p); }

// What lies at the path itself (a link is not followed); st_mode 0 where
// nothing does.
inline struct stat status(const QString& pfad) {
  struct stat st {};
  if (::lstat(pfad8(pfad).constData(), &st) != 0) st.st_mode = 0;
  return st;
}

// The names in a folder; never opens anything (a FIFO would block).
inline QStringList namen(const QString& ordner) {
  return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A character device made at the path, like the one in /dev (root only);
// empty where that is not allowed.
inline QString geraet_anlegen(const QString& pfad, unsigned major_nummer, unsigned minor_nummer) {
  if (::mknod(pfad8(pfad).constData(), S_IFCHR | 0666, makedev(major_nummer, minor_nummer)) != 0) return {};
  return pfad;
}
