// The button "BMP-DATEI  speichern": dialog texts, the search for
// the lowest free number, exclusive creation, failures, and our BMP writer.
// Runs on the offscreen platform, each case in its own temporary working
// folder; the dialogs are answered by a fake that records what they showed.
#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "tests/ui/normaler_benutzer.h"
#include "ui/bilder/bildschirm_speichern.h"
#include "ui/bilder/bmp_datei.h"
#include "ui/dialoge.h"
#include "ui/fenster/notiz.h"

namespace {

// ----------------------------------------------------------------------------
// The dialogs, answered and recorded.

struct Aufruf {
  enum Art { frage, warnung, meldung };
  Art art;
  QString text;
  bool sanduhr;  // whether an override cursor was set while it showed
};

class FalscheDialoge : public Dialoge {
 public:
  bool antwort = true;
  std::vector<Aufruf> aufrufe;

  bool frage(const QString& text) override {
    merken(Aufruf::frage, text);
    return antwort;
  }
  void warnung(const QString& text) override { merken(Aufruf::warnung, text); }
  void meldung(const QString& text) override { merken(Aufruf::meldung, text); }

  int anzahl(Aufruf::Art art) const {
    int n = 0;
    for (const auto& a : aufrufe) n += a.art == art;
    return n;
  }

 private:
  void merken(Aufruf::Art art, const QString& text) {
    aufrufe.push_back({art, text, QGuiApplication::overrideCursor() != nullptr});
  }
};

// ----------------------------------------------------------------------------
// The expected texts, built from the Part's description piece by piece
// (counted blanks), independently of the program's own literals.

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

const QString ZWEI = QStringLiteral("\n\n");

QString erwartete_frage() {
  return QStringLiteral("Möchten Sie die aktuelle Bildschirm- Anzeige") + ZWEI + blanks(2) +
         QStringLiteral("wirklich als") + blanks(2) + QStringLiteral("BITMAP- DATEI") + blanks(2) +
         QStringLiteral("abspeichern ?") + ZWEI + blanks(14) + QStringLiteral("[ Dateigröße ca. 5 MB ]") +
         blanks(1) + ZWEI;
}

QString erwartete_alle_belegt() {
  return blanks(5) + QStringLiteral("Keine freie Nummner für") + blanks(2) + QStringLiteral("BITMAP- DATEI") +
         blanks(2) + QStringLiteral("vorhanden.") + QStringLiteral("\n") + blanks(6) +
         QStringLiteral("Alle Nummern von 01 mit 99 sind bereits belegt.") + ZWEI + blanks(1) +
         QStringLiteral("Die Bildschirm- Anzeige kann") + blanks(2) + QStringLiteral("N I C H T") + blanks(2) +
         QStringLiteral("gespeichert werden.") + ZWEI + blanks(4) +
         QStringLiteral("Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.");
}

QString erwarteter_erfolg(const QString& datei) {
  return QStringLiteral("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit MUSTROLAN") + ZWEI +
         QStringLiteral("als Datei") + blanks(2) + QStringLiteral(">>") + datei + QStringLiteral("<<") + blanks(2) +
         QStringLiteral("abgespeichert.");
}

QString erwarteter_fehler(const QString& datei, const QString& grund) {
  return QStringLiteral("Die Datei ") + datei + QStringLiteral(" konnte nicht geschrieben werden:\n") + grund;
}

// ----------------------------------------------------------------------------
// Pictures, files and folders.

// A small picture with a different colour in every pixel.
QImage testbild(int breite, int hoehe) {
  QImage b(breite, hoehe, QImage::Format_RGB32);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x) b.setPixel(x, y, qRgb(10 + 20 * x, 200 - 30 * y, (7 * x + 13 * y) % 256));
  return b;
}

QByteArray lesen(const QString& name) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<nicht lesbar>");
  return f.readAll();
}

void anlegen(const QString& name, const QByteArray& inhalt) {
  QFile f(name);
  QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::NewOnly), qPrintable(name));
  QCOMPARE(f.write(inhalt), inhalt.size());
}

QString name(int n) { return QStringLiteral("MUSTROLAN%1.BMP").arg(n, 2, 10, QLatin1Char('0')); }

// Everything about one entry of a folder that the operation must not change.
struct Eintrag {
  mode_t modus = 0;
  off_t groesse = 0;
  long long mtime_ns = 0;
  ino_t inode = 0;
  QByteArray inhalt;  // file: its bytes; link: where it points
  bool operator==(const Eintrag&) const = default;
};

