// For the lecture: the window opened at a setting from the command line, the
// teaching scenarios, the sweep, listening and the window "Werte", driven
// through the real window and compared with the controls set by hand.
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "tests/ui/plattformhinweise.h"
#include "display/flaeche/qbild.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/zeichnen.h"
#include "display/diagramme/gebiete.h"
#include "signal/berechnen.h"
#include "signal/daten_json.h"
#include "signal/einstellungen.h"
#include "signal/farbschema.h"
#include "signal/klang.h"
#include "signal/komponenten.h"
#include "signal/szenarien.h"
#include "tests/ui/rollbalken.h"
#include "ui/anwendung.h"
#include "ui/bilder/befehlszeile.h"
#include "ui/dialoge.h"
#include "ui/fenster/durchlauf.h"
#include "ui/fenster/klang_abspielen.h"
#include "ui/fenster/notiz.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/fenster/vorlesung.h"
#include "ui/fenster/werte.h"
#include "ui/kommandozeile/kommandozeile.h"

namespace {

// Plays into nothing and keeps what it was given.
class StilleWiedergabe : public Klangwiedergabe {
 public:
  explicit StilleWiedergabe(bool geraet = true) : geraet_(geraet) {}
  bool abspielen(const std::vector<std::int16_t>& p, int rate, QString& grund) override {
    ++aufrufe;
    if (!geraet_) {
      grund = QStringLiteral("kein Audioausgang gefunden");
      return false;
    }
    proben = p;
    abtastrate = rate;
    spielt = true;
    return true;
  }
  void anhalten() override { spielt = false; }
  bool laeuft() const override { return spielt; }

  std::vector<std::int16_t> proben;
  int abtastrate = 0, aufrufe = 0;
  bool spielt = false;

 private:
  bool geraet_;
};

class StilleDialoge : public Dialoge {
 public:
  bool frage(const QString&) override { return false; }
  void warnung(const QString& t) override { warnungen << t; }
  void meldung(const QString& t) override { warnungen << t; }
  QStringList warnungen;
};

// A setting as control positions.
struct Stellung {
  Signalart art = Signalart::eine_frequenz;
  int fein = 1, fsperr = 50, tmax = 3;
  std::vector<int> phasen;
  bool schwarz = false;
};

// A window of its own, with its own state.
struct Fenster {
  Zustand z;
  Zufallsgenerator zufall{11};
  Hauptfenster f{z, zufall};
  Fenster() { f.Form_create(); }
};

// Sets the controls as a user does: a click on the radio item, the scroll
// bars and the list from the keyboard. Phases cannot be typed in: they go
// through the handler that sets them.
void von_hand(TForm1& f, const Stellung& s) {
  QTest::mouseClick(f.bedienfeld().RG_ein_eintrag(static_cast<int>(s.art)), Qt::LeftButton);
  for (QScrollBar* sb : {f.bedienfeld().SB_fein(), f.bedienfeld().SB_fsperr()}) {
    const int ziel = sb == f.bedienfeld().SB_fein() ? s.fein : s.fsperr;
    while (sb->value() != ziel) QTest::keyClick(sb, sb->value() < ziel ? Qt::Key_Right : Qt::Key_Left);
  }
  while (f.bedienfeld().CB_tmax()->currentIndex() != s.tmax)
    QTest::keyClick(f.bedienfeld().CB_tmax(), f.bedienfeld().CB_tmax()->currentIndex() < s.tmax ? Qt::Key_Down : Qt::Key_Up);
  if (!s.phasen.empty()) f.phasen_setzen(s.phasen);
  if (s.schwarz) QTest::mouseClick(f.bedienfeld().B_hintergrund(), Qt::LeftButton);
}

// The state and the picture worked out from scratch for a setting, with
// the font colour the window's raster has at start.
struct Neu {
  Zustand z;
  QImage bild;
};
Neu neu_berechnet(const Stellung& s, const Tabelle<Real, 1, 100>& phasen_vorher) {
  Neu n;
  n.z.phi = phasen_vorher;
  signalart_setzen(n.z, s.art);
  f_ein_setzen(n.z, s.fein);
  f_sperr_setzen(n.z, s.fsperr);
  t_max_setzen(n.z, s.tmax);
  for (std::size_t j = 0; j < s.phasen.size(); ++j) n.z.phi[int(j) + 1] = phase_aus_grad(s.phasen[j]);
  farbschema_setzen(n.z, !s.schwarz);
  Rasterflaeche r;
  const QColor c = QGuiApplication::palette().color(QPalette::WindowText);
  r.schriftfarbe = s.schwarz ? Farbe{255, 255, 255}
                             : Farbe{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
  zeichnen(n.z, r);
  n.bild = qbild(r.bild()).copy();
  return n;
}

// Settings, derived series and spectra agree.
QString zustand_gleich(const Zustand& a, const Zustand& b) {
#define GLEICH(feld) \
  if (!(a.feld == b.feld)) return QStringLiteral(#feld)
  GLEICH(f_ein);
  GLEICH(f_sperr);
  GLEICH(t_max);
  GLEICH(eine_frequenz);
  GLEICH(rechteck_band);
  GLEICH(dreieck_band);
  GLEICH(phi);
  GLEICH(n_komp);
  GLEICH(n_abtast);
  GLEICH(u_kont);
  GLEICH(u_abtast);
  GLEICH(u_rekon);
  GLEICH(u_min);
  GLEICH(u_max);
  GLEICH(hintergrund_weiss);
  for (int j = 1; j <= a.n_linien; ++j) GLEICH(spektrum_pam[j]);
  for (int j = 1; j <= 2 * a.n_komp; ++j) GLEICH(spektrum_ein[j]);
#undef GLEICH
  return {};
}

// Controls, labels, state and picture of a window show the setting.
void zeigt(TForm1& f, const Stellung& s, const Neu& n) {
  QVERIFY(f.bedienfeld().RG_ein_eintrag(static_cast<int>(s.art))->isChecked());
  QCOMPARE(f.bedienfeld().SB_fein()->value(), s.fein);
  QCOMPARE(f.bedienfeld().SB_fsperr()->value(), s.fsperr);
  QCOMPARE(f.bedienfeld().CB_tmax()->currentIndex(), s.tmax);
  QCOMPARE(f.bedienfeld().L_fein()->text(), QString::number(s.fein * 5));
  QCOMPARE(f.bedienfeld().L_fsperr()->text(), QStringLiteral("%1.50").arg(s.fsperr));
  const QString u = zustand_gleich(f.zustand(), n.z);
  QVERIFY2(u.isEmpty(), qPrintable(u));
  QVERIFY(f.bild() == n.bild);
}

// The key of the n-th scenario, from 0: Alt+1 … Alt+9, then Alt+0.
Qt::Key ziffer(int nummer) { return nummer == 9 ? Qt::Key_0 : Qt::Key(Qt::Key_1 + nummer); }

Stellung stellung_von(const Szenario& s) {
  return {s.signal, s.fein_position, s.fsperr_position, s.tmax_index, s.phasen_grad, false};
}

// Keys reach the window's shortcuts only while it is the active window.
bool aktiv(TForm1& f) {
  f.activateWindow();
  return QTest::qWaitForWindowActive(&f);
}

// The text of the window's note, its lines joined; empty when none shows.
QString notiztext(TForm1& f) {
  QLabel* n = notiz(f);
  return n && n->isVisible() ? n->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString();
}

QModelIndex zelle(QTableView* t, int zeile, int spalte) { return t->model()->index(zeile, spalte); }
QString text_bei(QTableView* t, int zeile, int spalte) { return zelle(t, zeile, spalte).data().toString(); }

}  // namespace

Q_DECLARE_METATYPE(Stellung)

class TstVorlesung : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    anwendung_einrichten(*qApp);
    plattformhinweise_ueberhoeren();
  }

