// mustrolan: sampling and reconstruction of periodic signals, for teaching.
#include <QApplication>
#include <QStyleFactory>
#include <clocale>
#include <cstdio>

#include "signal/komponenten.h"
#include "ui/kommandozeile.h"
#include "ui/programm.h"
#include "ui/tform1.h"

namespace {
// Without a window, the platform's notes would only clutter the one line an
// error gets; only real failures are reported.
void nur_fehler(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "mustrolan: %s\n", qPrintable(text));
}
}  // namespace

int main(int argc, char* argv[]) {
  // With arguments the program works without a window on screen.
  if (argc > 1) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(nur_fehler);
  }
  Zufallsgenerator zufall = zufallsgenerator_aus_uhr();
  QApplication app(argc, argv);
  programm_benennen();
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  if (argc > 1) {
    QString fehler;
    const auto aufruf = kommandozeile_lesen(QApplication::arguments(), fehler);
    if (!aufruf) {
      std::fprintf(stderr, "mustrolan: %s\n", qPrintable(fehler));
      return 2;
    }
    if (!aufruf->ausgabe.isEmpty()) {
      std::fputs(qPrintable(aufruf->ausgabe), stdout);
      return 0;
    }
    return aufruf_ausfuehren(*aufruf);
  }

  Zustand zustand;
  TForm1 Form1(zustand, zufall);
  Form1.Form_create();
  return app.exec();
}
