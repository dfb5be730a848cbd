// The window at other sizes: zoom keys, full screen, and one picture for the
// window, the command line and a screen with a scale factor.
#include <QApplication>
#include <QFontInfo>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "ui/fenster/stil.h"
#include <memory>

#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "tests/ui/fenster_oeffnen.h"
#include "tests/ui/grosser_schirm.h"
#include "ui/fenster/notiz.h"
#include "ui/bilder/bild_speichern_unter.h"
#include "ui/dialoge.h"
#include "ui/fenster/hilfe.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/fenster/zoom.h"
#include "ui/zugang/meldungen.h"
#include "ui/zugang/zugang.h"
#include "display/diagramme/gebiete.h"

Q_DECLARE_METATYPE(std::vector<Real>)

namespace {

// The picture of the window as `mustrolan --bild` writes it, with more arguments
// and environment variables.
QImage bild_der_kommandozeile(const QStringList& argumente, const QStringList& umgebung = {}) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("bild.png"));
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const QString& u : umgebung) env.insert(u.section(QLatin1Char('='), 0, 0), u.section(QLatin1Char('='), 1));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(MUSTROLAN_BIN), QStringList{QStringLiteral("--bild"), datei} + argumente);
  if (!p.waitForFinished(180000) || p.exitCode() != 0) {
    qWarning("%s", p.readAllStandardError().constData());
    return {};
  }
  return QImage(datei).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle around the pixels of one colour.
QRect flaeche_von(const QImage& b, QRgb farbe) {
  QRect r;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) == farbe) r |= QRect(x, y, 1, 1);
  return r;
}

// The smallest rectangle around the pixels that pass a test.
template <typename Test>
QRect flaeche_von_wenn(const QImage& b, Test passt) {
  QRect r;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (passt(b.pixel(x, y))) r |= QRect(x, y, 1, 1);
  return r;
}

// The smallest rectangle around the dark pixels (text, marks) inside a
// designed rectangle of a picture at factor k.
QRect tinte(const QImage& b, QRect entwurf, Real k) {
  const auto x = [k](int v) { return static_cast<int>(v * k); };
  QRect r;
  for (int y = x(entwurf.top()); y < x(entwurf.bottom() + 1); ++y)
    for (int i = x(entwurf.left()); i < x(entwurf.right() + 1); ++i)
      if (qGray(b.pixel(i, y)) < 80) r |= QRect(i, y, 1, 1);
  return r;
}

// The plots' part of a picture at factor k: left of the control column at 780.
QImage diagramme(const QImage& b, Real k) {
  return b.copy(0, 0, static_cast<int>(780 * k), b.height());
}

}  // namespace