  // Settings alone open the window, anything that writes or prints does not.
  void fenster_oder_nicht_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<bool>("fenster");
    QTest::newRow("nichts") << QStringList{} << true;
    QTest::newRow("Einstellungen") << QStringList{"--signal", "eine", "--f-ein", "60", "--f-sperr", "50,5"} << true;
    QTest::newRow("schwarz") << QStringList{"--schwarz"} << true;
    QTest::newRow("Szenario") << QStringList{"--szenario", "aliasing"} << true;
    QTest::newRow("daten") << QStringList{"--f-ein", "60", "--daten", "-"} << false;
    QTest::newRow("bild") << QStringList{"--bild", "x.png"} << false;
    QTest::newRow("klang") << QStringList{"--szenario", "aliasing", "--klang", "x.wav"} << false;
    QTest::newRow("tabelle") << QStringList{"--tabelle", "-"} << false;
    QTest::newRow("szenarien") << QStringList{"--szenarien"} << false;
    QTest::newRow("hilfe") << QStringList{"--help"} << false;
  }
  void fenster_oder_nicht() {
    QFETCH(QStringList, argumente);
    QFETCH(bool, fenster);
    QString fehler;
    const auto a = kommandozeile_lesen(QStringList{"mustrolan"} + argumente, fehler);
    QVERIFY2(a, qPrintable(fehler));
    QCOMPARE(a->fenster(), fenster);
  }

  // The window opened with settings shows what the controls set by hand
  // show: values in the labels, state and picture, the phases of --phasen.
  void fenster_in_einstellung_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<Stellung>("stellung");
    QTest::newRow("eine 60 kHz, f sperr 50,5")
        << QStringList{"--signal", "eine", "--f-ein", "60", "--f-sperr", "50,5"}
        << Stellung{Signalart::eine_frequenz, 12, 50, 3, {}, false};
    QTest::newRow("Dreieck mit Phasen, schwarz")
        << QStringList{"--signal", "dreieck", "--f-ein", "40", "--f-sperr", "30.5", "--t-max", "20",
                       "--phasen", "10,20,30", "--schwarz"}
        << Stellung{Signalart::dreieck_band, 8, 30, 2, {10, 20, 30}, true};
    // Options given one by one go before the scenario's.
    QTest::newRow("Szenario mit eigener Grenzfrequenz")
        << QStringList{"--szenario", "band-aliasing", "--f-sperr", "30.5", "--t-max", "120"}
        << Stellung{Signalart::rechteck_band, 14, 30, 7, std::vector<int>(10, 0), false};
    // The command line a figure carries, without its --bild part.
    Zustand z;
    signalart_setzen(z, Signalart::rechteck_band);
    f_ein_setzen(z, 16);
    f_sperr_setzen(z, 1);
    t_max_setzen(z, 7);
    z.phi[1] = phase_aus_grad(10);
    z.phi[2] = phase_aus_grad(20);
    QStringList figur = befehlszeile(z, false, false, 1, QStringLiteral("abb.png")).split(QLatin1Char(' '));
    QCOMPARE(figur.takeFirst(), QStringLiteral("mustrolan"));
    QCOMPARE(figur.mid(figur.size() - 2), (QStringList{"--bild", "abb.png"}));
    QTest::newRow("Befehlszeile einer Abbildung")
        << figur.mid(0, figur.size() - 2) << Stellung{Signalart::rechteck_band, 16, 1, 7, {10, 20}, false};
  }
  void fenster_in_einstellung() {
    QFETCH(QStringList, argumente);
    QFETCH(Stellung, stellung);
    QString fehler;
    const auto a = kommandozeile_lesen(QStringList{"mustrolan"} + argumente, fehler);
    QVERIFY2(a && a->fenster(), qPrintable(fehler));

    Fenster geoeffnet;
    fenster_einstellen(geoeffnet.f, *a);
    // A scenario names its point in a note.
    QCOMPARE(notiztext(geoeffnet.f).isEmpty(), a->szenario == nullptr);
    if (a->szenario) QVERIFY(notiztext(geoeffnet.f).contains(QString::fromUtf8(a->szenario->satz)));
    Fenster hand;
    const Tabelle<Real, 1, 100> start = hand.z.phi;
    von_hand(hand.f, stellung);
    const Neu n = neu_berechnet(stellung, start);
    zeigt(hand.f, stellung, n);
    zeigt(geoeffnet.f, stellung, n);
  }

  // Alt+1 … Alt+9 and the plots' context menu set each scenario as the
  // controls set by hand would, and name its point in a note.
  void szenario_waehlen_data() {
    QTest::addColumn<int>("nummer");
    for (std::size_t i = 0; i < ::szenarien().size(); ++i)
      QTest::newRow(::szenarien()[i].name) << int(i);
  }
  void szenario_waehlen() {
    QFETCH(int, nummer);
    const Szenario& s = ::szenarien()[std::size_t(nummer)];
    const Stellung stellung = stellung_von(s);

    Fenster per_taste;
    // Not the start setting: every control must move.
    von_hand(per_taste.f, Stellung{Signalart::dreieck_band, 16, 80, 7, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false});
    QVERIFY(aktiv(per_taste.f));
    QTest::keyClick(per_taste.f.bedienfeld().Bende(), ziffer(nummer), Qt::AltModifier);
    Fenster hand;
    von_hand(hand.f, Stellung{Signalart::dreieck_band, 16, 80, 7, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false});
    const Tabelle<Real, 1, 100> vorher = hand.z.phi;
    von_hand(hand.f, stellung);
    const Neu n = neu_berechnet(stellung, vorher);
    zeigt(hand.f, stellung, n);
    zeigt(per_taste.f, stellung, n);
    QVERIFY(per_taste.f.isVisible());  // Alt+digit reached no button
    // The note names the scenario and its point, and is no part of the picture.
    QCOMPARE(notiztext(per_taste.f), QString::fromUtf8(s.titel) + QLatin1Char(' ') + QString::fromUtf8(s.satz));

    // The same through the context menu of the plots.
    Fenster per_menue;
    std::unique_ptr<QMenu> m = per_menue.f.vorlesung().kontextmenue(QPoint(300, 300));
    QVERIFY(m);
    QMenu* untermenue = m->actions().first()->menu();
    QVERIFY(untermenue);
    QCOMPARE(untermenue->actions().size(), int(::szenarien().size()));
    QAction* eintrag = untermenue->actions()[nummer];
    QCOMPARE(eintrag->text(), QString::fromUtf8(s.titel));
    QCOMPARE(eintrag->shortcut(), QKeySequence(Qt::ALT | ziffer(nummer)));
    eintrag->trigger();
    zeigt(per_menue.f, stellung, neu_berechnet(stellung, Zustand{}.phi));
  }

  // The sine at f_s/2 is sampled at its zero crossings: in the PAM plot
  // (the second row's left plot) the samples' colour stays on one row band,
  // the height of a sample's mark, with no stem; a cosine there (fs-halbe,
  // samples ±1 on a scale to ±2) has stems over a good part of its height.
  void sinus_bei_fs_halbe_zeigt_keine_abtastwerte_data() {
    QTest::addColumn<QString>("szenario");
    QTest::addColumn<bool>("null");
    QTest::newRow("sinus-fs-halbe") << QStringLiteral("sinus-fs-halbe") << true;
    QTest::newRow("fs-halbe") << QStringLiteral("fs-halbe") << false;
  }
  void sinus_bei_fs_halbe_zeigt_keine_abtastwerte() {
    QFETCH(QString, szenario);
    QFETCH(bool, null);
    QString fehler;
    const auto a = kommandozeile_lesen({"mustrolan", "--szenario", szenario}, fehler);
    QVERIFY2(a, qPrintable(fehler));
    Fenster w;
    fenster_einstellen(w.f, *a);
    const QImage b = w.f.bild();
    const Rechteck pam = diagrammgebiete()[2];
    int oben = b.height(), unten = -1;
    for (int y = pam.oben; y < pam.unten; ++y)
      for (int x = pam.links; x < pam.rechts; ++x)
        if (b.pixel(x, y) == qRgb(0, 135, 255)) oben = std::min(oben, y), unten = std::max(unten, y);
    QVERIFY(unten >= 0);
    if (null) QVERIFY2(unten - oben < 8, qPrintable(QStringLiteral("%1 … %2").arg(oben).arg(unten)));
    else QVERIFY2(unten - oben > (pam.unten - pam.oben) / 4, qPrintable(QStringLiteral("%1 … %2").arg(oben).arg(unten)));
  }

  // The menu opens on the plots only; the controls keep their own.
  void kontextmenue_nur_auf_den_diagrammen() {
    Fenster w;
    Vorlesung& v = w.f.vorlesung();
    QVERIFY(v.kontextmenue(QPoint(0, 0)));
    QVERIFY(v.kontextmenue(QPoint(779, 705)));
    QVERIFY(!v.kontextmenue(QPoint(780, 300)));
    QVERIFY(!v.kontextmenue(QPoint(900, 650)));
    QStringList texte;
    const std::unique_ptr<QMenu> m = v.kontextmenue(QPoint(10, 10));
    for (QAction* a : m->actions())
      if (!a->isSeparator()) texte << a->text() + QLatin1Char('|') + a->shortcut().toString();
    QCOMPARE(texte, (QStringList{"Szenario|", "Durchlauf von f ein|F5", "Durchlauf von f sperr|Shift+F5",
                                 "Durchlauf langsamer|F6", "Durchlauf schneller|F7",
                                 "Anhören (100-fach verlangsamt)|F8", "Verlangsamung beim Anhören|",
                                 "Werte als Tabelle …|Ctrl+T", "Phasen eingeben …|"}));

    // A right click on the plots opens it.
    QMenu* offen = nullptr;
    QTimer::singleShot(0, [&offen] {
      offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (offen) offen->close();
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(200, 100), w.f.mapToGlobal(QPoint(200, 100)));
    QApplication::sendEvent(&w.f, &e);
    QVERIFY(offen);
  }

  // Shift+F10 and the menu key open the same menu from the keyboard, over the
  // plots, wherever the focus is.
  void kontextmenue_von_der_tastatur_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("umschalt");
    QTest::newRow("Umschalt+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menü") << int(Qt::Key_Menu) << int(Qt::NoModifier);
  }
  void kontextmenue_von_der_tastatur() {
    QFETCH(int, taste);
    QFETCH(int, umschalt);
    Fenster w;
    QVERIFY(aktiv(w.f));
    QStringList eintraege;
    QPoint ort;
    QTimer::singleShot(0, [&] {
      if (auto* offen = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* a : offen->actions())
          if (!a->isSeparator()) eintraege << a->text();
        ort = w.f.mapFromGlobal(offen->pos());
        offen->close();
      }
    });
    QTest::keyClick(w.f.bedienfeld().SB_fsperr(), Qt::Key(taste), Qt::KeyboardModifiers(umschalt));
    QCOMPARE(eintraege.value(0), QStringLiteral("Szenario"));
    QVERIFY(eintraege.contains(QStringLiteral("Phasen eingeben …")));
    // Its corner lies on the plots, left of the controls.
    const QPoint d = w.f.designpunkt(ort);
    QVERIFY2(d.x() >= 0 && d.x() < 780 && d.y() >= 0 && d.y() < 706, qPrintable(QStringLiteral("%1, %2").arg(d.x()).arg(d.y())));
  }

  // The phases typed in the dialog give the state --phasen gives: a bad text
  // is asked again under --phasen's error line and changes nothing.
  void phasen_eingeben_data() {
    QTest::addColumn<QStringList>("eingaben");  // typed one after the other; the last is cancelled if bad
    QTest::addColumn<QString>("phasen");        // as --phasen, or empty: none changed
    QTest::newRow("zwei") << QStringList{"90,45"} << QStringLiteral("90,45");
    QTest::newRow("zehn") << QStringList{"1,2,3,4,5,6,7,8,9,179"} << QStringLiteral("1,2,3,4,5,6,7,8,9,179");
    QTest::newRow("erst falsch") << QStringList{"180", "0,90"} << QStringLiteral("0,90");
    QTest::newRow("falsch, abgebrochen") << QStringList{"90;45"} << QString();
  }
  void phasen_eingeben() {
    QFETCH(QStringList, eingaben);
    QFETCH(QString, phasen);
    Fenster w;
    w.f.phasen_setzen({7, 8, 9});
    const Tabelle<Real, 1, 100> vorher = w.z.phi;
    QStringList fragen, vorgaben;
    int schritt = 0;
    std::function<void()> antworten = [&] {
      auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!d) {
        QTimer::singleShot(10, &w.f, antworten);
        return;
      }
      fragen << d->labelText();
      vorgaben << d->textValue();
      if (schritt == eingaben.size()) {
        d->reject();
        return;
      }
      d->setTextValue(eingaben[schritt++]);
      d->accept();
      if (schritt < eingaben.size() || phasen.isEmpty()) QTimer::singleShot(10, &w.f, antworten);
    };
    QTimer::singleShot(0, &w.f, antworten);
    std::unique_ptr<QMenu> m = w.f.vorlesung().kontextmenue(QPoint(300, 300));
    for (QAction* a : m->actions())
      if (a->text() == QStringLiteral("Phasen eingeben …")) a->trigger();
    QTRY_VERIFY(schritt == eingaben.size() && (fragen.size() == eingaben.size() + (phasen.isEmpty() ? 1 : 0)));
    // The current phases come filled in, as --phasen writes them.
    QCOMPARE(vorgaben.first(), QStringLiteral("7,8,9"));
    const QString frage = QStringLiteral(
        "Phasenwinkel φ1 … φ10 in ganzen Grad (0 … 179), durch Kommas getrennt; nicht genannte bleiben:");
    QCOMPARE(fragen.first(), frage);
    for (int i = 1; i < fragen.size(); ++i) {
      QCOMPARE(fragen[i], QStringLiteral("--phasen: »%1« ist nicht erlaubt; erlaubt sind bis zu zehn ganze Grad "
                                         "0 … 179, durch Kommas getrennt\n\n").arg(eingaben[i - 1]) + frage);
      QCOMPARE(vorgaben[i], eingaben[i - 1]);  // the bad text stays to be mended
    }
    if (phasen.isEmpty()) {
      QVERIFY(w.z.phi == vorher);
      return;
    }
    // The same as the command line's --phasen on the same window.
    QString fehler;
    const auto a = kommandozeile_lesen({"mustrolan", "--phasen", phasen}, fehler);
    QVERIFY(a);
    Fenster befehlszeile;
    befehlszeile.f.phasen_setzen({7, 8, 9});
    fenster_einstellen(befehlszeile.f, *a);
    QVERIFY(w.z.phi == befehlszeile.z.phi);
    QVERIFY(w.f.bild() == befehlszeile.f.bild());
    const QString u = zustand_gleich(w.z, befehlszeile.z);
    QVERIFY2(u.isEmpty(), qPrintable(u));
  }

  // The slow-down: --verlangsamung and the menu's choices set it; F8 plays
  // the sound at that factor, and the menu names it.
  void verlangsamung() {
    QString fehler;
    const auto a = kommandozeile_lesen({"mustrolan", "--verlangsamung", "150", "--f-ein", "60"}, fehler);
    QVERIFY2(a && a->fenster(), qPrintable(fehler));
    Fenster w;
    auto* still = new StilleWiedergabe;
    w.f.vorlesung().wiedergabe_setzen(std::unique_ptr<Klangwiedergabe>(still));
    fenster_einstellen(w.f, *a);
    QCOMPARE(w.f.vorlesung().verlangsamung(), 150);
    const auto menue = [&] {
      QStringList texte;
      std::unique_ptr<QMenu> m = w.f.vorlesung().kontextmenue(QPoint(300, 300));
      for (QAction* x : m->actions())
        if (x->menu() && x->text() == QStringLiteral("Verlangsamung beim Anhören"))
          for (QAction* y : x->menu()->actions()) texte << y->text() + (y->isChecked() ? QStringLiteral(" ✓") : QString());
        else if (x->shortcut() == QKeySequence(Qt::Key_F8))
          texte.prepend(x->text());
      return texte;
    };
    QCOMPARE(menue(), (QStringList{"Anhören (150-fach verlangsamt)", "25-fach", "50-fach", "100-fach", "200-fach",
                                   "400-fach"}));
    QVERIFY(aktiv(w.f));
    QTest::keyClick(w.f.bedienfeld().Bende(), Qt::Key_F8);
    Zustand z = neu_berechnet(Stellung{Signalart::eine_frequenz, 12, 50, 3, {}, false}, Zustand{}.phi).z;
    QVERIFY(still->proben == klang(z, 150));
    QVERIFY2(notiztext(w.f).startsWith(QStringLiteral("Hörbar, 150-fach verlangsamt:")), qPrintable(notiztext(w.f)));
    QTest::keyClick(w.f.bedienfeld().Bende(), Qt::Key_F8);

    std::unique_ptr<QMenu> m = w.f.vorlesung().kontextmenue(QPoint(300, 300));
    for (QAction* x : m->actions())
      if (x->menu() && x->text() == QStringLiteral("Verlangsamung beim Anhören"))
        for (QAction* y : x->menu()->actions())
          if (y->text() == QStringLiteral("25-fach")) y->trigger();
    QCOMPARE(menue(), (QStringList{"Anhören (25-fach verlangsamt)", "25-fach ✓", "50-fach", "100-fach", "200-fach",
                                   "400-fach"}));
    QTest::keyClick(w.f.bedienfeld().Bende(), Qt::Key_F8);
    QVERIFY(still->proben == klang(z, 25));
  }

  // Each step of the sweep is a user's click on the scroll bar's arrow: the
  // same value, labels, state and picture, up to the end, down to the start
  // and up again.
  void durchlauf_schritte_data() {
    QTest::addColumn<bool>("fsperr");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("schritte");
    QTest::newRow("f ein, F5") << false << 5 << 40;
    QTest::newRow("f sperr, Umschalt+F5") << true << 75 << 90;
  }
  void durchlauf_schritte() {
    QFETCH(bool, fsperr);
    QFETCH(int, start);
    QFETCH(int, schritte);
    Fenster lauf, hand;
    QScrollBar* balken = fsperr ? lauf.f.bedienfeld().SB_fsperr() : lauf.f.bedienfeld().SB_fein();
    QScrollBar* hand_balken = fsperr ? hand.f.bedienfeld().SB_fsperr() : hand.f.bedienfeld().SB_fein();
    balken->setValue(start);
    hand_balken->setValue(start);
    // The user's steps first (a click would stop the sweep): the arrow that
    // points the way, up at the start, down at the end.
    struct Stand {
      int wert;
      QString fein, fsperr;
      std::string daten;
      QByteArray bild;
    };
    const auto stand = [](TForm1& f, QScrollBar* b) {
      return Stand{b->value(), f.bedienfeld().L_fein()->text(), f.bedienfeld().L_fsperr()->text(), daten_json(f.zustand()),
                   QCryptographicHash::hash(QByteArrayView(f.bild().constBits(), f.bild().sizeInBytes()),
                                            QCryptographicHash::Sha256)};
    };
    std::vector<Stand> erwartet;
    int richtung = 1;
    bool oben = false, unten = false;
    for (int i = 0; i < schritte; ++i) {
      if (hand_balken->value() == hand_balken->maximum()) richtung = -1;
      if (hand_balken->value() == hand_balken->minimum()) richtung = 1;
      const QRect pfeil =
          teilflaeche(hand_balken, richtung > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
      QTest::mouseClick(hand_balken, Qt::LeftButton, {}, pfeil.center());
      erwartet.push_back(stand(hand.f, hand_balken));
      oben = oben || hand_balken->value() == hand_balken->maximum();
      unten = unten || hand_balken->value() == hand_balken->minimum();
    }

    QVERIFY(aktiv(lauf.f));
    QTest::keyClick(lauf.f.bedienfeld().Bende(), Qt::Key_F5, fsperr ? Qt::ShiftModifier : Qt::NoModifier);
    Durchlauf& d = lauf.f.vorlesung().durchlauf();
    QCOMPARE(d.balken(), balken);
    QCOMPARE(d.takt_ms(), 500);  // two steps a second
    for (int i = 0; i < schritte; ++i) {
      d.schritt();
      const Stand s = stand(lauf.f, balken);
      const Stand& e = erwartet[std::size_t(i)];
      QCOMPARE(s.wert, e.wert);
      QCOMPARE(s.fein, e.fein);
      QCOMPARE(s.fsperr, e.fsperr);
      QVERIFY2(s.daten == e.daten, qPrintable(QStringLiteral("Zustand nach Schritt %1").arg(i)));
      QVERIFY2(s.bild == e.bild, qPrintable(QStringLiteral("Bild nach Schritt %1").arg(i)));
    }
    QVERIFY(d.laeuft());
    QVERIFY(oben && unten);  // the range was walked both ways
  }

  // F6 and F7 change the pace without stopping; a key press or a click
  // stops the sweep and goes nowhere else; mouse moves and modifier keys do not.
  void durchlauf_anhalten() {
    Fenster w;
    Hauptfenster& f = w.f;
    Durchlauf& d = f.vorlesung().durchlauf();
    QVERIFY(aktiv(f));
    f.bedienfeld().Bende()->setFocus();
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F5);
    QVERIFY(d.laeuft());
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F6);
    QCOMPARE(d.takt_ms(), 700);
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F7);
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F7);
    QCOMPARE(d.takt_ms(), 350);
    QTest::keyPress(f.bedienfeld().Bende(), Qt::Key_Shift);
    QTest::keyRelease(f.bedienfeld().Bende(), Qt::Key_Shift);
    QTest::mouseMove(f.bedienfeld().B_hintergrund());
    QVERIFY(d.laeuft());

    // Return on the focused "Programm beenden" stops the sweep, nothing more.
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_Return);
    QVERIFY(!d.laeuft());
    QVERIFY(f.isVisible());
    // Afterwards keys work again.
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F5, Qt::ShiftModifier);
    QCOMPARE(d.balken(), f.bedienfeld().SB_fsperr());
    // F5 while it runs stops it and starts none.
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F5);
    QVERIFY(!d.laeuft());

    // A click on a button stops it; the button is not pressed.
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F5);
    QVERIFY(d.laeuft());
    const bool weiss = f.zustand().hintergrund_weiss;
    QSignalSpy klicks(f.bedienfeld().B_hintergrund(), &QPushButton::clicked);
    QTest::mouseClick(f.bedienfeld().B_hintergrund(), Qt::LeftButton);
    QVERIFY(!d.laeuft());
    QCOMPARE(klicks.count(), 0);
    QCOMPARE(f.zustand().hintergrund_weiss, weiss);
    // The next click is a click again.
    QTest::mouseClick(f.bedienfeld().B_hintergrund(), Qt::LeftButton);
    QCOMPARE(klicks.count(), 1);

    // A click as the platform delivers it, to the window: neither the button
    // nor the focus moves; a right click on the plots opens no menu.
    f.bedienfeld().Bende()->setFocus();
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F5);
    const Tabelle<Real, 1, 100> phasen = f.zustand().phi;
    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.bedienfeld().B_phi()->mapTo(&f, f.bedienfeld().B_phi()->rect().center()));
    QVERIFY(!d.laeuft());
    QCOMPARE(QApplication::focusWidget(), f.bedienfeld().Bende());
    QVERIFY(f.zustand().phi == phasen);
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F5);
    bool menue = false;
    QTimer::singleShot(0, [&menue] {  // should a menu open, it is closed again
      if (QWidget* offen = QApplication::activePopupWidget()) {
        menue = true;
        offen->close();
      }
    });
    QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, QPoint(300, 300));
    QCoreApplication::processEvents();
    QVERIFY(!d.laeuft());
    QVERIFY(!menue);

    // A key whose release went astray (the focus moved meanwhile) leaves the
    // next press of it alone.
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_F5);
    f.bedienfeld().B_hintergrund()->setFocus();
    QTest::keyPress(f.bedienfeld().B_hintergrund(), Qt::Key_Space);
    QVERIFY(!d.laeuft());
    const int vorher = klicks.count();
    QTest::keyClick(f.bedienfeld().B_hintergrund(), Qt::Key_Space);
    QCOMPARE(klicks.count(), vorher + 1);

    // An arrow key on the swept bar stops it and does not move the bar.
    f.bedienfeld().SB_fein()->setFocus();
    QTest::keyClick(f.bedienfeld().SB_fein(), Qt::Key_F5);
    const int stand = f.bedienfeld().SB_fein()->value();
    QTest::keyClick(f.bedienfeld().SB_fein(), Qt::Key_Right);
    QVERIFY(!d.laeuft());
    QCOMPARE(f.bedienfeld().SB_fein()->value(), stand);
  }

  // The pace of the timer: two steps a second at the start, bounded both ways.
  void durchlauf_takt() {
    Fenster w;
    Durchlauf& d = w.f.vorlesung().durchlauf();
    QCOMPARE(d.takt_ms(), 500);
    int vorher = d.takt_ms();
    while (d.langsamer()) {
      QVERIFY(d.takt_ms() > vorher);
      vorher = d.takt_ms();
    }
    QCOMPARE(d.takt_ms(), 2000);
    while (d.schneller()) {
      QVERIFY(d.takt_ms() < vorher);
      vorher = d.takt_ms();
    }
    QVERIFY(d.takt_ms() >= 100);
  }

  // F8 plays the sound of the signals shown; F8 again stops it.
  void anhoeren() {
    Fenster w;
    auto* still = new StilleWiedergabe;
    w.f.vorlesung().wiedergabe_setzen(std::unique_ptr<Klangwiedergabe>(still));
    von_hand(w.f, Stellung{Signalart::eine_frequenz, 12, 50, 3, {}, false});
    QVERIFY(aktiv(w.f));
    QTest::keyClick(w.f.bedienfeld().Bende(), Qt::Key_F8);
    QVERIFY(still->spielt);
    QCOMPARE(still->abtastrate, 44100);
    QCOMPARE(still->proben.size(), std::size_t(2 * 66150 + 11025));
    Zustand z = neu_berechnet(Stellung{Signalart::eine_frequenz, 12, 50, 3, {}, false}, Zustand{}.phi).z;
    QVERIFY(still->proben == klang(z));
    QTest::keyClick(w.f.bedienfeld().Bende(), Qt::Key_F8);
    QVERIFY(!still->spielt);
    QCOMPARE(still->aufrufe, 1);
  }

  // Without an audio output F8 changes nothing.
  void anhoeren_ohne_geraet() {
    Fenster w;
    auto* still = new StilleWiedergabe(false);
    w.f.vorlesung().wiedergabe_setzen(std::unique_ptr<Klangwiedergabe>(still));
    const QImage vorher = w.f.bild().copy();
    const int zeichnungen = w.f.anzahl_zeichnen();
    QVERIFY(aktiv(w.f));
    QTest::keyClick(w.f.bedienfeld().Bende(), Qt::Key_F8);
    QCOMPARE(still->aufrufe, 1);
    QVERIFY(!still->spielt);
    QCOMPARE(w.f.anzahl_zeichnen(), zeichnungen);
    QVERIFY(w.f.bild() == vorher);
    QVERIFY(w.f.isVisible());
    QVERIFY2(notiztext(w.f).startsWith(QStringLiteral("Kein Klang: kein Audioausgang gefunden.")),
             qPrintable(notiztext(w.f)));
    QVERIFY(notiztext(w.f).contains(QStringLiteral("--klang")));
  }

  // The real output: where the system has no audio output, a German reason
  // and nothing plays.
  void standardwiedergabe_ohne_geraet() {
    if (!QMediaDevices::audioOutputs().isEmpty()) QSKIP("ein Audioausgang ist vorhanden");
    const std::unique_ptr<Klangwiedergabe> w = standardwiedergabe();
    QString grund;
    QVERIFY(!w->abspielen(std::vector<std::int16_t>(4410, 1000), 44100, grund));
    QCOMPARE(grund, QStringLiteral("kein Audioausgang gefunden"));
    QVERIFY(!w->laeuft());
    w->anhalten();
  }

  // Ctrl+T opens "Werte": the rows of the 60 kHz cosine with f sperr
  // 50.5 kHz worked out by hand. Input lines at ±60 kHz; sampling adds the
  // images at f_s − 60 = 40 kHz (next to +f_s) and 60 − f_s = −40 kHz (next
  // to −f_s); the low-pass passes |f| < 50.5 kHz: the images, not the
  // baseband. u[k] = cos(2π · 0.6 k): 1, cos 216° = −0.809016994374947,
  // cos 72° = 0.309016994374947.
  void werte() {
    Fenster w;
    Hauptfenster& f = w.f;
    QVERIFY(aktiv(f));
    QTest::keyClick(f.bedienfeld().Bende(), Qt::Key_T, Qt::ControlModifier);
    Wertefenster* werte = f.vorlesung().wertefenster();
    QVERIFY(werte && werte->isVisible());
    QCOMPARE(werte->windowTitle(), QStringLiteral("Werte"));
    QTest::mouseClick(f.bedienfeld().RG_ein_eintrag(0), Qt::LeftButton);
    while (f.bedienfeld().SB_fein()->value() != 12) QTest::keyClick(f.bedienfeld().SB_fein(), Qt::Key_Right);

    const QStringList kopf{"Tabelle", "f in kHz", "f/f_s", "Amplitude", "Phase in Grad", "Herkunft", "Tiefpass"};
    QTableView* l = werte->linien();
    for (int c = 0; c < kopf.size(); ++c) QCOMPARE(l->model()->headerData(c, Qt::Horizontal).toString(), kopf[c]);
    const QString basis = QStringLiteral("Basisbandlinie der Komponente 1");
    const QString basis_neg = QStringLiteral("Basisbandlinie der Komponente 1 bei \u2212f_1");
    const QString spiegel_plus = QStringLiteral("Spiegellinie der Komponente 1 neben +f_s");
    const QString spiegel_minus = QStringLiteral("Spiegellinie der Komponente 1 neben \u2212f_s");
    const QList<QStringList> zeilen{
        {"Eingangsspektrum", "-60", "-0,6", "1", "0", basis_neg, ""},
        {"Eingangsspektrum", "60", "0,6", "1", "0", basis, ""},
        {"PAM-Spektrum", "-60", "-0,6", "1", "0", basis_neg, ""},
        {"PAM-Spektrum", "-40", "-0,4", "1", "0", spiegel_minus, ""},
        {"PAM-Spektrum", "40", "0,4", "1", "0", spiegel_plus, ""},
        {"PAM-Spektrum", "60", "0,6", "1", "0", basis, ""},
        {"Ausgangsspektrum", "-60", "-0,6", "1", "0", basis_neg, "gesperrt"},
        {"Ausgangsspektrum", "-40", "-0,4", "1", "0", spiegel_minus, "durchgelassen"},
        {"Ausgangsspektrum", "40", "0,4", "1", "0", spiegel_plus, "durchgelassen"},
        {"Ausgangsspektrum", "60", "0,6", "1", "0", basis, "gesperrt"}};
    QCOMPARE(l->model()->rowCount(), zeilen.size());
    for (int r = 0; r < zeilen.size(); ++r)
      for (int c = 0; c < kopf.size(); ++c)
        QVERIFY2(text_bei(l, r, c) == zeilen[r][c],
                 qPrintable(QStringLiteral("Zeile %1, Spalte %2: »%3« statt »%4«")
                                .arg(r).arg(c).arg(text_bei(l, r, c), zeilen[r][c])));
    QTableView* a = werte->abtastwerte();
    QCOMPARE(a->model()->rowCount(), 41);  // k = 0 … 40
    QCOMPARE(a->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("u[k]"));
    const QStringList k1{"1", "10", "-0,809016994374947"}, k2{"2", "20", "0,309016994374947"};
    for (int c = 0; c < 3; ++c) {
      QCOMPARE(text_bei(a, 1, c), k1[c]);
      QCOMPARE(text_bei(a, 2, c), k2[c]);
    }
    QCOMPARE(text_bei(a, 0, 2), QStringLiteral("1"));

    // It follows the controls: at f sperr 30.5 kHz the images are stopped too.
    while (f.bedienfeld().SB_fsperr()->value() != 30) QTest::keyClick(f.bedienfeld().SB_fsperr(), Qt::Key_Left);
    for (int r = 6; r < 10; ++r) QCOMPARE(text_bei(l, r, 6), QStringLiteral("gesperrt"));
    QTest::keyClick(f.bedienfeld().CB_tmax(), Qt::Key_Up);  // 20 T_s
    QCOMPARE(a->model()->rowCount(), 21);

    // Copied as text: tab-separated, the same header and rows; Ctrl+C in a
    // table copies them all too, not only its current cell.
    l->setCurrentIndex(zelle(l, 3, 1));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(l, Qt::Key_C, Qt::ControlModifier);
    const QStringList kopiert = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(kopiert.first(),
             QStringLiteral("Tabelle\tf in kHz\tf/f_s\tAmplitude\tPhase in Grad\tHerkunft\tTiefpass\tk\tt in \u00b5s\tu[k]"));
    QCOMPARE(kopiert[8], QStringLiteral("Ausgangsspektrum\t-40\t-0,4\t1\t0\t%1\tgesperrt\t\t\t").arg(spiegel_minus));
    QCOMPARE(kopiert[12], QStringLiteral("Abtastwerte\t\t\t\t\t\t\t1\t10\t-0,809016994374947"));
    QCOMPARE(kopiert.size(), 1 + 10 + 21 + 1);  // the last line ends in a line break too
    QCOMPARE(kopiert.last(), QString());
  }

  // "Als CSV speichern …" writes the German CSV file through the program's
  // one way of writing files; a failure warns with the reason and leaves nothing.
  void werte_speichern() {
    Fenster w;
    Hauptfenster& f = w.f;
    f.vorlesung().werte_zeigen();
    Wertefenster* werte = f.vorlesung().wertefenster();
    StilleDialoge dialoge;
    werte->dialoge_setzen(&dialoge);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("werte.csv"));
    werte->speicherort_setzen([&] { return datei; });
    QVERIFY(werte->speichern());
    QFile csv(datei);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray inhalt = csv.readAll();
    QVERIFY(inhalt.startsWith("\xEF\xBB\xBFmustrolan --signal eine --f-ein 5 --f-sperr 50.5 --t-max 40 --phasen 0\r\n"
                              "Tabelle;f in kHz;f/f_s;Amplitude;Phase in Grad;Herkunft;Tiefpass;k;"
                              "t in \xC2\xB5s;u[k]\r\nEingangsspektrum;-5;-0,05;1;0;"));
    QVERIFY(inhalt.endsWith("Abtastwerte;;;;;;;40;400;1\r\n"));
    QVERIFY(dialoge.warnungen.isEmpty());

    const QString fehlt = ordner.filePath(QStringLiteral("fehlt/werte.csv"));
    werte->speicherort_setzen([&] { return fehlt; });
    QVERIFY(!werte->speichern());
    QCOMPARE(dialoge.warnungen.size(), 1);
    QVERIFY2(dialoge.warnungen[0].contains(QStringLiteral("Grund: ")) && dialoge.warnungen[0].contains(fehlt),
             qPrintable(dialoge.warnungen[0]));
    QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"werte.csv"});
    // Cancelled: nothing happens.
    werte->speicherort_setzen([] { return QString(); });
    QVERIFY(!werte->speichern());
    QCOMPARE(dialoge.warnungen.size(), 1);
  }
};

QTEST_MAIN(TstVorlesung)
#include "tst_vorlesung.moc"
