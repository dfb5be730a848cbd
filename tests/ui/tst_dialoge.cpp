// The message dialogs as the user sees them: every line of the text whole
// and in place, and the platform's buttons in German.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <QtTest>
#include <functional>

#include "ui/anwendung.h"
#include "ui/bilder/bildschirm_speichern.h"
#include "ui/dialoge.h"

namespace {

// The bands of pixel rows that hold ink, in a picture of text on a plain
// background: one band per line of text that the label shows.
int tintenbaender(const QImage& bild) {
  const QRgb grund = bild.pixel(0, 0);
  int baender = 0;
  bool in_band = false;
  for (int y = 0; y < bild.height(); ++y) {
    bool tinte = false;
    for (int x = 0; x < bild.width() && !tinte; ++x) tinte = bild.pixel(x, y) != grund;
    if (tinte && !in_band) ++baender;
    in_band = tinte;
  }
  return baender;
}

struct Gesehen {
  int zeilen = -1;
  int breite = 0;
  int breiteste_zeile = 0;
  QStringList knoepfe;
  QString gesprochen;  // the text as a screen reader reads it
};

}  // namespace

class TstDialoge : public QObject {
  Q_OBJECT

  // Opens the dialog through call, looks at it and closes it with its last
  // button (No or OK).
  static Gesehen ansehen(const QString& text, const std::function<void(QtDialoge&)>& aufruf) {
    Gesehen g;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      if (label) {
        g.zeilen = tintenbaender(label->grab().toImage());
        g.breite = label->width();
        g.gesprochen = label->accessibleName();
        for (const QString& zeile : text.split(QLatin1Char('\n')))
          g.breiteste_zeile = std::max(g.breiteste_zeile, label->fontMetrics().horizontalAdvance(zeile));
      }
      for (QAbstractButton* k : box->buttons()) g.knoepfe << k->text();
      g.knoepfe.sort();
      box->buttons().constLast()->click();
      if (box->isVisible()) box->done(QMessageBox::No);
    });
    QtDialoge dialoge(nullptr);
    aufruf(dialoge);
    return g;
  }

 private slots:
  void initTestCase() { anwendung_einrichten(*qApp); }

  // Each line stays one line: the dialog is as wide as the longest line and
  // shows exactly the lines that have text.
  void textKeepsItsLineBreaks_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QStringList>("knoepfe");
    QTest::addColumn<QString>("gesprochen");
    QTest::newRow("question") << "frage" << bdruck_frage_text() << 3 << QStringList{"&Ja", "&Nein"}
                              << "Möchten Sie die aktuelle Bildschirm-Anzeige wirklich als Bitmap-Datei "
                                 "abspeichern? (Dateigröße ca. 5 MB)";
    QTest::newRow("result") << "meldung" << bdruck_erfolg_text(QStringLiteral("MUSTROLAN01.BMP")) << 2
                            << QStringList{"OK"}
                            << "Die aktuelle Bildschirm-Anzeige wurde im Verzeichnis mit Mustrolan als Datei "
                               "„MUSTROLAN01.BMP“ abgespeichert.";
    QTest::newRow("all taken") << "warnung" << bdruck_alle_belegt_text() << 4 << QStringList{"OK"}
                               << "Keine freie Nummner für Bitmap-Datei vorhanden. Alle Nummern von 01 mit 99 "
                                  "sind bereits belegt. Die Bildschirm-Anzeige kann nicht gespeichert werden. "
                                  "Abhilfe: Löschen Sie eine nicht mehr benötigte Datei.";
  }
  void textKeepsItsLineBreaks() {
    QFETCH(QString, art);
    QFETCH(QString, text);
    QFETCH(int, zeilen);
    QFETCH(QStringList, knoepfe);
    QFETCH(QString, gesprochen);
    const Gesehen g = ansehen(text, [&](QtDialoge& d) {
      if (art == QLatin1String("frage")) QVERIFY(!d.frage(text));  // the last button is No
      else if (art == QLatin1String("meldung")) d.meldung(text);
      else d.warnung(text);
    });
    QCOMPARE(g.zeilen, zeilen);
    QVERIFY2(g.breite >= g.breiteste_zeile, qPrintable(QStringLiteral("%1 < %2").arg(g.breite).arg(g.breiteste_zeile)));
    QCOMPARE(g.knoepfe, knoepfe);
    // The screen's spelling stays; a screen reader gets words.
    QCOMPARE(g.gesprochen, gesprochen);
  }

  // Leading and doubled blanks, trailing line breaks and characters that mean
  // something in markup reach the screen as they are.
  void blanksAndMarkupCharactersStay() {
    const QString text = QStringLiteral("  a  <b>&amp;</b>\n\n");
    QString gezeigt;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QTextDocument doc;
      doc.setHtml(label->text());
      gezeigt = doc.toPlainText();
      box->buttons().constLast()->click();
    });
    QtDialoge(nullptr).meldung(text);
    QCOMPARE(gezeigt, text);
  }
};

QTEST_MAIN(TstDialoge)
#include "tst_dialoge.moc"
