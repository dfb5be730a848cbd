#include "ui/programm.h"

#include <QApplication>
#include <QIcon>

#include "ui/version.h"

void programm_benennen() {
  QApplication::setApplicationName(QStringLiteral("mustrolan"));
  QApplication::setApplicationVersion(QStringLiteral(MUSTROLAN_VERSION));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(PROGRAMM_ID));
  // Every size from the program's resources, so the window manager need not scale.
  QIcon symbol;
  for (const int n : {16, 22, 24, 32, 48, 64, 128, 256})
    symbol.addFile(QStringLiteral(":/programmsymbol/%1.png").arg(n), QSize(n, n));
  QApplication::setWindowIcon(symbol);
}
