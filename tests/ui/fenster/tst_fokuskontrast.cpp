// The controls' contrast measured on the window's pixels, with WCAG 2.1's
// formula written out: relative luminance L = 0.2126 R + 0.7152 G + 0.0722 B
// of the linearised channels (c/255 <= 0.04045: c/255/12.92, else
// ((c/255 + 0.055)/1.055)^2.4), contrast (L_light + 0.05) / (L_dark + 0.05).
// A focus ring, a border, a thumb or a mark needs 3:1 against what lies next
// to it, a text 4.5:1. The window is grabbed with the focus on a control and
// without; the ring is where the two differ, its two outermost pixels on each
// of the four sides; the panel is the pixel two to the left of the control. A
// ring of two lines (a light one outside a dark one) passes where the two
// lines stand out from each other by 3:1 and one of them from the panel by
// 3:1: then one line always shows against the panel, whatever its colour.
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest>
#include <cmath>
#include <memory>

#include "tests/ui/fenster_oeffnen.h"
#include "tests/ui/plattformhinweise.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/fenster/stil.h"

namespace {

double linear(int c) {
  const double s = c / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}
double leuchtdichte(QRgb p) { return 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p)); }
double kontrast(QRgb a, QRgb b) {
  const double la = leuchtdichte(a), lb = leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
QString farbname(QRgb p) { return QColor(p).name(); }

enum class Schema { weiss, schwarz, kontrast_hell, kontrast_dunkel };

}  // namespace

