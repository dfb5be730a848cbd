#include "ui/bilder/bildschirm_speichern.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QExposeEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "signal/texte/meldungen.h"
#include "ui/bilder/ausgabe.h"
#include "ui/bilder/bmp_datei.h"
#include "ui/bilder/ohne_fokusmarke.h"
#include "ui/dialoge.h"
#include "ui/fenster/notiz.h"
#include "ui/qtext.h"

namespace {

constexpr int ERSTE_NUMMER = 1, LETZTE_NUMMER = 99;

// The longest wait for the window system to repaint what the closed dialog
// covered. Only where the system keeps the window's content itself (a
// compositor) and so sends no expose event is it ever reached.
constexpr int NACHZIEHEN_HOECHSTENS_MS = 1000;

// The hourglass for as long as it lives.
class Sanduhr {
 public:
  Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
};

// Counts down the part of a window that still waits for its expose events
// and ends the loop once nothing is left.
class Aufdeckung : public QObject {
 public:
  Aufdeckung(QRegion offen, QEventLoop& schleife) : offen_(std::move(offen)), schleife_(schleife) {}
  bool fertig() const { return offen_.isEmpty(); }

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override {
    if (e->type() == QEvent::Expose) {
      QT_WARNING_PUSH
      QT_WARNING_DISABLE_DEPRECATED
      offen_ -= static_cast<QExposeEvent*>(e)->region();
      QT_WARNING_POP
      // The window handles the event (and puts its picture on the screen)
      // before the loop sees that it is to end.
      if (offen_.isEmpty()) schleife_.quit();
    }
    return QObject::eventFilter(objekt, e);
  }

 private:
  QRegion offen_;
  QEventLoop& schleife_;
};

}  // namespace

bool warten_bis_aufgedeckt(QWidget& fenster, const QRect& verdeckt, int hoechstens_ms) {
  QWindow* fensterfenster = fenster.windowHandle();
  const QRect flaeche(fenster.mapToGlobal(QPoint(0, 0)), fenster.size());
  const QRegion offen = QRegion(verdeckt & flaeche).translated(-flaeche.topLeft());
  bool aufgedeckt = true;
  if (fensterfenster && fenster.isVisible() && !offen.isEmpty()) {
    QEventLoop schleife;
    Aufdeckung aufdeckung(offen, schleife);
    fensterfenster->installEventFilter(&aufdeckung);
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &schleife, &QEventLoop::quit);
    frist.start(hoechstens_ms);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    fensterfenster->removeEventFilter(&aufdeckung);
    aufgedeckt = aufdeckung.fertig();
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return aufgedeckt;
}

namespace {

// Creates the file of that number exclusively and writes the picture. A name
// taken meanwhile by someone else counts as "taken": the search goes on.
// Every write goes straight to the system, so a failure shows at once with
// its German reason.
Speicherergebnis ablegen(const QImage& bild, const Bildschirmaufnahme& aufnahme, int nummer) {
  for (; nummer != 0; nummer = bdruck_freie_nummer(nummer + 1)) {
    const QString name = bdruck_dateiname(nummer);
    Dateikanal datei;
    if (!datei.neu_anlegen(name)) {
      if (bdruck_name_belegt(name)) continue;  // created by another program meanwhile
      return {Speicherergebnis::fehlgeschlagen, name, datei.errorString()};
    }
    QString grund;
    bool gut = aufnahme.schreiben ? aufnahme.schreiben(bild, aufnahme.bits, datei, &grund)
                                  : bmp_schreiben(bild, aufnahme.bits, datei, &grund);
    if (gut && !datei.schliessen()) {
      gut = false;
      grund = datei.errorString();
    }
    if (!gut) {
      datei.schliessen();
      if (grund.isEmpty()) grund = fehlergrund(datei.fehlernummer() ? datei.fehlernummer() : EIO);
      // The file is ours (created exclusively above): nothing of it stays.
      if (::unlink(QFile::encodeName(name).constData()) != 0)
        grund += QLatin1Char('\n') + qtext(MeldungsText::bdruck_nicht_geloescht, fehlergrund(errno));
      return {Speicherergebnis::fehlgeschlagen, name, grund};
    }
    return {Speicherergebnis::gespeichert, name, QString()};
  }
  return {Speicherergebnis::alle_belegt, QString(), QString()};
}

}  // namespace

QString bdruck_frage_text() { return qtext(MeldungsText::bdruck_frage); }

QString bdruck_alle_belegt_text() { return qtext(MeldungsText::bdruck_alle_belegt); }

QString bdruck_erfolg_text(const QString& datei) { return qtext(MeldungsText::bdruck_erfolg, datei); }

QString bdruck_fehler_text(const QString& datei, const QString& grund) {
  return qtext(MeldungsText::bdruck_fehler, datei, grund);
}

