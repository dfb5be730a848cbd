// The message dialogs as the user sees them: every line of the text whole
// and in place, and the platform's buttons in German.
#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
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
  QString gesprochen;  // the text as a screen reader reads it: the box's name
  QStringList weitere;  // every other text of the box and its parts a screen reader could read
};

// Every text of an accessible object and its descendants, the buttons' names aside.
void texte_sammeln(QAccessibleInterface* i, QStringList& texte, bool wurzel) {
  if (!i) return;
  if (i->role() == QAccessible::Button) return;
  for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
    if (!(wurzel && t == QAccessible::Name) && !i->text(t).isEmpty()) texte << i->text(t);
  if (QAccessibleTextInterface* text = i->textInterface(); text && text->characterCount() > 0)
    texte << text->text(0, text->characterCount());
  for (int n = 0; n < i->childCount(); ++n) texte_sammeln(i->child(n), texte, false);
}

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
        for (const QString& zeile : text.split(QLatin1Char('\n')))
          g.breiteste_zeile = std::max(g.breiteste_zeile, label->fontMetrics().horizontalAdvance(zeile));
      }
      QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(box);
      g.gesprochen = zugang->text(QAccessible::Name);
      texte_sammeln(zugang, g.weitere, true);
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
    QTest::addColumn<QString>("gesprochen_gegeben");  // the spoken text given with the dialog, if any
    // The capture's dialogs name the folder the file goes to: the working folder.
    const QString ordner = QDir::toNativeSeparators(QDir::currentPath());
    QTest::newRow("question") << "frage" << bdruck_frage_text() << 3 << QStringList{"&Ja", "&Nein"}
                              << "Möchten Sie die aktuelle Bildschirm-Anzeige wirklich als Bitmap-Datei im Ordner " +
                                     ordner + " abspeichern? Dateigröße ca. 5 MB."
                              << bdruck_frage_gesprochen();
    QTest::newRow("result") << "meldung" << bdruck_erfolg_text(QStringLiteral("MUSTROLAN01.BMP")) << 2
                            << QStringList{"OK"}
                            << "Die aktuelle Bildschirm-Anzeige wurde im Ordner " + ordner +
                                   " als Datei „MUSTROLAN01.BMP“ abgespeichert."
                            << bdruck_erfolg_gesprochen(QStringLiteral("MUSTROLAN01.BMP"));
    QTest::newRow("all taken") << "warnung" << bdruck_alle_belegt_text() << 4 << QStringList{"OK"}
                               << "Keine freie Nummer für eine Bitmap-Datei im Ordner " + ordner +
                                      ". Alle Nummern von 01 bis 99 sind bereits belegt. Die Bildschirm-Anzeige "
                                      "kann nicht gespeichert werden. Abhilfe: Löschen Sie eine nicht mehr "
                                      "benötigte Datei."
                               << bdruck_alle_belegt_gesprochen();
    // Without a spoken text of its own, the screen's is read as words.
    QTest::newRow("write failed") << "warnung" << bdruck_fehler_text(QStringLiteral("MUSTROLAN01.BMP"), QStringLiteral("Kein Platz"))
                                  << 2 << QStringList{"OK"}
                                  << "Die Datei MUSTROLAN01.BMP konnte nicht geschrieben werden: Kein Platz"
                                  << QString();
  }
  void textKeepsItsLineBreaks() {
    QFETCH(QString, art);
    QFETCH(QString, text);
    QFETCH(int, zeilen);
    QFETCH(QStringList, knoepfe);
    QFETCH(QString, gesprochen);
    QFETCH(QString, gesprochen_gegeben);
    const Gesehen g = ansehen(text, [&](QtDialoge& d) {
      if (art == QLatin1String("frage")) QVERIFY(!d.frage(text, gesprochen_gegeben));  // the last button is No
      else if (art == QLatin1String("meldung")) d.meldung(text, gesprochen_gegeben);
      else d.warnung(text, gesprochen_gegeben);
    });
    QCOMPARE(g.zeilen, zeilen);
    QVERIFY2(g.breite >= g.breiteste_zeile, qPrintable(QStringLiteral("%1 < %2").arg(g.breite).arg(g.breiteste_zeile)));
    QCOMPARE(g.knoepfe, knoepfe);
    // The screen's spelling stays; a screen reader gets words, once: no other
    // part of the box holds a text of its own.
    QCOMPARE(g.gesprochen, gesprochen);
    QCOMPARE(g.weitere, QStringList());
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