class TstZoom : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{42};
  std::unique_ptr<Hauptfenster> f;

  void taste(int t, Qt::KeyboardModifiers m = Qt::ControlModifier) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : f.get();
    QTest::keyClick(ziel, Qt::Key(t), m);
  }

 private slots:
  void init() {
    QVERIFY(fenster_oeffnen(f, z, zufall));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
  }
  void cleanup() { f.reset(); }

  // Which steps fit: the client area at the factor (1016 × 706 times it,
  // rounded up) plus the frame within the free screen area; 1 always.
  void passendeStufen_data() {
    QTest::addColumn<QSize>("frei");
    QTest::addColumn<QMargins>("rahmen");
    QTest::addColumn<std::vector<Real>>("stufen");
    const QMargins ohne, fenster(1, 29, 1, 1);
    QTest::newRow("1920x1040 mit Rahmen") << QSize(1920, 1040) << fenster << std::vector<Real>{1, 1.25L};
    QTest::newRow("2560x1600") << QSize(2560, 1600) << ohne << std::vector<Real>{1, 1.25L, 1.5L, 1.75L, 2};
    QTest::newRow("3840x2160") << QSize(3840, 2160) << ohne
                               << std::vector<Real>{1, 1.25L, 1.5L, 1.75L, 2, 2.5L, 3};
    QTest::newRow("zu klein für 1") << QSize(1280, 720) << fenster << std::vector<Real>{1};
    QTest::newRow("1.25 genau passend") << QSize(1270, 883) << ohne << std::vector<Real>{1, 1.25L};
    QTest::newRow("eine Zeile zu wenig") << QSize(1270, 882) << ohne << std::vector<Real>{1};
    QTest::newRow("Rahmen zählt mit") << QSize(1272, 913) << fenster << std::vector<Real>{1, 1.25L};
    QTest::newRow("Rahmen eine Spalte zu breit") << QSize(1271, 913) << fenster << std::vector<Real>{1};
  }
  void passendeStufen() {
    QFETCH(QSize, frei);
    QFETCH(QMargins, rahmen);
    QFETCH(std::vector<Real>, stufen);
    QCOMPARE(passende_zoomstufen(frei, rahmen), stufen);
  }

  // At every step each label keeps its designed rectangle times the factor
  // and its whole text fits inside: the scalable face, wider than the
  // designed one, must not run into the control beside it (Label15 into
  // CB_tmax, Label2 past the panel's edge).
  void beschriftungenPassen() {
    struct Entwurf {
      QLabel* l;
      int rechts;  // designed right edge in the panel (left + width)
    };
    const Entwurf labels[] = {{f->bedienfeld().Label1(), 12 + 210}, {f->bedienfeld().Label2(), 8 + 215},  {f->bedienfeld().Label12(), 8 + 70},
                              {f->bedienfeld().Label15(), 88 + 62}, {f->bedienfeld().Label11(), 16 + 212}, {f->bedienfeld().Label14(), 16 + 204},
                              {f->bedienfeld().Label3(), 16 + 202}, {f->bedienfeld().Label13(), 40 + 130}};
    for (Real k : {1.25L, 1.5L, 1.75L, 2.0L}) {
      taste(Qt::Key_Plus);
      QCOMPARE(f->faktor(), k);
      for (const Entwurf& e : labels) {
        const QString was = QStringLiteral("%1 bei %2").arg(e.l->text()).arg(static_cast<double>(k));
        QString text = e.l->text();  // its ink: the text without trailing blanks
        while (text.endsWith(QLatin1Char(' '))) text.chop(1);
        const int tinte = QFontMetrics(e.l->font()).horizontalAdvance(text);
        QVERIFY2(tinte <= e.l->width(), qPrintable(was + QStringLiteral(": %1 > %2").arg(tinte).arg(e.l->width())));
        QVERIFY2(e.l->geometry().right() + 1 <= static_cast<int>(std::ceil(e.rechts * k)), qPrintable(was));
      }
    }
  }

  // Ctrl+Plus steps up as far as the 2560 × 1600 screen allows (2), Ctrl+Minus
  // down, Ctrl+0 back to 1, from wherever the focus is; the window keeps its
  // fixed size at each step and at 1 shows the factor-1 picture exactly.
  void zoomTasten() {
    const Real stufen[] = {1.25L, 1.5L, 1.75L, 2, 2};
    const QString text = f->bedienfeld().Memo1()->toPlainText();
    f->bedienfeld().Memo1()->setFocus();
    for (Real s : stufen) {
      QVERIFY(!notiz(*f) || !notiz(*f)->isVisible());
      taste(Qt::Key_Plus);
      QCOMPARE(f->faktor(), s);
      QCOMPARE(f->size(), QSize(static_cast<int>(std::ceil(1016 * s)), static_cast<int>(std::ceil(706 * s))));
      QCOMPARE(f->minimumSize(), f->maximumSize());
      QCOMPARE(f->bild().size(), f->size());
    }
    QCOMPARE(f->bedienfeld().Bende()->geometry(), QRect(1580, 1360, 428, 50));  // (790, 680, 214, 25) times 2
    // The last Ctrl+Plus could not grow: a note says so, and goes by itself.
    QVERIFY(notiz(*f) && notiz(*f)->isVisible());
    QCOMPARE(notiz(*f)->text(), QStringLiteral("Größer passt das Fenster nicht auf diesen Bildschirm."));
    QTRY_VERIFY_WITH_TIMEOUT(!notiz(*f)->isVisible(), NOTIZ_DAUER_MAX_MS + 2000);
    QCOMPARE(f->bedienfeld().Memo1()->toPlainText(), text);  // the keys went to the window, not the text box
    taste(Qt::Key_Minus);
    QCOMPARE(f->faktor(), 1.75L);
    taste(Qt::Key_0);
    QCOMPARE(f->faktor(), 1.0L);
    QCOMPARE(f->size(), QSize(1016, 706));
    QCOMPARE(f->bedienfeld().Bende()->geometry(), QRect(790, 680, 214, 25));
    Zustand frisch = z;
    Rasterflaeche fl;
    fl.schriftfarbe = f->flaeche().schriftfarbe;
    zeichnen(frisch, fl);
    QCOMPARE(f->bild(), qbild(fl.bild()));
    QCOMPARE(f->client_bild().copy(0, 0, 780, 706), qbild(fl.bild()).copy(0, 0, 780, 706));
  }

  // The window at a zoom step shows the picture that --skala writes.
  void fensterGleichKommandozeile_data() {
    QTest::addColumn<int>("schritte");
    QTest::addColumn<QString>("skala");
    QTest::newRow("1.5") << 2 << QStringLiteral("1.5");
    QTest::newRow("2") << 4 << QStringLiteral("2");
  }
  void fensterGleichKommandozeile() {
    QFETCH(int, schritte);
    QFETCH(QString, skala);
    for (int i = 0; i < schritte; ++i) taste(Qt::Key_Plus);
    QCOMPARE(f->faktor(), static_cast<Real>(skala.toDouble()));
    const QImage fenster = f->client_bild();
    const QImage kommandozeile = bild_der_kommandozeile({QStringLiteral("--skala"), skala});
    QCOMPARE(kommandozeile.size(), fenster.size());
    QCOMPARE(diagramme(fenster, f->faktor()), diagramme(kommandozeile, f->faktor()));
    QCOMPARE(diagramme(f->bild(), f->faktor()), diagramme(kommandozeile, f->faktor()));
  }

  // On a screen with scale factor F the window at factor 1 shows the plot
  // pixels of --skala F, the controls in the same places.
  void bildschirmSkalierung_data() {
    QTest::addColumn<QString>("skala");
    // How far a text's ink may end from where --skala ends it: at a whole
    // factor a pixel of smoothing; at a fractional one the scalable face
    // rounds a little differently in the window's own pixels, a pixel more
    // at its bottom; at 1.25 --skala draws a strike, which a scaling painter
    // cannot draw (the scalable face instead). A label narrowed to fit may
    // differ by 1 % of its width more: the narrowing goes in whole percent.
    QTest::addColumn<int>("spiel");
    QTest::addColumn<int>("hoehe_spiel");
    QTest::newRow("1.25") << QStringLiteral("1.25") << 3 << 3;
    QTest::newRow("1.5") << QStringLiteral("1.5") << 1 << 2;
    QTest::newRow("1.75") << QStringLiteral("1.75") << 1 << 2;
    QTest::newRow("2") << QStringLiteral("2") << 1 << 1;
  }
  void bildschirmSkalierung() {
    QFETCH(QString, skala);
    const QStringList einstellungen{QStringLiteral("--signal"), QStringLiteral("rechteck"),
                                    QStringLiteral("--f-ein"), QStringLiteral("45"), QStringLiteral("--schwarz")};
    const QImage schirm = bild_der_kommandozeile(einstellungen, {QStringLiteral("QT_SCALE_FACTOR=") + skala});
    const QImage kommandozeile = bild_der_kommandozeile(einstellungen + QStringList{QStringLiteral("--skala"), skala});
    const Real k = static_cast<Real>(skala.toDouble());
    QFETCH(int, spiel);
    QFETCH(int, hoehe_spiel);
    QCOMPARE(schirm.size(), kommandozeile.size());
    // The controls' texts in the face of the screen's pixels: in the same
    // places as --skala draws them, their letters not spread apart.
    const struct {
      const char* name;
      QRect entwurf;  // designed rectangle in the client area (of a button: inside its frame)
      bool schmal;    // narrowed to fit its rectangle
    } texte[] = {{"Label1", {792, 10, 210, 16}, false},  {"RG_ein 2", {796, 57, 200, 20}, false},
                 {"B_phi", {791, 117, 211, 19}, false},  {"Label2", {788, 144, 215, 16}, true},
                 {"Label12", {788, 208, 70, 16}, false}, {"Label13", {820, 549, 130, 16}, true},
                 {"Bende", {793, 683, 208, 19}, false}};
    for (const auto& t : texte) {
      const QRect a = tinte(schirm, t.entwurf, k), b = tinte(kommandozeile, t.entwurf, k);
      const QString was = QStringLiteral("%1: %2,%3 %4x%5 gegen %6,%7 %8x%9")
                              .arg(QLatin1String(t.name))
                              .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                              .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
      QVERIFY2(!b.isEmpty(), qPrintable(was));
      const int breite_spiel = spiel + (t.schmal ? b.width() / 100 : 0);
      QVERIFY2(std::abs(a.left() - b.left()) <= breite_spiel && std::abs(a.right() - b.right()) <= breite_spiel,
               qPrintable(was));
      QVERIFY2(std::abs(a.top() - b.top()) <= hoehe_spiel && std::abs(a.bottom() - b.bottom()) <= hoehe_spiel,
               qPrintable(was));
    }
    QCOMPARE(diagramme(schirm, k), diagramme(kommandozeile, k));
    // The coloured controls: input panel, text box, filter panel.
    for (QRgb farbe : {qRgb(199, 91, 255), qRgb(0, 135, 255), qRgb(0, 196, 0)}) {
      const QRect a = flaeche_von(schirm, farbe), b = flaeche_von(kommandozeile, farbe);
      QVERIFY(!a.isEmpty());
      for (int d : {a.left() - b.left(), a.top() - b.top(), a.right() - b.right(), a.bottom() - b.bottom()})
        QVERIFY2(std::abs(d) <= 2, qPrintable(QStringLiteral("%1: %2,%3 %4x%5 gegen %6,%7 %8x%9")
                                                  .arg(farbe, 0, 16)
                                                  .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                                                  .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
    }
  }

  // The marks scale with the zoom as the texts do: at factor 2 the scroll
  // bars' and the drop-down's arrows and the radio circles are twice as
  // large as at factor 1, within a pixel of smoothing; the focus frames and
  // the tooltips' frames exactly twice as wide.
  void markenWachsen_data() {
    QTest::addColumn<QString>("marke");
    QTest::addColumn<int>("spiel");  // pixels a smoothed mark may differ by; none for a line's width
    QTest::newRow("Pfeil des Rollbalkens") << QStringLiteral("rollbalken") << 1;
    QTest::newRow("Pfeil der Auswahlliste") << QStringLiteral("auswahl") << 1;
    QTest::newRow("Kreis des Optionsfelds") << QStringLiteral("kreis") << 1;
    QTest::newRow("Fokusrahmen des Optionsfelds") << QStringLiteral("fokus") << 0;
    QTest::newRow("Rahmen der Kurzinfo") << QStringLiteral("kurzinfo") << 0;
    QTest::newRow("Fokusrahmen des Rollbalkens") << QStringLiteral("fokus rollbalken") << 0;
    QTest::newRow("Fokusrahmen der Schaltfläche") << QStringLiteral("fokus knopf") << 0;
  }
  void markenWachsen() {
    QFETCH(QString, marke);
    QFETCH(int, spiel);
    const auto messen = [&] {
      if (marke == QLatin1String("rollbalken")) {
        // The left arrow: the dark pixels in the bar's left square.
        const QImage b = f->bedienfeld().SB_fein()->grab().toImage();
        return flaeche_von_wenn(b.copy(0, 0, b.height(), b.height()), [](QRgb p) { return qGray(p) < 100; })
            .size();
      }
      if (marke == QLatin1String("auswahl")) {
        // The arrow: the grey pixels right of the text, on the light button.
        const QImage b = f->bedienfeld().CB_tmax()->grab().toImage();
        const int x = b.width() * 2 / 3;
        return flaeche_von_wenn(b.copy(x, 0, b.width() - x, b.height()), [](QRgb p) { return qGray(p) < 150; })
            .size();
      }
      if (marke.startsWith(QLatin1String("fokus "))) {
        // The focus ring, a white line outside a navy (0, 0, 128) one: its
        // rows down the middle column from the top.
        const bool knopf = marke.endsWith(QLatin1String("knopf"));
        QWidget* w = knopf ? static_cast<QWidget*>(f->bedienfeld().Bende()) : static_cast<QWidget*>(f->bedienfeld().SB_fein());
        const QImage b = w->grab().toImage();
        const auto linie = [](QRgb p) { return p == qRgb(0, 0, 128) || p == qRgb(255, 255, 255); };
        int dicke = 0;
        while (dicke < b.height() / 2 && linie(b.pixel(b.width() / 2, dicke))) ++dicke;
        return QSize(dicke, dicke);
      }
      if (marke == QLatin1String("kurzinfo")) {
        // Bende's tooltip: its frame's rows in the text colour down its middle.
        QToolTip::showText(f->bedienfeld().Bende()->mapToGlobal(QPoint(5, 5)), f->bedienfeld().Bende()->toolTip(), f->bedienfeld().Bende());
        QWidget* tip = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->windowType() == Qt::ToolTip && w->isVisible()) tip = w;
        if (!tip) return QSize();
        const QImage b = tip->grab().toImage();
        const QRgb rahmen = tip->palette().color(QPalette::ToolTipText).rgb();
        int dicke = 0;
        while (dicke < b.height() && b.pixel(b.width() / 2, dicke) == rahmen) ++dicke;
        QToolTip::hideText();
        return QSize(dicke, dicke);
      }
      // Of the second radio button, on the group's colour (at its right edge).
      const QImage b = f->bedienfeld().RG_ein_eintrag(1)->grab().toImage();
      const QRgb panel = b.pixel(b.width() - 1, b.height() / 2);
      if (marke == QLatin1String("kreis")) {
        // The circle: what is not the panel left of the text.
        const int breite = f->bedienfeld().RG_ein_eintrag(1)->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
        return flaeche_von_wenn(b.copy(0, 0, breite + 2, b.height()), [panel](QRgb p) { return p != panel; })
            .size();
      }
      // The focus frame around the text: its top edge's thickness, the rows
      // from the top that stand out against the row three below (its fill or
      // the group), fewest over the columns across the text, so that no
      // letter adds to it.
      const auto anders = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 25;
      };
      int dicke = b.height();
      for (int x = b.width() / 4; x < b.width() * 3 / 4; ++x) {
        int y = 0;
        while (y < b.height() && b.pixel(x, y) == panel) ++y;
        int d = 0;
        while (y + 3 < b.height() && anders(b.pixel(x, y), b.pixel(x, y + 3))) ++y, ++d;
        dicke = std::min(dicke, d);
      }
      return QSize(dicke, dicke);
    };
    if (marke == QLatin1String("fokus")) {
      f->bedienfeld().RG_ein_eintrag(0)->setFocus(Qt::TabFocusReason);
      QTest::keyClick(f->bedienfeld().RG_ein_eintrag(0), Qt::Key_Down);  // by keyboard: the frame shows
      QTRY_VERIFY(f->bedienfeld().RG_ein_eintrag(1)->hasFocus());
    }
    if (marke.startsWith(QLatin1String("fokus "))) {
      // By keyboard: Tab from the button before it.
      QWidget* ziel = marke.endsWith(QLatin1String("knopf")) ? static_cast<QWidget*>(f->bedienfeld().Bende())
                                                              : static_cast<QWidget*>(f->bedienfeld().SB_fein());
      f->bedienfeld().Bdruck()->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(f->bedienfeld().Bdruck(), Qt::Key_Tab, marke.endsWith(QLatin1String("knopf")) ? Qt::ShiftModifier : Qt::NoModifier);
      if (!marke.endsWith(QLatin1String("knopf"))) ziel->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(ziel->hasFocus());
    }
    const QSize eins = messen();
    QVERIFY2(!eins.isEmpty(), qPrintable(marke));
    for (int i = 0; i < 4; ++i) taste(Qt::Key_Plus);
    QCOMPARE(f->faktor(), 2.0L);
    const QSize zwei = messen();
    const QString was = QStringLiteral("%1: %2x%3 bei 1, %4x%5 bei 2")
                            .arg(marke).arg(eins.width()).arg(eins.height()).arg(zwei.width()).arg(zwei.height());
    QVERIFY2(std::abs(zwei.width() - 2 * eins.width()) <= spiel &&
                 std::abs(zwei.height() - 2 * eins.height()) <= spiel,
             qPrintable(was));
  }

  // Every other window of the program follows the zoom: at factor 2 (and in
  // full screen) its text is in the controls' face and size, at least twice
  // its size at factor 1, and it draws with the controls' style (frames,
  // arrows, marks); at factor 1 it keeps the application's font and style.
  // The help window is twice its designed size.
  void familieWaechst_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<bool>("vollbild");
    for (const char* fenster : {"kurzinfo", "ablesung", "hilfe", "meldung", "speichern"}) {
      QTest::newRow(fenster) << QString::fromLatin1(fenster) << false;
      QTest::newRow((QByteArray(fenster) + " im Vollbild").constData()) << QString::fromLatin1(fenster) << true;
    }
  }
  void familieWaechst() {
    QFETCH(QString, fenster);
    QFETCH(bool, vollbild);
    struct Gesehen {
      int pixel = 0;  // the text's pixel size
      QString familie;
      const QStyle* stil = nullptr;
      QSize groesse;
      QSize symbol;  // a message box's icon
      int rollbalken = 0;  // the help's scroll bar: its width
    };
    // Opens the window, notes what it shows and closes it again.
    const auto ansehen = [&] {
      Gesehen g;
      const auto notieren = [&g](QWidget* w) {
        if (!w) return;
        const QFontInfo i(w->font());
        g = {i.pixelSize(), i.family(), w->style(), w->size(), {}, 0};
        for (const QScrollBar* b : w->findChildren<QScrollBar*>())
          if (b->isVisible() && b->orientation() == Qt::Vertical) g.rollbalken = b->width();
        if (const auto* l = w->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
          g.symbol = l->pixmap().deviceIndependentSize().toSize();
      };
      const auto kurzinfo = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->windowType() == Qt::ToolTip && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
      };
      if (fenster == QLatin1String("kurzinfo")) {
        QToolTip::showText(f->bedienfeld().Bende()->mapToGlobal(QPoint(5, 5)), f->bedienfeld().Bende()->toolTip(), f->bedienfeld().Bende());
        notieren(kurzinfo());
      } else if (fenster == QLatin1String("ablesung")) {
        // A readout over the first plot's curve, where a tooltip event asks for it.
        const QPoint p = f->bildrechteck().topLeft() + QPoint(static_cast<int>(100 * f->faktor()),
                                                               static_cast<int>(60 * f->faktor()));
        QHelpEvent e(QEvent::ToolTip, p, f->mapToGlobal(p));
        QApplication::sendEvent(f.get(), &e);
        notieren(kurzinfo());
      } else if (fenster == QLatin1String("hilfe")) {
        f->hilfe_zeigen();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(f->hilfefenster())); }();
        QCoreApplication::processEvents();  // laid out as the user sees it
        notieren(f->hilfefenster());
        f->hilfefenster()->close();
      } else {
        QTimer::singleShot(0, [&] {
          QWidget* modal = QApplication::activeModalWidget();
          notieren(modal);
          if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        });
        if (fenster == QLatin1String("meldung")) QtDialoge(f.get()).meldung(QStringLiteral("Eine Meldung."));
        else speicherort_erfragen(*f);
      }
      QToolTip::hideText();
      f->activateWindow();  // the keys go to the main window again
      [&] { QVERIFY(QTest::qWaitForWindowActive(f.get())); }();
      return g;
    };
    const Gesehen eins = ansehen();
    QVERIFY2(eins.pixel > 0, "kein Fenster gesehen");
    QCOMPARE(eins.stil, QApplication::style());
    if (vollbild) {
      taste(Qt::Key_F11, Qt::NoModifier);
      QTRY_VERIFY(f->isFullScreen());
    } else {
      for (int i = 0; i < 4; ++i) taste(Qt::Key_Plus);
    }
    QCOMPARE(f->faktor(), 2.0L);
    const Gesehen zwei = ansehen();
    const QFontInfo steuer(f->bedienfeld().Bende()->font());
    QCOMPARE(zwei.familie, steuer.family());
    QCOMPARE(zwei.pixel, steuer.pixelSize());
    QVERIFY2(zwei.pixel >= 2 * eins.pixel - 1, qPrintable(QStringLiteral("%1 bei 2, %2 bei 1").arg(zwei.pixel).arg(eins.pixel)));
    QCOMPARE(zwei.stil, f->bedienfeld().Bende()->style());
    QVERIFY(zwei.stil != QApplication::style());
    if (fenster == QLatin1String("hilfe")) {
      QCOMPARE(zwei.groesse, QSize(1240, 1360));
      QVERIFY(eins.rollbalken > 0);
      QCOMPARE(zwei.rollbalken, 2 * eins.rollbalken);
    }
    if (fenster == QLatin1String("meldung")) {
      QVERIFY(!eins.symbol.isEmpty());
      QCOMPARE(zwei.symbol, eins.symbol * 2);
    }
    // Back at 1 (full screen left first), everything as it was.
    if (vollbild) {
      taste(Qt::Key_F11, Qt::NoModifier);
      QTRY_VERIFY(!f->isFullScreen());
    }
    taste(Qt::Key_0);
    QCOMPARE(f->faktor(), 1.0L);
    const Gesehen wieder = ansehen();
    QCOMPARE(wieder.pixel, eins.pixel);
    QCOMPARE(wieder.familie, eins.familie);
    QCOMPARE(wieder.stil, QApplication::style());
    if (fenster == QLatin1String("hilfe")) QCOMPARE(wieder.groesse, QSize(620, 680));
    QCOMPARE(wieder.rollbalken, eins.rollbalken);
    QCOMPARE(wieder.symbol, eins.symbol);
  }

  // F11: full screen at the largest step that fits the whole screen, the
  // picture centred on the background colour; Ctrl+Plus cannot grow it and
  // says so; F11 again returns to the zoom before.
  void vollbild() {
    taste(Qt::Key_Plus);
    QCOMPARE(f->faktor(), 1.25L);
    QTest::mouseClick(f->bedienfeld().B_hintergrund(), Qt::LeftButton);  // black background
    taste(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(f->isFullScreen());
    const QSize schirm = f->screen()->geometry().size();
    QTRY_COMPARE(f->size(), schirm);
    QCOMPARE(f->faktor(), 2.0L);  // 2540 × 1765 at 2.5 would not fit 2560 × 1600
    const QPoint ecke((2560 - 2032) / 2, (1600 - 1412) / 2);
    QCOMPARE(f->bedienfeld().Bende()->pos(), ecke + QPoint(1580, 1360));
    QCOMPARE(f->designpunkt(ecke + QPoint(201, 101)), QPoint(100, 50));
    QCOMPARE(f->designpunkt(ecke + QPoint(200, 100)), QPoint(100, 50));
    QCOMPARE(f->designpunkt(ecke + QPoint(199, 99)), QPoint(99, 49));

    const QImage b = f->client_bild();
    QCOMPARE(b.size(), schirm);
    QCOMPARE(flaeche_von(b, qRgb(0, 0, 0)), QRect(QPoint(0, 0), schirm));
    for (const QPoint p : {QPoint(0, 0), QPoint(ecke.x() - 1, 800), QPoint(1280, ecke.y() - 1),
                           QPoint(2559, 1599), QPoint(ecke.x() + 2032, 800)})
      QCOMPARE(b.pixel(p), qRgb(0, 0, 0));
    QCOMPARE(b.copy(QRect(ecke, QSize(1560, 1412))), f->bild().copy(0, 0, 1560, 1412));

    taste(Qt::Key_Plus);  // no larger step: a note, and the picture stays
    QVERIFY(f->isFullScreen());
    QCOMPARE(f->faktor(), 2.0L);
    QVERIFY(notiz(*f) && notiz(*f)->isVisible());
    taste(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(!f->isFullScreen());
    QCOMPARE(f->faktor(), 1.25L);
    QCOMPARE(f->size(), QSize(1270, 883));
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QCOMPARE(f->bedienfeld().Bende()->pos(), QPoint(988, 850));  // (790, 680) times 1.25
    QCOMPARE(f->designpunkt(QPoint(125, 62)), QPoint(100, 49));
  }

  // In full screen Ctrl+Minus returns to the window at the next smaller step
  // that fits the screen as a window (below the full screen's 2 on this
  // screen: 1.75), Ctrl+0 at 1; whatever the zoom was before full screen.
  void vollbildZoomTasten_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<Real>("stufe");
    QTest::newRow("Strg+Minus") << int(Qt::Key_Minus) << 1.75L;
    QTest::newRow("Strg+0") << int(Qt::Key_0) << 1.0L;
  }
  void vollbildZoomTasten() {
    QFETCH(int, taste);
    QFETCH(Real, stufe);
    this->taste(Qt::Key_Plus);
    this->taste(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(f->isFullScreen());
    QTRY_COMPARE(f->size(), f->screen()->geometry().size());
    QCOMPARE(f->faktor(), 2.0L);
    this->taste(taste);
    QTRY_VERIFY(!f->isFullScreen());
    QCOMPARE(f->faktor(), stufe);
    QTRY_COMPARE(f->size(), client_groesse(stufe));
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QCOMPARE(f->bildrechteck(), QRect(QPoint(0, 0), client_groesse(stufe)));
    QCOMPARE(f->bedienfeld().Bende()->geometry(), skaliert(QRect(790, 680, 214, 25), stufe));
    // F11 from there returns to full screen and back to this step.
    this->taste(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(f->isFullScreen());
    this->taste(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(!f->isFullScreen());
    QCOMPARE(f->faktor(), stufe);
  }

  // The note writes in the window's font at its zoom, the face and size of
  // the controls' texts; at 2 it is twice as wide as at 1, its margin twice
  // as large. It is never part of the window's picture.
  // A note stays long enough to be read: a second, then 70 ms a character,
  // never less than 3 s nor more than 10 s.
  void notizBleibtZumLesen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ms");
    QTest::newRow("kurz") << QStringLiteral("Aus.") << 3000;
    QTest::newRow("Größer passt nicht")
        << QStringLiteral("Größer passt das Fenster nicht auf diesen Bildschirm.") << 1000 + 53 * 70;  // 53 characters
    QTest::newRow("lang") << QString(200, QLatin1Char('x')) << 10000;
  }
  void notizBleibtZumLesen() {
    QFETCH(QString, text);
    QFETCH(int, ms);
    notiz_zeigen(*f, text);
    const QTimer* uhr = notiz(*f)->findChild<QTimer*>();
    QVERIFY(uhr && uhr->isActive());
    QCOMPARE(uhr->interval(), ms);
    notiz_verbergen(*f);
  }

  void notizFolgtDemZoom() {
    const QString text = QStringLiteral("Größer passt das Fenster nicht auf diesen Bildschirm.");
    const QImage ohne = f->client_bild();
    notiz_zeigen(*f, text);
    QLabel* n = notiz(*f);
    const QSize bei_1 = n->size();
    const int rand_1 = n->margin();
    QCOMPARE(f->client_bild(), ohne);
    f->zoom_setzen(2);
    notiz_zeigen(*f, text);
    QCOMPARE(QFontInfo(n->font()).family(), QFontInfo(f->bedienfeld().Label1()->font()).family());
    QCOMPARE(QFontInfo(n->font()).pixelSize(), QFontInfo(f->bedienfeld().Label1()->font()).pixelSize());
    QVERIFY2(std::abs(n->width() - 2 * bei_1.width()) <= 0.05 * 2 * bei_1.width() && n->height() > 1.5 * bei_1.height(),
             qPrintable(QStringLiteral("%1x%2 bei 1, %3x%4 bei 2")
                            .arg(bei_1.width()).arg(bei_1.height()).arg(n->width()).arg(n->height())));
    QCOMPARE(n->margin(), 2 * rand_1);
    // Right of the plots, in the control column.
    QVERIFY(f->mapFromGlobal(n->pos()).x() >= 780 * 2);
  }

  // Notes hide no plot: at every size the note's rectangle meets none of the
  // six plots' rectangles (the designed ones, times the factor, where the
  // picture lies), and lies in the window; at 1 it lies over the explanation
  // box. Escape or a click takes it away; each is a notice as well.
  void notizVerdecktKeinDiagramm_data() {
    QTest::addColumn<double>("faktor");  // 0: full screen
    QTest::addColumn<QString>("text");
    const QString lang = QStringLiteral(
        "Grenzfrequenz zu hoch\nDie Grenzfrequenz liegt über f_s − f_ein: neben der Signallinie bei 20 kHz passiert "
        "auch die Spiegellinie bei 80 kHz den Tiefpass, und dem Ausgangssignal ist eine fremde Frequenz beigemischt.");
    const QString kurz = QStringLiteral("Größer passt das Fenster nicht auf diesen Bildschirm.");
    for (double k : {1.0, 1.25, 1.5, 2.0, 0.0})
      for (const QString& t : {lang, kurz})
        QTest::newRow(qPrintable(QStringLiteral("%1, %2 Zeichen").arg(k ? QString::number(k) : QStringLiteral("Vollbild")).arg(t.size())))
            << k << t;
  }
  void notizVerdecktKeinDiagramm() {
    QFETCH(double, faktor);
    QFETCH(QString, text);
    if (faktor) f->zoom_setzen(Real(faktor));
    else {
      taste(Qt::Key_F11, Qt::NoModifier);
      QTRY_VERIFY(f->isFullScreen());
      QTRY_COMPARE(f->size(), f->screen()->geometry().size());
    }
    notiz_zeigen(*f, text);
    QLabel* n = notiz(*f);
    QVERIFY(n && n->isVisible());
    const QRect ort(f->mapFromGlobal(n->pos()), n->size());
    const double k = double(f->faktor());
    const QPoint ecke = f->bildrechteck().topLeft();
    const auto fensterrechteck = [&](const Rechteck& r) {
      return QRect(QPoint(ecke.x() + int(std::floor(r.links * k)), ecke.y() + int(std::floor(r.oben * k))),
                   QPoint(ecke.x() + int(std::ceil(r.rechts * k)) - 1, ecke.y() + int(std::ceil(r.unten * k)) - 1));
    };
    for (const Rechteck& g : diagrammgebiete())
      QVERIFY2(!ort.intersects(fensterrechteck(g)),
               qPrintable(QStringLiteral("Notiz (%1, %2, %3 × %4) über einem Diagramm")
                              .arg(ort.x()).arg(ort.y()).arg(ort.width()).arg(ort.height())));
    QVERIFY2(f->rect().contains(ort), qPrintable(QStringLiteral("(%1, %2, %3 × %4) in %5 × %6")
                                                     .arg(ort.x()).arg(ort.y()).arg(ort.width()).arg(ort.height())
                                                     .arg(f->width()).arg(f->height())));
    const QRect memo(f->bedienfeld().Memo1()->mapTo(f.get(), QPoint(0, 0)), f->bedienfeld().Memo1()->size());
    if (faktor == 1) QVERIFY(ort.intersects(memo));
    // The text whole: its lines broken between words, none cut.
    QCOMPARE(n->text(), text);
    QVERIFY(n->height() >= n->heightForWidth(n->width()));
    // A notice too, in words for a voice.
    QTRY_VERIFY(f->zugang()->meldungen()->text().startsWith(text.section(QLatin1Char('\n'), 0, 0)));
    // Escape takes it away; so does a click, on the window or on the note.
    QTest::keyClick(f->bedienfeld().Bende(), Qt::Key_Escape);
    QVERIFY(!n->isVisible());
    notiz_zeigen(*f, text);
    QTest::mouseClick(f->bedienfeld().Memo1()->viewport(), Qt::LeftButton);
    QVERIFY(!n->isVisible());
    notiz_zeigen(*f, text);
    QTest::mouseClick(n, Qt::LeftButton);
    QVERIFY(!n->isVisible());
  }
};

int main(int argc, char** argv) {
  grosser_schirm(2560, 1600);
  QApplication app(argc, argv);
  QApplication::setStyle(new Programmstil);  // as the program sets it up: at factor 1 its marks, too
  TstZoom t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_zoom.moc"
