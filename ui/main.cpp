// mustrolan: sampling and reconstruction of periodic signals, for teaching.
#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "signal/komponenten.h"
#include "signal/texte/meldungen.h"
#include "ui/anwendung.h"
#include "ui/kommandozeile/kommandozeile.h"
#include "ui/programm.h"
#include "ui/fenster/hauptfenster.h"

namespace {

// Without a window, the platform's notes would only clutter the one line an
// error gets; only real failures are reported.
void nur_fehler(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "mustrolan: %s\n", qPrintable(text));
}

QString umgebung(const char* name) { return qEnvironmentVariable(name); }

// Whether there is a screen to open a window on: a display named in the
// environment, or a platform the user chose.
bool bildschirm_angegeben() {
  return !umgebung("DISPLAY").isEmpty() || !umgebung("WAYLAND_DISPLAY").isEmpty() ||
         !umgebung("QT_QPA_PLATFORM").isEmpty();
}

// While the window platform starts, its notes are held back; should it fail,
// one German line replaces Qt's English abort, and the program ends with 2.
QStringList& zurueckgehalten() {
  static QStringList notizen;
  return notizen;
}
void beim_start(QtMsgType art, const QMessageLogContext&, const QString& notiz) {
  if (art != QtFatalMsg) {
    zurueckgehalten() << notiz;
    return;
  }
  QString ort = umgebung("WAYLAND_DISPLAY").isEmpty() ? umgebung("DISPLAY") : umgebung("WAYLAND_DISPLAY");
  if (ort.isEmpty()) ort = umgebung("QT_QPA_PLATFORM");
  const std::string zeile = text(MeldungsText::bildschirm_geht_nicht,
                                 {ort.toLocal8Bit().toStdString(), text(MeldungsText::ohne_bildschirm)});
  std::fprintf(stderr, "mustrolan: %s\n", zeile.c_str());
  std::_Exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
  // A call that writes or prints something works without a window on screen;
  // so does a faulty one, which only reports its fault. Settings alone open
  // the window in that setting.
  QStringList argumente;
  for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
  QString fehler;
  const auto vorab = argc > 1 ? kommandozeile_lesen(argumente, fehler) : std::optional<Aufruf>(Aufruf{});
  const bool ohne_fenster = !vorab || !vorab->fenster();
  if (ohne_fenster) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(nur_fehler);
  } else if (!bildschirm_angegeben()) {
    std::fprintf(stderr, "mustrolan: %s\n",
                 text(MeldungsText::kein_bildschirm, {text(MeldungsText::ohne_bildschirm)}).c_str());
    return 2;
  } else {
    qInstallMessageHandler(beim_start);
  }
  Zufallsgenerator zufall = zufallsgenerator_aus_uhr();
  QApplication app(argc, argv);
  programm_benennen();
  if (!ohne_fenster) {
    qInstallMessageHandler(nullptr);
    for (const QString& notiz : zurueckgehalten()) std::fprintf(stderr, "%s\n", qPrintable(notiz));
  }
  anwendung_einrichten(app);

  // Read again with the application in place: --help in German.
  const auto aufruf = kommandozeile_lesen(QApplication::arguments(), fehler);
  if (ohne_fenster) {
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
  Hauptfenster Form1(zustand, zufall);
  Form1.Form_create();
  if (aufruf) fenster_einstellen(Form1, *aufruf);
  return app.exec();
}
