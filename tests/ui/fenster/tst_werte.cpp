// The window "Werte" (Ctrl+T) for the keyboard, a screen reader and a
// projector: a named dialog that Tab walks through, cells that carry their
// column's name, and every size following the zoom, on a 3840 × 2160 screen.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "tests/ui/fenster_oeffnen.h"
#include "tests/ui/grosser_schirm.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/fenster/vorlesung.h"
#include "ui/fenster/werte.h"

namespace {

// A triangular band to 80 kHz (the widest origins, "… Komponente 10 neben
// −f_s", and 40 lines a spectrum) at 120 T_s: 121 samples.
void band_einstellen(Hauptfenster& f) {
  QTest::mouseClick(f.bedienfeld().RG_ein_eintrag(2), Qt::LeftButton);
  while (f.bedienfeld().SB_fein()->value() != 16) QTest::keyClick(f.bedienfeld().SB_fein(), Qt::Key_Right);
  while (f.bedienfeld().CB_tmax()->currentIndex() + 1 < f.bedienfeld().CB_tmax()->count())
    QTest::keyClick(f.bedienfeld().CB_tmax(), Qt::Key_Down);
}

// The texts of a column, its header's among them.
QStringList spalte(const QTableView* t, int c) {
  QStringList s{t->model()->headerData(c, Qt::Horizontal).toString()};
  for (int r = 0; r < t->model()->rowCount(); ++r) s << t->model()->index(r, c).data().toString();
  return s;
}

}  // namespace