std::map<QString, Eintrag> ordnerstand(const QString& ordner = QStringLiteral(".")) {
  std::map<QString, Eintrag> stand;
  const QByteArray pfad = QFile::encodeName(ordner);
  DIR* d = opendir(pfad.constData());
  if (!d) return stand;
  while (const dirent* e = readdir(d)) {
    const QString n = QFile::decodeName(e->d_name);
    if (n == QLatin1String(".") || n == QLatin1String("..")) continue;
    const QByteArray voll = pfad + '/' + e->d_name;
    struct stat st {};
    if (lstat(voll.constData(), &st) != 0) continue;
    Eintrag eintrag;
    eintrag.modus = st.st_mode;
    eintrag.groesse = st.st_size;
    eintrag.mtime_ns = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    eintrag.inode = st.st_ino;
    if (S_ISLNK(st.st_mode)) {
      char ziel[4096];
      const ssize_t l = readlink(voll.constData(), ziel, sizeof ziel);
      eintrag.inhalt = QByteArray(ziel, l > 0 ? int(l) : 0);
    } else if (S_ISREG(st.st_mode)) {
      eintrag.inhalt = lesen(QFile::decodeName(voll));
    }
    stand[n] = eintrag;
  }
  closedir(d);
  return stand;
}

// The BMP header fields, read back little-endian.
quint32 u32(const QByteArray& d, int o) {
  return quint8(d[o]) | quint32(quint8(d[o + 1])) << 8 | quint32(quint8(d[o + 2])) << 16 |
         quint32(quint8(d[o + 3])) << 24;
}
quint16 u16(const QByteArray& d, int o) { return quint16(quint8(d[o]) | quint8(d[o + 1]) << 8); }

// A device that takes `platz` bytes and then refuses with its own reason.
class VollesGeraet : public QIODevice {
 public:
  explicit VollesGeraet(qint64 platz) : platz_(platz) { open(QIODevice::WriteOnly); }
  QByteArray daten;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* d, qint64 n) override {
    if (n > platz_) {
      setErrorString(QStringLiteral("Kein Platz mehr auf dem Gerät"));
      return -1;
    }
    daten.append(d, n);
    platz_ -= n;
    return n;
  }

 private:
  qint64 platz_;
};

// A plain window of the size at (100, 60), all in one green, (12, 200, 34).
void gruen_zeigen(QWidget& fenster, QSize groesse) {
  fenster.setFixedSize(groesse);
  fenster.move(100, 60);
  QPalette p = fenster.palette();
  p.setColor(QPalette::Window, QColor(12, 200, 34));
  fenster.setPalette(p);
  fenster.setAutoFillBackground(true);
  fenster.show();
}

}  // namespace

class TestBildschirmSpeichern : public QObject {
  Q_OBJECT

 private:
  QString alter_ordner_;
  std::unique_ptr<QTemporaryDir> ordner_;
  FalscheDialoge dialoge_;
  int aufnahmen_ = 0;

  // A capture that hands out a small test picture and counts its calls.
  Bildschirmaufnahme aufnahme(QImage bild = testbild(5, 3)) {
    Bildschirmaufnahme a;
    a.bildschirm = [this, bild] {
      ++aufnahmen_;
      return bild;
    };
    a.bits = 24;
    return a;
  }

  void nur_frage_und_erfolg(const QString& datei) {
    QCOMPARE(int(dialoge_.aufrufe.size()), 2);
    QCOMPARE(dialoge_.aufrufe[0].art, Aufruf::frage);
    QCOMPARE(dialoge_.aufrufe[0].text, erwartete_frage());
    QCOMPARE(dialoge_.aufrufe[1].art, Aufruf::meldung);
    QCOMPARE(dialoge_.aufrufe[1].text, erwarteter_erfolg(datei));
  }

  // One save through the core; checks that it ends with the given file.
  void speichern_ergibt(const QString& datei) {
    dialoge_.aufrufe.clear();
    const Speicherergebnis e = bildschirm_speichern(dialoge_, aufnahme());
    QCOMPARE(e.art, Speicherergebnis::gespeichert);
    QCOMPARE(e.datei, datei);
    nur_frage_und_erfolg(datei);
    QVERIFY(QFile::exists(datei));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

 private slots:
  void init() {
    alter_ordner_ = QDir::currentPath();
    ordner_ = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner_->isValid());
    QVERIFY(QDir::setCurrent(ordner_->path()));
    dialoge_ = FalscheDialoge();
    aufnahmen_ = 0;
  }