class TstFokuskontrast : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{3};
  std::unique_ptr<Hauptfenster> f;

  QWidget* steuer(const QString& name) const {
    const Bedienfeld& b = f->bedienfeld();
    if (name == QLatin1String("RG_ein")) return b.RG_ein_eintrag(0);
    if (name == QLatin1String("B_phi")) return b.B_phi();
    if (name == QLatin1String("SB_fein")) return b.SB_fein();
    if (name == QLatin1String("CB_tmax")) return b.CB_tmax();
    if (name == QLatin1String("Memo1")) return b.Memo1();
    if (name == QLatin1String("SB_fsperr")) return b.SB_fsperr();
    if (name == QLatin1String("B_hintergrund")) return b.B_hintergrund();
    return b.Bende();
  }

  void schema_setzen(Schema s) {
    if (s == Schema::schwarz || s == Schema::kontrast_dunkel) f->invertieren_click();
    if (s == Schema::kontrast_hell || s == Schema::kontrast_dunkel)
      QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  }

  QImage fensterbild() {
    QApplication::processEvents();
    return f->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

 private slots:
  void initTestCase() {
    QApplication::setStyle(new Programmstil);  // as the program sets it up
    plattformhinweise_ueberhoeren();
  }
  void init() { QVERIFY(fenster_oeffnen(f, z, zufall)); }
  void cleanup() { f.reset(); }

  // One row per control and scheme; the panel colour it lies on, as designed
  // (the input panel's purple, the filter panel's green, the time range's
  // white, the window's grey) or, in high contrast, the variant's background.
  void focusRingStandsOutFromThePanel_data() {
    QTest::addColumn<int>("schema");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QColor>("panel");
    // The radio buttons lie on the group box, which Fusion shades a little
    // darker than the panel.
    const QColor lila(199, 91, 255), gruppe(197, 90, 252), gruen(0, 196, 0), weiss(Qt::white), schwarz(Qt::black);
    const struct {
      const char* element;
      QColor panel;
    } entwurf[] = {{"RG_ein", gruppe},   {"B_phi", lila},       {"SB_fein", lila}, {"CB_tmax", weiss},
                   {"SB_fsperr", gruen}, {"Memo1", QColor()}, {"Bende", QColor()}};
    for (const auto& [schema, name] : {std::pair{Schema::weiss, "designed white"}, {Schema::schwarz, "designed black"},
                                       {Schema::kontrast_hell, "high contrast light"},
                                       {Schema::kontrast_dunkel, "high contrast dark"}})
      for (const auto& e : entwurf) {
        QColor panel = e.panel;
        if (schema == Schema::kontrast_hell) panel = weiss;
        if (schema == Schema::kontrast_dunkel) panel = schwarz;
        QTest::addRow("%s, %s", name, e.element) << int(schema) << QString::fromLatin1(e.element) << panel;
      }
  }
  void focusRingStandsOutFromThePanel() {
    QFETCH(int, schema);
    QFETCH(QString, element);
    QFETCH(QColor, panel);
    schema_setzen(Schema(schema));
    QWidget* ziel = steuer(element);
    QWidget* anderes = ziel == f->bedienfeld().Bende() ? f->bedienfeld().B_phi() : f->bedienfeld().Bende();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    anderes->setFocus(Qt::TabFocusReason);
    const QImage ohne = fensterbild();
    ziel->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), ziel);
    const QImage mit = fensterbild();

    const QRect r(ziel->mapTo(f.get(), QPoint(0, 0)), ziel->size());
    const QRgb grund = ohne.pixel(r.left() - 2, r.center().y());
    if (panel.isValid())
      QVERIFY2(grund == panel.rgb(), qPrintable(farbname(grund)));  // the panel the row names
    const QPoint mitte = r.center();
    const struct {
      const char* seite;
      QPoint start, schritt;
      int schritte;
    } seiten[] = {{"left", {r.left(), mitte.y()}, {1, 0}, r.width() / 2},
                  {"right", {r.right(), mitte.y()}, {-1, 0}, r.width() / 2},
                  {"top", {mitte.x(), r.top()}, {0, 1}, r.height() / 2},
                  {"bottom", {mitte.x(), r.bottom()}, {0, -1}, r.height() / 2}};
    for (const auto& s : seiten) {
      QPoint p = s.start;
      int i = 0;
      while (i < s.schritte && mit.pixel(p) == ohne.pixel(p)) p += s.schritt, ++i;
      QVERIFY2(i < s.schritte, qPrintable(QStringLiteral("no focus mark from the %1").arg(QLatin1String(s.seite))));
      const QPoint q = p + s.schritt;
      const QRgb aussen = mit.pixel(p), innen = mit.pixel(q) != ohne.pixel(q) ? mit.pixel(q) : aussen;
      const double k = std::max(kontrast(aussen, grund), kontrast(innen, grund));
      const QString was = QStringLiteral("%1: ring %2 and %3 on %4: %5 : 1, to each other %6 : 1")
                              .arg(QLatin1String(s.seite), farbname(aussen), farbname(innen), farbname(grund))
                              .arg(k, 0, 'f', 2)
                              .arg(kontrast(aussen, innen), 0, 'f', 2);
      QVERIFY2(k >= 3, qPrintable(was));
      QVERIFY2(aussen == innen || kontrast(aussen, innen) >= 3, qPrintable(was));
    }
  }

  // In high contrast every control meets AA without the focus: a scroll
  // bar's thumb and arrows against its trough and its border against the
  // panel, a button's border against the panel and its text against its face.
  void highContrastControlsMeetAA_data() {
    QTest::addColumn<int>("schema");
    QTest::addRow("light") << int(Schema::kontrast_hell);
    QTest::addRow("dark") << int(Schema::kontrast_dunkel);
  }
  void highContrastControlsMeetAA() {
    QFETCH(int, schema);
    schema_setzen(Schema(schema));
    f->bedienfeld().Memo1()->setFocus(Qt::TabFocusReason);
    const QImage bild = fensterbild();
    const auto punkt = [&](QWidget* w, QPoint p) { return bild.pixel(w->mapTo(f.get(), p)); };
    const auto mindestens = [](double soll, QRgb a, QRgb b, const char* was) {
      const double k = kontrast(a, b);
      QVERIFY2(k >= soll, qPrintable(QStringLiteral("%1: %2 on %3: %4 : 1")
                                         .arg(QLatin1String(was), farbname(a), farbname(b))
                                         .arg(k, 0, 'f', 2)));
    };
    for (QScrollBar* s : {f->bedienfeld().SB_fein(), f->bedienfeld().SB_fsperr()}) {
      QStyleOptionSlider o;
      o.initFrom(s);
      o.orientation = s->orientation();
      o.minimum = s->minimum();
      o.maximum = s->maximum();
      o.sliderPosition = o.sliderValue = s->value();
      o.pageStep = s->pageStep();
      o.singleStep = s->singleStep();
      const QRect daumen = s->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, s);
      const QRect links = s->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSubLine, s);
      const QRect spur = s->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarGroove, s);
      // The trough: its middle row's most common colour outside the thumb.
      QHash<QRgb, int> zahl;
      for (int x = spur.left() + 2; x < spur.right() - 2; ++x)
        if (x < daumen.left() - 2 || x > daumen.right() + 2) ++zahl[punkt(s, {x, spur.center().y()})];
      QVERIFY(!zahl.isEmpty());
      QRgb trog = zahl.begin().key();
      for (auto it = zahl.begin(); it != zahl.end(); ++it)
        if (it.value() > zahl[trog]) trog = it.key();
      mindestens(3, punkt(s, daumen.center()), trog, "thumb");
      mindestens(3, punkt(s, links.center()), trog, "arrow");
      mindestens(3, punkt(s, {s->width() / 2, 0}), punkt(s, {-2, s->height() / 2}), "scroll bar's border");
    }
    for (QWidget* k : {static_cast<QWidget*>(f->bedienfeld().B_phi()), static_cast<QWidget*>(f->bedienfeld().Bende()),
                       static_cast<QWidget*>(f->bedienfeld().CB_tmax())}) {
      const QRgb panel = punkt(k, {-2, k->height() / 2});
      mindestens(3, punkt(k, {k->width() / 2, 0}), panel, "border");
      // The face, and the pixel of the text that differs most from it.
      const QRgb flaeche = punkt(k, {3, k->height() / 2});
      QRgb text = flaeche;
      for (int y = 2; y < k->height() - 2; ++y)
        for (int x = 4; x < k->width() - 4; ++x)
          if (kontrast(punkt(k, {x, y}), flaeche) > kontrast(text, flaeche)) text = punkt(k, {x, y});
      mindestens(4.5, text, flaeche, "text");
    }
  }
};

QTEST_MAIN(TstFokuskontrast)
#include "tst_fokuskontrast.moc"