class TstWerte : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{5};
  std::unique_ptr<Hauptfenster> f;

  Wertefenster* oeffnen() {
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f.get())) return nullptr;
    QTest::keyClick(f->bedienfeld().Bende(), Qt::Key_T, Qt::ControlModifier);
    Wertefenster* w = f->vorlesung().wertefenster();
    if (!w) return nullptr;
    // The main window's activation by the test's key events may still be on
    // its way: the Werte window made active after it.
    QCoreApplication::processEvents();
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }) ? w : nullptr;
  }

  // What the screenshot must show, measured from the widgets: in each table
  // every row at least as tall as a line of the table's font (so rows never
  // overlap), every column at least as wide as its widest text in the font
  // that sets it (header or cell), and all of the lines' columns side by side
  // without scrolling; the window within the screen.
  void lesbar_und_vollstaendig(Wertefenster* w) {
    QCoreApplication::sendPostedEvents();  // the layout as the screen shows it
    // Labels and buttons as large as their texts.
    for (QWidget* k : w->findChildren<QWidget*>()) {
      QString text;
      if (auto* l = qobject_cast<QLabel*>(k)) text = l->text();
      else if (auto* b = qobject_cast<QPushButton*>(k)) text = b->text();
      else continue;
      const QFontMetrics m(k->font());
      QVERIFY2(k->height() >= m.height() && k->width() >= m.horizontalAdvance(text),
               qPrintable(QStringLiteral("»%1«: %2 × %3 for %4 × %5")
                              .arg(text).arg(k->width()).arg(k->height()).arg(m.horizontalAdvance(text)).arg(m.height())));
    }
    for (QTableView* t : {w->linien(), w->abtastwerte()}) {
      const QFontMetrics zelle(t->font()), kopf(t->horizontalHeader()->font());
      for (int r = 0; r < t->model()->rowCount(); ++r)
        QVERIFY2(t->rowHeight(r) >= zelle.height(),
                 qPrintable(QStringLiteral("row %1: %2 < %3").arg(r).arg(t->rowHeight(r)).arg(zelle.height())));
      for (int c = 0; c < t->model()->columnCount(); ++c) {
        const QStringList texte = spalte(t, c);
        int breit = kopf.horizontalAdvance(texte[0]);
        for (int i = 1; i < texte.size(); ++i) breit = std::max(breit, zelle.horizontalAdvance(texte[i]));
        QVERIFY2(t->columnWidth(c) >= breit, qPrintable(QStringLiteral("column %1 »%2«: %3 < %4")
                                                            .arg(c).arg(texte[0]).arg(t->columnWidth(c)).arg(breit)));
      }
    }
    QCOMPARE(w->linien()->horizontalScrollBar()->maximum(), 0);
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()) ||
            w->size().boundedTo(w->screen()->availableGeometry().size()) == w->size());
  }

  // The window as the screen shows it, for a look by eye.
  void aufnehmen(Wertefenster* w, const QString& name) {
    const QString datei = QDir::temp().filePath(QStringLiteral("mustrolan-werte-%1.png").arg(name));
    QVERIFY(w->grab().save(datei));
    qInfo("%s", qPrintable(datei));
  }

 private slots:
  void init() { QVERIFY(fenster_oeffnen(f, z, zufall)); }
  void cleanup() { f.reset(); }

  // A dialog named "Werte"; the setting line first, then Tab: the lines'
  // table, the samples' table, the three buttons, round again. The arrow
  // keys move within a table and keep the focus there.
  void tabDurchDasFenster() {
    Wertefenster* w = oeffnen();
    QVERIFY(w);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(a->role(), QAccessible::Dialog);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Werte"));
    auto* einstellung = qobject_cast<QLabel*>(QApplication::focusWidget());
    QVERIFY(einstellung);
    // The state at start-up: 5 kHz, f sperr 50.5 kHz, 40 T_s.
    QCOMPARE(einstellung->text(), QStringLiteral("eine Frequenz, f ein = 5 kHz, f sperr = 50.50 kHz, f s = 100 kHz, "
                                                 "41 Abtastwerte (k = 0 … 40)"));
    QCOMPARE(QAccessible::queryAccessibleInterface(einstellung)->text(QAccessible::Name), einstellung->text());

    QTest::keyClick(einstellung, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->linien());
    QCOMPARE(QAccessible::queryAccessibleInterface(w->linien())->text(QAccessible::Name),
             QStringLiteral("Spektrallinien (Eingangs-, PAM- und Ausgangsspektrum)"));
    w->linien()->setCurrentIndex(w->linien()->model()->index(0, 0));
    QTest::keyClick(w->linien(), Qt::Key_Down);
    QTest::keyClick(w->linien(), Qt::Key_Right);
    QCOMPARE(w->linien()->currentIndex(), w->linien()->model()->index(1, 1));
    QCOMPARE(QApplication::focusWidget(), w->linien());

    const QStringList knoepfe{"Kopieren", "Als CSV speichern …", "Schließen"};
    QTest::keyClick(w->linien(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->abtastwerte());
    for (const QString& k : knoepfe) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      auto* knopf = qobject_cast<QPushButton*>(QApplication::focusWidget());
      QVERIFY2(knopf && knopf->text() == k, qPrintable(k));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), einstellung);
    QTest::keyClick(einstellung, Qt::Key_Backtab);
    QCOMPARE(qobject_cast<QPushButton*>(QApplication::focusWidget())->text(), knoepfe.last());
    // Space on "Schließen" closes the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!w->isVisible());
  }

  // Each cell is read with its column's name: the table interface gives the
  // header cell of its column.
  void zellenMitSpaltenkopf() {
    Wertefenster* w = oeffnen();
    QVERIFY(w);
    const struct {
      QTableView* t;
      int zeile, spalte;
      const char* kopf;
    } faelle[] = {{w->linien(), 0, 0, "Tabelle"},       {w->linien(), 3, 1, "f in kHz"},
                  {w->linien(), 2, 5, "Herkunft"},      {w->linien(), 9, 6, "Tiefpass"},
                  {w->abtastwerte(), 0, 0, "k"},        {w->abtastwerte(), 5, 2, "u[k]"}};
    for (const auto& f : faelle) {
      QAccessibleInterface* t = QAccessible::queryAccessibleInterface(f.t);
      QVERIFY(t && t->tableInterface());
      QAccessibleInterface* zelle = t->tableInterface()->cellAt(f.zeile, f.spalte);
      QVERIFY(zelle && zelle->tableCellInterface());
      // Qt 6.4 makes the header cells anew for each call and registers them
      // nowhere: whoever asks owns them, and hands them to Qt to be deleted.
      const QList<QAccessibleInterface*> koepfe = zelle->tableCellInterface()->columnHeaderCells();
      const QString kopf = koepfe.size() == 1 ? koepfe[0]->text(QAccessible::Name) : QString();
      const auto anzahl = koepfe.size();
      for (QAccessibleInterface* k : koepfe)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(k));
      QCOMPARE(anzahl, 1);
      QCOMPARE(kopf, QString::fromUtf8(f.kopf));
      QCOMPARE(zelle->text(QAccessible::Name), f.t->model()->index(f.zeile, f.spalte).data().toString());
    }
  }

  // At zoom 3 and in full screen on 3840 × 2160 the window grows with the
  // font: 3 × 1000 by 3 × 640, rows and columns as large as their texts.
  void zoomUndVollbild_data() {
    QTest::addColumn<bool>("vollbild");
    QTest::newRow("Zoom 3") << false;
    QTest::newRow("Vollbild") << true;
  }
  void zoomUndVollbild() {
    QFETCH(bool, vollbild);
    band_einstellen(*f);
    Wertefenster* w = oeffnen();
    QVERIFY(w);
    const QFont normal = w->font();
    lesbar_und_vollstaendig(w);
    aufnehmen(w, QStringLiteral("zoom1"));
    if (vollbild) {
      f->vollbild_umschalten();  // F11
      QTRY_VERIFY(f->isFullScreen());
    } else {
      f->zoom_setzen(3);
    }
    QCOMPARE(f->faktor(), 3.0L);
    QTRY_COMPARE(QFontInfo(w->font()).pixelSize(), QFontInfo(f->font()).pixelSize());
    QTRY_COMPARE(w->size(), QSize(3000, 1920));
    lesbar_und_vollstaendig(w);
    // Rows three times as tall, give or take the rounding of the font.
    QVERIFY2(w->linien()->rowHeight(0) >= 3 * QFontMetrics(normal).height() - 3,
             qPrintable(QString::number(w->linien()->rowHeight(0))));
    aufnehmen(w, vollbild ? QStringLiteral("vollbild") : QStringLiteral("zoom3"));
    // Back at factor 1 it shrinks again.
    if (vollbild) f->vollbild_umschalten();
    else f->zoom_setzen(1);
    QTRY_COMPARE(w->size(), QSize(1000, 640));
    lesbar_und_vollstaendig(w);
  }
};

int main(int argc, char** argv) {
  grosser_schirm(3840, 2160);
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  TstWerte t;
  return QTest::qExec(&t, argc, argv);
}

#include "tst_werte.moc"