  void cleanup() {
    QVERIFY(QDir::setCurrent(alter_ordner_));
    if (QFileInfo::exists(ordner_->path())) {
      QFile::setPermissions(ordner_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    }
    ordner_.reset();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }

  // --- texts and names ------------------------------------------------------

  void texte() {
    QCOMPARE(bdruck_frage_text(), erwartete_frage());
    QVERIFY(bdruck_frage_text().endsWith(QStringLiteral(" \n\n")));
    QCOMPARE(bdruck_alle_belegt_text(), erwartete_alle_belegt());
    QCOMPARE(bdruck_erfolg_text(QStringLiteral("MUSTROLAN07.BMP")),
             erwarteter_erfolg(QStringLiteral("MUSTROLAN07.BMP")));
    QCOMPARE(bdruck_erfolg_text(QStringLiteral("MUSTROLAN07.BMP")),
             QStringLiteral("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit MUSTROLAN\n\n"
                            "als Datei  >>MUSTROLAN07.BMP<<  abgespeichert."));
    QCOMPARE(bdruck_fehler_text(QStringLiteral("MUSTROLAN03.BMP"), QStringLiteral("Grund")),
             QStringLiteral("Die Datei MUSTROLAN03.BMP konnte nicht geschrieben werden:\nGrund"));
    // No CR survives: line breaks are "\n".
    QVERIFY(!bdruck_frage_text().contains(QLatin1Char('\r')));
    QVERIFY(!bdruck_alle_belegt_text().contains(QLatin1Char('\r')));
  }

  void dateinamen() {
    QCOMPARE(bdruck_dateiname(1), QStringLiteral("MUSTROLAN01.BMP"));
    QCOMPARE(bdruck_dateiname(7), QStringLiteral("MUSTROLAN07.BMP"));
    QCOMPARE(bdruck_dateiname(10), QStringLiteral("MUSTROLAN10.BMP"));
    QCOMPARE(bdruck_dateiname(42), QStringLiteral("MUSTROLAN42.BMP"));
    QCOMPARE(bdruck_dateiname(99), QStringLiteral("MUSTROLAN99.BMP"));
  }

  // --- through the entry point, as the button calls it -----------------------

  void erste_speicherungen_ueber_den_einstieg() {
    QWidget fenster;
    gruen_zeigen(fenster, QSize(40, 30));
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));

    // Qt 6.4's offscreen platform gives a whole-screen picture: its screen,
    // black, with the program's windows on it.
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QSize groesse = schirm->geometry().size();
    const QPoint ort = fenster.mapToGlobal(QPoint(0, 0));
    const int bits = bdruck_bits_des_bildschirms();
    QVERIFY(bits == 24 || bits == 32);