QString bdruck_aufnahme_fehlt_text() { return qtext(MeldungsText::bdruck_aufnahme_fehlt); }

namespace {
QString arbeitsordner() { return QDir::toNativeSeparators(QDir::currentPath()); }
}  // namespace

QString bdruck_frage_gesprochen() { return qtext(MeldungsText::bdruck_frage_gesprochen, arbeitsordner()); }

QString bdruck_alle_belegt_gesprochen() { return qtext(MeldungsText::bdruck_alle_belegt_gesprochen, arbeitsordner()); }

QString bdruck_erfolg_gesprochen(const QString& datei) {
  return qtext(MeldungsText::bdruck_erfolg_gesprochen, arbeitsordner(), datei);
}

QString bdruck_dateiname(int nummer) {
  return QStringLiteral("MUSTROLAN%1.BMP").arg(nummer, 2, 10, QLatin1Char('0'));
}

bool bdruck_name_belegt(const QString& name) {
  std::error_code fehler;
  const auto status = std::filesystem::symlink_status(std::filesystem::path(name.toStdString()), fehler);
  // not_found: nothing there. none: the name could not be examined (e.g. no
  // search permission); the exclusive creation decides then and says why.
  return status.type() != std::filesystem::file_type::not_found &&
         status.type() != std::filesystem::file_type::none;
}

int bdruck_freie_nummer(int ab) {
  for (int n = std::max(ab, ERSTE_NUMMER); n <= LETZTE_NUMMER; ++n)
    if (!bdruck_name_belegt(bdruck_dateiname(n))) return n;
  return 0;
}

int bdruck_bits_des_bildschirms() {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  const int tiefe = schirm ? schirm->depth() : 0;
  return tiefe == 24 || tiefe == 32 ? tiefe : 24;
}

Speicherergebnis bildschirm_speichern(Dialoge& dialoge, const Bildschirmaufnahme& aufnahme) {
  if (!dialoge.frage(bdruck_frage_text(), bdruck_frage_gesprochen())) return {};

  const int nummer = bdruck_freie_nummer();
  if (nummer == 0) {
    dialoge.warnung(bdruck_alle_belegt_text(), bdruck_alle_belegt_gesprochen());
    return {Speicherergebnis::alle_belegt, QString(), QString()};
  }

  Speicherergebnis ergebnis;
  {
    const Sanduhr sanduhr;
    QImage bild = aufnahme.bildschirm ? aufnahme.bildschirm() : QImage();
    if (bild.isNull() && aufnahme.fenster) bild = aufnahme.fenster();
    if (bild.isNull())
      ergebnis = {Speicherergebnis::fehlgeschlagen, QString(), bdruck_aufnahme_fehlt_text()};
    else
      ergebnis = ablegen(bild, aufnahme, nummer);
  }  // the cursor is back and the picture given free before any dialog shows

  switch (ergebnis.art) {
    case Speicherergebnis::gespeichert:
      dialoge.meldung(bdruck_erfolg_text(ergebnis.datei), bdruck_erfolg_gesprochen(ergebnis.datei));
      break;
    case Speicherergebnis::alle_belegt:
      dialoge.warnung(bdruck_alle_belegt_text(), bdruck_alle_belegt_gesprochen());
      break;
    case Speicherergebnis::fehlgeschlagen:
      dialoge.warnung(ergebnis.datei.isEmpty() ? ergebnis.grund
                                               : bdruck_fehler_text(ergebnis.datei, ergebnis.grund));
      break;
    case Speicherergebnis::abgebrochen:
      break;
  }
  return ergebnis;
}

QImage fensteraufnahme(QWidget& fenster) {
  const OhneFokusmarke ohne_marke(fenster);
  return fenster.grab().toImage();
}

void bildschirm_speichern(QWidget& fenster, Dialoge& dialoge) {
  // A note of the window is not part of the picture: it goes before the
  // question, so the screen is repainted under it by the time of the capture.
  notiz_verbergen(fenster);
  Bildschirmaufnahme aufnahme;
  aufnahme.bildschirm = [&fenster, &dialoge] {
    // The picture must not show the closed confirmation: wait until the
    // window system has repainted what it covered of the window.
    warten_bis_aufgedeckt(fenster, dialoge.letzter_ort(), NACHZIEHEN_HOECHSTENS_MS);
    QScreen* schirm = QGuiApplication::primaryScreen();
    return schirm ? schirm->grabWindow(0).toImage() : QImage();
  };
  aufnahme.fenster = [&fenster] { return fensteraufnahme(fenster); };
  aufnahme.bits = bdruck_bits_des_bildschirms();
  bildschirm_speichern(dialoge, aufnahme);
}
