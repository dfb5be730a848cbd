// A catalogue text as Qt shows it: UTF-8 both ways, so umlauts and guillemets
// in the text and in the values arrive whole, and values filled in one pass.
#include <QtTest>

#include "signal/texte/meldungen.h"
#include "ui/qtext.h"

class TstQtext : public QObject {
  Q_OBJECT

 private slots:
  void utf8_und_ein_durchgang_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("erwartet");
    // The text: "%1: »%2« ist schon das Ziel von %3".
    QTest::newRow("plain") << QStringLiteral("a.json")
                           << QStringLiteral("--bild: »a.json« ist schon das Ziel von --daten");
    QTest::newRow("umlauts") << QStringLiteral("Größe – µs.png")
                             << QStringLiteral("--bild: »Größe – µs.png« ist schon das Ziel von --daten");
    // A value that looks like a placeholder stays as typed.
    QTest::newRow("placeholder in a value")
        << QStringLiteral("%3%1.png") << QStringLiteral("--bild: »%3%1.png« ist schon das Ziel von --daten");
  }
  void utf8_und_ein_durchgang() {
    QFETCH(QString, ziel);
    QFETCH(QString, erwartet);
    QCOMPARE(qtext(MeldungsText::schon_ziel, QStringLiteral("--bild"), ziel, QStringLiteral("--daten")), erwartet);
  }

  void ohne_werte_unveraendert() {
    QCOMPARE(qtext(MeldungsText::bmp_zu_gross), QStringLiteral("Das Bild ist für eine BMP-Datei zu groß"));
  }
};

QTEST_GUILESS_MAIN(TstQtext)
#include "tst_qtext.moc"