    for (int n = 1; n <= 2; ++n) {
      dialoge_.aufrufe.clear();
      bildschirm_speichern(fenster, dialoge_);
      nur_frage_und_erfolg(name(n));
      QVERIFY(!dialoge_.aufrufe[0].sanduhr);  // no hourglass during the question
      QVERIFY(!dialoge_.aufrufe[1].sanduhr);  // the cursor is back before the result
      QCOMPARE(QApplication::overrideCursor(), nullptr);

      const QByteArray d = lesen(name(n));
      QCOMPARE(d.left(2), QByteArray("BM"));
      QCOMPARE(qint64(d.size()), bmp_dateigroesse(groesse.width(), groesse.height(), bits));
      QCOMPARE(int(u16(d, 28)), bits);
      QImage gelesen;
      QVERIFY(gelesen.loadFromData(d, "BMP"));
      QCOMPARE(gelesen.size(), groesse);
      for (const QPoint& q : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29), QPoint(20, 15)})
        QCOMPARE(QColor(gelesen.pixel(ort + q)), QColor(12, 200, 34));
      QCOMPARE(QColor(gelesen.pixel(ort + QPoint(40, 30))), QColor(Qt::black));
    }
    QCOMPARE(ordnerstand().size(), std::size_t(2));
  }

  // A note shown over the window is not in the picture: the screen under it
  // is saved, as it looks without the note.
  void notiz_nicht_im_bild() {
    QWidget fenster;
    gruen_zeigen(fenster, QSize(300, 120));
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    notiz_zeigen(fenster, QStringLiteral("Eine Notiz"));
    QVERIFY(QTest::qWaitForWindowExposed(notiz(fenster)));
    const QRect ort = notiz(fenster)->geometry();
    QVERIFY(fenster.geometry().contains(ort));
    const QImage mit_notiz = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QVERIFY(mit_notiz.pixel(ort.center() - QPoint(0, ort.height() / 2 - 2)) != qRgb(12, 200, 34));

    bildschirm_speichern(fenster, dialoge_);
    nur_frage_und_erfolg(name(1));
    QImage gelesen;
    QVERIFY(gelesen.loadFromData(lesen(name(1)), "BMP"));
    for (int y = ort.top(); y <= ort.bottom(); ++y)
      for (int x = ort.left(); x <= ort.right(); ++x)
        QVERIFY(QColor(gelesen.pixel(x, y)) == QColor(12, 200, 34));
  }

  // --- the search -------------------------------------------------------------

  void luecken_werden_gefuellt() {
    for (int n : {1, 2, 4}) anlegen(name(n), "alt " + QByteArray::number(n));
    const auto vorher = ordnerstand();
    speichern_ergibt(name(3));
    speichern_ergibt(name(5));
    auto nachher = ordnerstand();
    for (int n : {1, 2, 4}) QVERIFY(nachher.at(name(n)) == vorher.at(name(n)));
    QCOMPARE(nachher.size(), std::size_t(5));
  }

  void zweistellige_nummern() {
    for (int n = 1; n <= 9; ++n) anlegen(name(n), "x");
    speichern_ergibt(QStringLiteral("MUSTROLAN10.BMP"));
    for (int n = 11; n <= 98; ++n) anlegen(name(n), "x");
    speichern_ergibt(QStringLiteral("MUSTROLAN99.BMP"));
    // Saved files are real BMP files of the picture.
    QImage gelesen;
    QVERIFY(gelesen.load(QStringLiteral("MUSTROLAN99.BMP"), "BMP"));
    QCOMPARE(gelesen.convertToFormat(QImage::Format_RGB32), testbild(5, 3));
  }

  void alle_belegt() {
    for (int n = 1; n <= 99; ++n) anlegen(name(n), "Bild " + QByteArray::number(n));
    const auto vorher = ordnerstand();
    const Speicherergebnis e = bildschirm_speichern(dialoge_, aufnahme());
    QCOMPARE(e.art, Speicherergebnis::alle_belegt);
    QCOMPARE(int(dialoge_.aufrufe.size()), 2);
    QCOMPARE(dialoge_.aufrufe[1].art, Aufruf::warnung);
    QCOMPARE(dialoge_.aufrufe[1].text, erwartete_alle_belegt());
    QVERIFY(!dialoge_.aufrufe[1].sanduhr);
    QCOMPARE(aufnahmen_, 0);  // no picture is taken for nothing
    QVERIFY(ordnerstand() == vorher);
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    // Deleting one makes its number the next.
    QVERIFY(QFile::remove(name(42)));
    speichern_ergibt(name(42));
  }

  void nein_laesst_alles_unberuehrt() {
    anlegen(name(2), "zwei");
    const auto vorher = ordnerstand();
    dialoge_.antwort = false;
    const Speicherergebnis e = bildschirm_speichern(dialoge_, aufnahme());
    QCOMPARE(e.art, Speicherergebnis::abgebrochen);
    QCOMPARE(int(dialoge_.aufrufe.size()), 1);
    QCOMPARE(dialoge_.aufrufe[0].text, erwartete_frage());
    QCOMPARE(aufnahmen_, 0);
    QVERIFY(ordnerstand() == vorher);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // Names taken by things that cannot be opened for reading, or are no plain
  // files, are kept and skipped; the Part's "open for reading" test would
  // have counted most of them free and replaced them.
  void unlesbares_und_sonderfaelle_bleiben() {
    QTemporaryDir draussen;
    const QString ziel = draussen.filePath(QStringLiteral("ziel.txt"));
    {
      QFile f(ziel);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("Ziel des Links");
    }
    QVERIFY(QFile::link(QStringLiteral("/nirgends/gibt/es/das"), name(1)));  // dangling link
    QVERIFY(QDir().mkdir(name(2)));                                          // a folder
    anlegen(name(3), "geheim");                                               // no permissions at all
    QVERIFY(QFile::setPermissions(name(3), QFileDevice::Permissions()));
    QVERIFY(QFile::link(ziel, name(4)));                                     // a link to a file
    anlegen(name(6), "sechs");
    // The folder must be writable for the ordinary user, the file of the
    // link's target readable.
    QVERIFY(chmod(".", 0777) == 0);
    QVERIFY(chmod(QFile::encodeName(draussen.path()).constData(), 0755) == 0);

    const auto vorher = ordnerstand();
    const auto ziel_vorher = ordnerstand(draussen.path());
    Speicherergebnis e;
    {
      AlsNormalerBenutzer benutzer;
      QVERIFY2(benutzer.gewechselt(), qPrintable(benutzer.fehler()));
      // What the Part relied on: none of 01, 02 (a folder opens, but is no
      // file), 03 can be read as a file.
      QFile drei(name(3));
      QVERIFY(!drei.open(QIODevice::ReadOnly));
      QFile eins(name(1));
      QVERIFY(!eins.open(QIODevice::ReadOnly));
      e = bildschirm_speichern(dialoge_, aufnahme());
    }
    QCOMPARE(e.art, Speicherergebnis::gespeichert);
    QCOMPARE(e.datei, name(5));
    nur_frage_und_erfolg(name(5));
    auto nachher = ordnerstand();
    for (int n : {1, 2, 3, 4, 6}) QVERIFY2(nachher.at(name(n)) == vorher.at(name(n)), qPrintable(name(n)));
    QVERIFY(ordnerstand(draussen.path()) == ziel_vorher);
    QCOMPARE(lesen(ziel), QByteArray("Ziel des Links"));
    QVERIFY(QFileInfo(name(2)).isDir());
    QVERIFY(QDir(name(2)).isEmpty());
    QCOMPARE(nachher.size(), std::size_t(6));
  }

  // --- failures ----------------------------------------------------------------

  void ordner_schreibgeschuetzt() {
    QVERIFY(chmod(".", 0555) == 0);
    Speicherergebnis e;
    {
      AlsNormalerBenutzer benutzer;
      QVERIFY2(benutzer.gewechselt(), qPrintable(benutzer.fehler()));
      e = bildschirm_speichern(dialoge_, aufnahme());
    }
    QCOMPARE(e.art, Speicherergebnis::fehlgeschlagen);
    QCOMPARE(int(dialoge_.aufrufe.size()), 2);  // the warning once, not 99 times
    QCOMPARE(dialoge_.anzahl(Aufruf::warnung), 1);
    QCOMPARE(dialoge_.anzahl(Aufruf::meldung), 0);
    QCOMPARE(dialoge_.aufrufe[1].text, erwarteter_fehler(name(1), QStringLiteral("Keine Berechtigung")));
    QVERIFY(!dialoge_.aufrufe[1].sanduhr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(ordnerstand().empty());
  }

  void ordner_entfernt() {
    QVERIFY(ordner_->remove());  // the working folder is gone
    QVERIFY(!QFileInfo::exists(ordner_->path()));
    const Speicherergebnis e = bildschirm_speichern(dialoge_, aufnahme());
    QCOMPARE(e.art, Speicherergebnis::fehlgeschlagen);
    QCOMPARE(int(dialoge_.aufrufe.size()), 2);
    QCOMPARE(dialoge_.aufrufe[1].art, Aufruf::warnung);
    QCOMPARE(dialoge_.aufrufe[1].text, erwarteter_fehler(name(1), QStringLiteral("Den Ordner oder die Datei gibt es nicht")));
    QCOMPARE(aufnahmen_, 1);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // A writer that fails midway: the partial file goes, the warning names the
  // file and the reason, cursor and picture are given back.
  void schreibfehler_mittendrin() {
    anlegen(name(1), "eins");
    QImage quelle = testbild(8, 8);
    Bildschirmaufnahme a = aufnahme();
    a.bildschirm = [&quelle] { return quelle; };  // shares the pixels
    bool sanduhr_beim_schreiben = false, teil_auf_platte = false, bild_gehalten = false;
    a.schreiben = [&](const QImage& bild, int bits, QIODevice& ziel, QString* fehler) {
      bild_gehalten = !quelle.isDetached();
      sanduhr_beim_schreiben = QApplication::overrideCursor() &&
                               QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      VollesGeraet begrenzt(100);
      bmp_schreiben(bild, bits, begrenzt, nullptr);
      ziel.write(begrenzt.daten);  // the part that made it
      teil_auf_platte = !begrenzt.daten.isEmpty() &&
                        QFileInfo(name(2)).size() == begrenzt.daten.size();
      *fehler = QStringLiteral("Auf dem Datenträger ist kein Platz mehr");
      return false;
    };
    const Speicherergebnis e = bildschirm_speichern(dialoge_, a);
    QVERIFY(sanduhr_beim_schreiben);
    QVERIFY(teil_auf_platte);
    QCOMPARE(e.art, Speicherergebnis::fehlgeschlagen);
    QCOMPARE(e.datei, name(2));
    QCOMPARE(int(dialoge_.aufrufe.size()), 2);
    QCOMPARE(dialoge_.aufrufe[1].art, Aufruf::warnung);
    QCOMPARE(dialoge_.aufrufe[1].text,
             erwarteter_fehler(name(2), QStringLiteral("Auf dem Datenträger ist kein Platz mehr")));
    QVERIFY(!dialoge_.aufrufe[1].sanduhr);
    QVERIFY(!QFileInfo::exists(name(2)));
    QCOMPARE(lesen(name(1)), QByteArray("eins"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(bild_gehalten);        // while writing, the operation held the picture …
    QVERIFY(quelle.isDetached());  // … and now holds no copy of it any more  // the operation holds no copy of the picture any more
  }

  // A real write failure of the system midway: the file size limit is
  // lowered below the file's size, so the writes fail with EFBIG.
  void schreibfehler_des_systems() {
    rlimit alt{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &alt) == 0);
    const auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit neu = alt;
    neu.rlim_cur = 1000;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &neu) == 0);
    const Speicherergebnis e = bildschirm_speichern(dialoge_, aufnahme(testbild(100, 100)));
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alter_handler);

    QCOMPARE(e.art, Speicherergebnis::fehlgeschlagen);
    QCOMPARE(dialoge_.anzahl(Aufruf::warnung), 1);
    QCOMPARE(dialoge_.anzahl(Aufruf::meldung), 0);
    QCOMPARE(dialoge_.aufrufe[1].text, erwarteter_fehler(name(1), QStringLiteral("Die Datei wird größer, als das System erlaubt")));
    QVERIFY(ordnerstand().empty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // Another program creates the chosen name between search and write: its
  // file stays, the next number is taken.
  void wettlauf_um_den_namen() {
    Bildschirmaufnahme a = aufnahme();
    a.bildschirm = [] {
      anlegen(name(1), "fremd");
      return testbild(5, 3);
    };
    const Speicherergebnis e = bildschirm_speichern(dialoge_, a);
    QCOMPARE(e.datei, name(2));
    nur_frage_und_erfolg(name(2));
    QCOMPARE(lesen(name(1)), QByteArray("fremd"));
  }

  void wettlauf_um_den_letzten_namen() {
    for (int n = 1; n <= 98; ++n) anlegen(name(n), "x");
    Bildschirmaufnahme a = aufnahme();
    a.bildschirm = [] {
      anlegen(name(99), "fremd");
      return testbild(5, 3);
    };
    const auto vorher_ohne_99 = ordnerstand();
    const Speicherergebnis e = bildschirm_speichern(dialoge_, a);
    QCOMPARE(e.art, Speicherergebnis::alle_belegt);
    QCOMPARE(int(dialoge_.aufrufe.size()), 2);
    QCOMPARE(dialoge_.aufrufe[1].text, erwartete_alle_belegt());
    QCOMPARE(lesen(name(99)), QByteArray("fremd"));
    auto nachher = ordnerstand();
    nachher.erase(name(99));
    QVERIFY(nachher == vorher_ohne_99);
  }

  // After the search and the save no file of the folder is held open.
  void keine_datei_bleibt_offen() {
    for (int n : {1, 2, 3}) anlegen(name(n), "x");
    speichern_ergibt(name(4));
    const QString ordner = QDir::current().canonicalPath();
    for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
      QVERIFY2(!fd.symLinkTarget().startsWith(ordner), qPrintable(fd.symLinkTarget()));
    QVERIFY(QFile::remove(name(2)));  // "can be deleted at once by the user"
  }

  // --- the picture --------------------------------------------------------------

  void bildschirm_oder_fenster() {
    // The screen's picture when there is one …
    Bildschirmaufnahme a = aufnahme(testbild(6, 4));
    int fenster_aufrufe = 0;
    a.fenster = [&] {
      ++fenster_aufrufe;
      return testbild(3, 3);
    };
    bildschirm_speichern(dialoge_, a);
    QCOMPARE(fenster_aufrufe, 0);
    QCOMPARE(QImage(name(1), "BMP").size(), QSize(6, 4));
    // … else the window's.
    a.bildschirm = [] { return QImage(); };
    bildschirm_speichern(dialoge_, a);
    QCOMPARE(fenster_aufrufe, 1);
    QCOMPARE(QImage(name(2), "BMP").size(), QSize(3, 3));
    // Neither: a warning, no file.
    a.fenster = [] { return QImage(); };
    dialoge_.aufrufe.clear();
    const Speicherergebnis e = bildschirm_speichern(dialoge_, a);
    QCOMPARE(e.art, Speicherergebnis::fehlgeschlagen);
    QCOMPARE(dialoge_.aufrufe.back().art, Aufruf::warnung);
    QCOMPARE(dialoge_.aufrufe.back().text,
             QStringLiteral("Die Bildschirm- Anzeige konnte nicht aufgenommen werden."));
    QVERIFY(!QFileInfo::exists(name(3)));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void tiefe_des_bildschirms() {
    const int tiefe = QGuiApplication::primaryScreen()->depth();
    QCOMPARE(bdruck_bits_des_bildschirms(), tiefe == 32 ? 32 : 24);
    Bildschirmaufnahme a = aufnahme(testbild(3, 2));
    a.bits = 32;
    bildschirm_speichern(dialoge_, a);
    const QByteArray d = lesen(name(1));
    QCOMPARE(int(u16(d, 28)), 32);
    QCOMPARE(d.size(), 54 + 3 * 2 * 4);
  }

  // --- the BMP writer ----------------------------------------------------------

  void bmp_groessen() {
    QCOMPARE(bmp_dateigroesse(1280, 1024, 32), qint64(5242934));
    QCOMPARE(bmp_dateigroesse(1280, 1024, 24), qint64(54 + 1280 * 1024 * 3));
    QCOMPARE(bmp_zeilenlaenge(1, 24), qint64(4));
    QCOMPARE(bmp_zeilenlaenge(2, 24), qint64(8));
    QCOMPARE(bmp_zeilenlaenge(3, 24), qint64(12));
    QCOMPARE(bmp_zeilenlaenge(4, 24), qint64(12));
    QCOMPARE(bmp_zeilenlaenge(5, 24), qint64(16));
    QCOMPARE(bmp_zeilenlaenge(3, 32), qint64(12));
    QCOMPARE(bmp_dateigroesse(0, 5, 24), qint64(-1));
    QCOMPARE(bmp_dateigroesse(5, 5, 16), qint64(-1));
    QCOMPARE(bmp_dateigroesse(40000, 40000, 32), qint64(-1));  // beyond the header's 32 bits
  }

  void bmp_kopf_data() {
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("zeile");
    QTest::newRow("24 Bit, 3 × 2") << 24 << 3 << 2 << 12;  // 9 bytes + 3 padding
    QTest::newRow("24 Bit, 1 × 3") << 24 << 1 << 3 << 4;   // 3 + 1
    QTest::newRow("24 Bit, 2 × 2") << 24 << 2 << 2 << 8;   // 6 + 2
    QTest::newRow("24 Bit, 4 × 1") << 24 << 4 << 1 << 12;  // no padding
    QTest::newRow("32 Bit, 3 × 2") << 32 << 3 << 2 << 12;
    QTest::newRow("32 Bit, 5 × 3") << 32 << 5 << 3 << 20;
  }

  void bmp_kopf() {
    QFETCH(int, bits);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, zeile);
    const QImage bild = testbild(breite, hoehe);
    QBuffer puffer;
    QVERIFY(puffer.open(QIODevice::WriteOnly));
    QString fehler;
    QVERIFY(bmp_schreiben(bild, bits, puffer, &fehler));
    const QByteArray d = puffer.data();
    const int groesse = 54 + zeile * hoehe;
    QCOMPARE(d.size(), groesse);
    QCOMPARE(qint64(groesse), bmp_dateigroesse(breite, hoehe, bits));
    // BITMAPFILEHEADER
    QCOMPARE(d.left(2), QByteArray("BM"));
    QCOMPARE(u32(d, 2), quint32(groesse));  // bfSize
    QCOMPARE(u16(d, 6), quint16(0));        // bfReserved1
    QCOMPARE(u16(d, 8), quint16(0));        // bfReserved2
    QCOMPARE(u32(d, 10), quint32(54));      // bfOffBits
    // BITMAPINFOHEADER
    QCOMPARE(u32(d, 14), quint32(40));                        // biSize
    QCOMPARE(qint32(u32(d, 18)), breite);                     // biWidth
    QCOMPARE(qint32(u32(d, 22)), hoehe);                      // biHeight > 0: bottom-up
    QCOMPARE(u16(d, 26), quint16(1));                         // biPlanes
    QCOMPARE(u16(d, 28), quint16(bits));                      // biBitCount
    QCOMPARE(u32(d, 30), quint32(0));                         // biCompression BI_RGB
    QCOMPARE(u32(d, 34), quint32(zeile * hoehe));             // biSizeImage
    QCOMPARE(u32(d, 38), quint32(3780));                      // biXPelsPerMeter (96 dpi)
    QCOMPARE(u32(d, 42), quint32(3780));                      // biYPelsPerMeter
    QCOMPARE(u32(d, 46), quint32(0));                         // biClrUsed
    QCOMPARE(u32(d, 50), quint32(0));                         // biClrImportant
    // Pixels: the first row in the file is the bottom row of the picture.
    const int schritt = bits / 8;
    for (int y = 0; y < hoehe; ++y) {
      const int anfang = 54 + (hoehe - 1 - y) * zeile;
      for (int x = 0; x < breite; ++x) {
        const QRgb c = bild.pixel(x, y);
        const int o = anfang + x * schritt;
        QCOMPARE(quint8(d[o]), quint8(qBlue(c)));
        QCOMPARE(quint8(d[o + 1]), quint8(qGreen(c)));
        QCOMPARE(quint8(d[o + 2]), quint8(qRed(c)));
        if (bits == 32) QCOMPARE(quint8(d[o + 3]), quint8(0));
      }
      for (int o = anfang + breite * schritt; o < anfang + zeile; ++o) QCOMPARE(quint8(d[o]), quint8(0));
    }
    // Qt reads it back as the same picture.
    QImage gelesen;
    QVERIFY(gelesen.loadFromData(d, "BMP"));
    QCOMPARE(gelesen.convertToFormat(QImage::Format_RGB32), bild);
  }

  // Pictures with alpha or few colours are written by their visible colour.
  void bmp_andere_formate() {
    QImage argb(2, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(1, 2, 3, 255));
    argb.setPixel(1, 0, qRgba(200, 100, 50, 255));
    QBuffer puffer;
    QVERIFY(puffer.open(QIODevice::WriteOnly));
    QVERIFY(bmp_schreiben(argb, 24, puffer));
    const QByteArray d = puffer.data();
    QCOMPARE(d.mid(54, 8), QByteArray("\x03\x02\x01\x32\x64\xc8\x00\x00", 8));
  }

  void bmp_schreibfehler() {
    VollesGeraet geraet(54 + 12);  // headers and one row of three
    QString fehler;
    QVERIFY(!bmp_schreiben(testbild(3, 2), 24, geraet, &fehler));
    QCOMPARE(fehler, QStringLiteral("Kein Platz mehr auf dem Gerät"));
    QCOMPARE(geraet.daten.size(), 54 + 12);
    VollesGeraet voll(10);
    QVERIFY(!bmp_schreiben(testbild(3, 2), 24, voll, &fehler));
    QCOMPARE(fehler, QStringLiteral("Kein Platz mehr auf dem Gerät"));
    // Unsupported depth and empty pictures are refused before anything is written.
    VollesGeraet frei(1000);
    QVERIFY(!bmp_schreiben(testbild(3, 2), 16, frei, &fehler));
    QVERIFY(!bmp_schreiben(QImage(), 24, frei, &fehler));
    QVERIFY(frei.daten.isEmpty());
  }
};

QTEST_MAIN(TestBildschirmSpeichern)
#include "tst_bildschirm_speichern.moc"
