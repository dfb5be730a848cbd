// The text dump: everything the program shows, speaks or writes as text,
// taken from the real window, dialogs, core and program, and compared byte
// for byte with the reviewed references in tests/textauszug/<Sprache>/.
// A failure shows the start of a unified diff; the new dump lies in
// build/tests/textauszug/<Sprache>/, and scripts/textauszug.sh writes the
// references anew when a change is meant (then git diff shows it).
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QButtonGroup>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>
#include <sys/stat.h>

#include "signal/szenarien.h"
#include "tests/ui/fenster_oeffnen.h"
#include "tests/ui/plattformhinweise.h"
#include "tests/ui/textauszug/auszug.h"
#include "tests/ui/textauszug/befehlszeile.h"
#include "tests/ui/textauszug/dialogfang.h"
#include "tests/ui/textauszug/einstellungen.h"
#include "tests/ui/textauszug/kern.h"
#include "tests/ui/textauszug/widgets.h"
#include "ui/anwendung.h"
#include "ui/bilder/ausgabe.h"
#include "ui/bilder/bild_speichern_unter.h"
#include "ui/bilder/bildschirm_speichern.h"
#include "ui/bilder/bmp_datei.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/durchlauf.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/fenster/hilfe.h"
#include "ui/fenster/klang_abspielen.h"
#include "ui/fenster/notiz.h"
#include "ui/fenster/tasten.h"
#include "ui/fenster/vorlesung.h"
#include "ui/fenster/werte.h"
#include "ui/programm.h"
#include "ui/zugang/diagrammflaeche.h"
#include "ui/zugang/meldungen.h"
#include "ui/zugang/zugang.h"

using namespace textauszug;

namespace {

// Plays into nothing and says it plays.
class Stille : public Klangwiedergabe {
 public:
  bool abspielen(const std::vector<std::int16_t>&, int, QString&) override { return true; }
  void anhalten() override {}
  bool laeuft() const override { return false; }
};

void menue_eintragen(Auszug& a, const QString& k, QMenu* m) {
  int i = 0;
  for (QAction* aktion : m->actions()) {
    const QString e = QStringLiteral("%1[%2]").arg(k).arg(i++);
    if (aktion->isSeparator()) {
      a.eintrag(e, QStringLiteral("(Trennlinie)"));
      continue;
    }
    a.eintrag(e, aktion->text());
    if (!aktion->shortcut().isEmpty()) a.eintrag(e + ".taste", aktion->shortcut().toString(QKeySequence::NativeText));
    if (aktion->isCheckable()) a.eintrag(e + ".haken", aktion->isChecked() ? QStringLiteral("an") : QStringLiteral("aus"));
    if (QMenu* unter = aktion->menu<QMenu*>()) menue_eintragen(a, e, unter);
  }
}

// The rows of a table of the window "Werte", header first.
void tabelle_eintragen(Auszug& a, const QString& k, const QTableView* t) {
  const QAbstractItemModel* m = t->model();
  QStringList kopf;
  for (int c = 0; c < m->columnCount(); ++c) kopf << m->headerData(c, Qt::Horizontal).toString();
  a.eintrag(k + ".kopf", kopf.join(QStringLiteral(" | ")));
  for (int r = 0; r < m->rowCount(); ++r) {
    QStringList zeile;
    for (int c = 0; c < m->columnCount(); ++c) zeile << m->data(m->index(r, c)).toString();
    a.eintrag(QStringLiteral("%1[%2]").arg(k).arg(r), zeile.join(QStringLiteral(" | ")));
  }
}

}  // namespace

class TstTextauszug : public QObject {
  Q_OBJECT

  Zustand z;
  Zufallsgenerator zufall{42};
  std::unique_ptr<Hauptfenster> f;
  QTemporaryDir arbeitsordner;

  // The window's widgets by the members that hold them.
  Widgetnamen namen() const {
    const Bedienfeld& b = f->bedienfeld();
    return {{b.Panel1(), "Panel1"},       {b.Label1(), "Label1"},       {b.RG_ein(), "RG_ein"},
            {b.RG_ein_eintrag(0), "RG_ein_eintrag(0)"}, {b.RG_ein_eintrag(1), "RG_ein_eintrag(1)"},
            {b.RG_ein_eintrag(2), "RG_ein_eintrag(2)"}, {b.B_phi(), "B_phi"}, {b.Label2(), "Label2"},
            {b.L_fein(), "L_fein"},       {b.SB_fein(), "SB_fein"},     {b.Panel5(), "Panel5"},
            {b.Label12(), "Label12"},     {b.Label15(), "Label15"},     {b.CB_tmax(), "CB_tmax"},
            {b.Memo1(), "Memo1"},         {b.Panel3(), "Panel3"},       {b.Label11(), "Label11"},
            {b.Label14(), "Label14"},     {b.Label3(), "Label3"},       {b.Label13(), "Label13"},
            {b.L_fsperr(), "L_fsperr"},   {b.SB_fsperr(), "SB_fsperr"}, {b.B_hintergrund(), "B_hintergrund"},
            {b.Bdruck(), "Bdruck"},       {b.Bende(), "Bende"}};
  }

  // A dump whose folders of the moment show as <ORDNER>.
  Auszug auszug(const QString& titel) const {
    Auszug a(titel, auszugssprache());
    a.ersetzen(QDir(arbeitsordner.path()).canonicalPath(), QStringLiteral("<ORDNER>"));
    a.ersetzen(arbeitsordner.path(), QStringLiteral("<ORDNER>"));
    return a;
  }

  static void pruefen(const QString& name, const Auszug& a) {
    const QString abweichung =
        vergleichen(QStringLiteral(MUSTROLAN_TEXTAUSZUG), QCoreApplication::applicationDirPath() + "/textauszug", name, a);
    if (!abweichung.isEmpty()) QFAIL(qPrintable(abweichung));
  }

  void einstellen(const QStringList& optionen) {
    QVERIFY(fenster_oeffnen(f, z, zufall));
    f->einstellungen_anwenden(einstellungen_aus(optionen));
  }

  // The tooltip at a designed point of the plots (the window at factor 1).
  QString hinweis_bei(QPoint p) {
    QHelpEvent e(QEvent::ToolTip, p, f->mapToGlobal(p));
    QApplication::sendEvent(f.get(), &e);
    return QToolTip::text();
  }

  QString notiztext() { return notiz(*f) ? notiz(*f)->text() : QStringLiteral("(keine Notiz)"); }

 private slots:
  void initTestCase() {
    plattformhinweise_ueberhoeren();
    QVERIFY(arbeitsordner.isValid());
    QVERIFY(QDir::setCurrent(arbeitsordner.path()));
  }
  void init() { QVERIFY(fenster_oeffnen(f, z, zufall)); }
  void cleanup() {
    QToolTip::hideText();
    f.reset();
  }

  // The window as it opens, its context menu, and its value displays and
  // tooltips over the table of settings.
  void fenster() {
    Auszug a = auszug(QStringLiteral("Textauszug: das Fenster"));
    fenster_eintragen(a, f.get(), namen());

    a.abschnitt(QStringLiteral("Kontextmenü der Diagramme"));
    {
      const std::unique_ptr<QMenu> menue = f->vorlesung().kontextmenue(QPoint(100, 100));
      QVERIFY(menue);
      menue_eintragen(a, QStringLiteral("menü"), menue.get());
    }  // a child of the window, gone before the window is
    a.eintrag(QStringLiteral("menü rechts der Diagramme"),
              f->vorlesung().kontextmenue(QPoint(900, 100)) ? QStringLiteral("(ein Menü)") : QStringLiteral("(keines)"));

    a.abschnitt(QStringLiteral("Nach einem Klick auf „Zufällige Phasenwinkel“ (Startwert 42)"));
    QTest::mouseClick(f->bedienfeld().B_phi(), Qt::LeftButton);
    widget_eintragen(a, f->bedienfeld().B_phi(), namen());

    // What follows the setting: the chosen signal kind, the value labels,
    // the scroll bars' values, the time range, B_phi's tooltip.
    for (const QStringList& e : einstellungstabelle()) {
      einstellen(e);
      a.abschnitt(einstellungsname(e));
      const Bedienfeld& b = f->bedienfeld();
      const Widgetnamen n = namen();
      a.eintrag(QStringLiteral("RG_ein gewählt"), b.RG_ein_gruppe()->checkedButton()->text());
      for (QWidget* w : std::initializer_list<QWidget*>{b.L_fein(), b.SB_fein(), b.L_fsperr(), b.SB_fsperr(), b.CB_tmax()}) {
        const QString text = gezeigter_text(w);
        if (!text.isEmpty()) a.eintrag(n.pfad(w) + ".text", text);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        a.eintrag(n.pfad(w) + ".zugang.name", i->text(QAccessible::Name));
        if (QAccessibleValueInterface* v = i->valueInterface())
          a.eintrag(n.pfad(w) + ".zugang.wert", v->currentValue().toString());
      }
      a.eintrag(n.pfad(b.B_phi()) + ".hinweis", b.B_phi()->toolTip());
    }
    pruefen(QStringLiteral("fenster"), a);
  }

  // The plots for a screen reader: the chart, its six plots and every
  // element, and the tooltips over some elements, for a few settings.
  void diagramme() {
    Auszug a = auszug(QStringLiteral("Textauszug: die Diagramme für den Bildschirmleser"));
    for (const QStringList& e : {QStringList{}, QStringList{"--signal", "eine", "--f-ein", "60", "--t-max", "5"},
                                 QStringList{"--signal", "dreieck", "--f-ein", "45", "--f-sperr", "30.5", "--t-max",
                                             "10", "--phasen", "0,45,90", "--schwarz"}}) {
      einstellen(e);
      a.abschnitt(einstellungsname(e));
      Diagrammflaeche* flaeche = f->zugang()->diagramme();
      QAccessibleInterface* diagramme = QAccessible::queryAccessibleInterface(flaeche);
      QVERIFY(diagramme);
      zugang_eintragen(a, QStringLiteral("Diagramme"), diagramme, {}, namen());
      for (int d = 0; d < diagramme->childCount(); ++d) {
        QAccessibleInterface* plot = diagramme->child(d);
        const QString k = QStringLiteral("Diagramme/%1").arg(d);
        zugang_eintragen(a, k, plot, {}, namen());
        // Every element; of the 251 grid points of the input and output
        // curves every tenth and the last (the same sentence with other numbers).
        const int n = plot->childCount();
        const bool kurve = DIAGRAMME[static_cast<std::size_t>(d)] == Diagramm::eingang_zeit ||
                           DIAGRAMME[static_cast<std::size_t>(d)] == Diagramm::ausgang_zeit;
        a.eintrag(k + ".elemente", QString::number(n));
        for (int i = 0; i < n; ++i)
          if (!kurve || i % 10 == 0 || i == n - 1)
            a.eintrag(QStringLiteral("%1/%2").arg(k).arg(i), plot->child(i)->text(QAccessible::Name));
        // The tooltip over the first, middle and last element.
        const std::vector<Diagrammelement>& elemente = flaeche->elemente(d);
        for (const int i : n > 0 ? std::set<int>{0, n / 2, n - 1} : std::set<int>{}) {
          const Rechteck& r = elemente[static_cast<std::size_t>(i)].rahmen;
          a.eintrag(QStringLiteral("%1/%2.hinweis").arg(k).arg(i),
                    hinweis_bei(QPoint((r.links + r.rechts - 1) / 2, r.unten - 1)));
        }
      }
    }
    pruefen(QStringLiteral("diagramme"), a);
  }

  // The help window (F1) in each colour scheme, the key table, and the
  // window "Werte" (Ctrl+T).
  void hilfe() {
    Auszug a = auszug(QStringLiteral("Textauszug: Hilfe, Tasten und das Fenster „Werte“"));
    f->hilfe_zeigen();
    Hilfefenster* h = f->hilfefenster();
    QVERIFY(h);
    const Widgetnamen hilfenamen{};
    fenster_eintragen(a, h, hilfenamen);
    a.abschnitt(QStringLiteral("Hilfe in den anderen Farbschemata"));
    f->kontrast_umschalten();
    a.eintrag(QStringLiteral("Hilfe, hoher Kontrast"), h->text());
    f->invertieren_click();
    a.eintrag(QStringLiteral("Hilfe, schwarz, hoher Kontrast"), h->text());
    f->kontrast_umschalten();
    a.eintrag(QStringLiteral("Hilfe, schwarz"), h->text());

    a.abschnitt(QStringLiteral("Tastentabelle"));
    int zeile = 0;
    for (const Tastenzeile& t : tastentabelle()) {
      const QString k = QStringLiteral("taste[%1]").arg(zeile++);
      a.eintrag(k + ".tasten", QString::fromStdString(tasten_gezeigt(t)));
      a.eintrag(k + ".wirkung", QString::fromStdString(text(t.wirkung)));
      for (const Kuerzel& kuerzel : t.kuerzel)
        a.eintrag(QStringLiteral("%1.kuerzel[%2]").arg(k).arg(static_cast<int>(kuerzel.befehl)),
                  QKeySequence::listToString(qtastenfolgen(kuerzel.folgen), QKeySequence::NativeText));
    }

    // The window "Werte" in full, then its rows in another setting.
    bool erstes = true;
    for (const QStringList& e : {QStringList{}, QStringList{"--signal", "eine", "--f-ein", "60", "--t-max", "5"}}) {
      einstellen(e);
      f->vorlesung().werte_zeigen();
      Wertefenster* w = f->vorlesung().wertefenster();
      QVERIFY(w);
      QVERIFY(QTest::qWaitForWindowExposed(w));
      const Widgetnamen wertenamen{{w->linien(), "linien"}, {w->abtastwerte(), "abtastwerte"}};
      if (erstes) fenster_eintragen(a, w, wertenamen);
      erstes = false;
      a.abschnitt(QStringLiteral("Werte: %1").arg(einstellungsname(e)));
      for (const QLabel* l : w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        a.eintrag(wertenamen.pfad(l) + ".text", l->text());
      tabelle_eintragen(a, QStringLiteral("linien"), w->linien());
      tabelle_eintragen(a, QStringLiteral("abtastwerte"), w->abtastwerte());
    }
    pruefen(QStringLiteral("hilfe"), a);
  }

  // The dialogs as they come on screen: the numbered BMP file in every
  // case, "Bild speichern unter …", saving the values; the reasons a write
  // fails with; the notes the window shows.
  void dialoge() {
    Auszug a = auszug(QStringLiteral("Textauszug: Dialoge und Notizen"));
    Dialogmitschrift mitschrift(a, f.get());
    f->dialoge_setzen(&mitschrift);
    const QDir ordner(arbeitsordner.path());

    a.abschnitt(QStringLiteral("BMP-DATEI speichern"));
    mitschrift.fall(QStringLiteral("Knopf, Nein"), false);
    f->BdruckClick();
    Bildschirmaufnahme aufnahme;
    aufnahme.bildschirm = [] {
      QImage bild(4, 4, QImage::Format_RGB32);
      bild.fill(Qt::white);
      return bild;
    };
    mitschrift.fall(QStringLiteral("gespeichert"), true);
    QCOMPARE(bildschirm_speichern(mitschrift, aufnahme).art, Speicherergebnis::gespeichert);
    for (int n = 2; n <= 99; ++n) {
      QFile datei(ordner.filePath(bdruck_dateiname(n)));
      QVERIFY(datei.open(QIODevice::WriteOnly));
    }
    mitschrift.fall(QStringLiteral("alle 99 Nummern belegt"), true);
    QCOMPARE(bildschirm_speichern(mitschrift, aufnahme).art, Speicherergebnis::alle_belegt);
    QVERIFY(QFile::remove(ordner.filePath(bdruck_dateiname(7))));
    Bildschirmaufnahme schreibfehler = aufnahme;
    schreibfehler.schreiben = [](const QImage&, int, QIODevice&, QString*) { return false; };
    mitschrift.fall(QStringLiteral("Schreibfehler"), true);
    QCOMPARE(bildschirm_speichern(mitschrift, schreibfehler).art, Speicherergebnis::fehlgeschlagen);
    Bildschirmaufnahme sechzehn_bit = aufnahme;
    sechzehn_bit.bits = 16;
    mitschrift.fall(QStringLiteral("16 Bit pro Pixel"), true);
    QCOMPARE(bildschirm_speichern(mitschrift, sechzehn_bit).art, Speicherergebnis::fehlgeschlagen);
    Bildschirmaufnahme ohne_bild;
    ohne_bild.bildschirm = [] { return QImage(); };
    mitschrift.fall(QStringLiteral("kein Bild"), true);
    QCOMPARE(bildschirm_speichern(mitschrift, ohne_bild).art, Speicherergebnis::fehlgeschlagen);
    for (int n = 1; n <= 99; ++n) QFile::remove(ordner.filePath(bdruck_dateiname(n)));

    a.abschnitt(QStringLiteral("Bild speichern unter …"));
    const auto im_ordner = [&ordner](const QString& pfad) { return ordner.relativeFilePath(pfad); };
    dateidialog_mitschreiben(a, QStringLiteral("Dateidialog"), im_ordner);
    f->bild_speichern_taste();
    for (const QString& datei : {QStringLiteral("fehlt/bild.png"), QStringLiteral("bild.txt")}) {
      f->speicherort_setzen([&ordner, datei] { return std::optional<Speicherwahl>({ordner.filePath(datei), false}); });
      mitschrift.fall(datei, false);
      f->bild_speichern_taste();
    }

    a.abschnitt(QStringLiteral("Werte als CSV speichern"));
    f->vorlesung().werte_zeigen();
    Wertefenster* w = f->vorlesung().wertefenster();
    dateidialog_mitschreiben(a, QStringLiteral("Dateidialog"), im_ordner);
    QVERIFY(!w->speichern());
    w->dialoge_setzen(&mitschrift);
    w->speicherort_setzen([&ordner] { return ordner.filePath(QStringLiteral("fehlt/werte.csv")); });
    mitschrift.fall(QStringLiteral("fehlt/werte.csv"), false);
    QVERIFY(!w->speichern());
    // A FIFO nobody reads: the window does not wait for a reader.
    QVERIFY(::mkfifo(QFile::encodeName(ordner.filePath(QStringLiteral("werte.fifo"))).constData(), 0644) == 0);
    w->speicherort_setzen([&ordner] { return ordner.filePath(QStringLiteral("werte.fifo")); });
    mitschrift.fall(QStringLiteral("werte.fifo ohne Leser"), false);
    QVERIFY(!w->speichern());
    QFile::remove(ordner.filePath(QStringLiteral("werte.fifo")));
    w->close();

    a.abschnitt(QStringLiteral("Gründe, aus denen ein Schreiben scheitert"));
    for (const int nummer : {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, ELOOP,
                             EEXIST, EIO, ENXIO, ENODEV, EPIPE, EBADF, ETXTBSY, EBUSY, EXDEV, EMFILE, ENFILE, ENOMEM,
                             EAGAIN, EINVAL, ESTALE, ENOTCONN, ECONNRESET, EOPNOTSUPP, EHOSTDOWN, 4000}) {
      const char* name = strerrorname_np(nummer);
      a.eintrag(QStringLiteral("fehlergrund(%1)").arg(name ? QString::fromLatin1(name) : QString::number(nummer)),
                fehlergrund(nummer));
    }
    QBuffer puffer;
    QVERIFY(puffer.open(QIODevice::WriteOnly));
    QString grund;
    QVERIFY(!bmp_schreiben(QImage(), 24, puffer, &grund));
    a.eintrag(QStringLiteral("bmp_schreiben(leeres Bild)"), grund);

    a.abschnitt(QStringLiteral("Notizen"));
    int nummer = 0;
    for (const Szenario& s : szenarien()) {
      f->vorlesung().szenario_waehlen(s);
      a.eintrag(QStringLiteral("Szenario Alt+%1").arg(++nummer), notiztext());
    }
    f->groesser();
    a.eintrag(QStringLiteral("Strg+Plus, größer passt nicht"), notiztext());
    Vorlesung& v = f->vorlesung();
    for (QScrollBar* balken : {f->bedienfeld().SB_fein(), f->bedienfeld().SB_fsperr()}) {
      const QString name = namen().name(balken);
      v.durchlauf_umschalten(balken);
      a.eintrag(QStringLiteral("Durchlauf %1").arg(name), notiztext());
      v.langsamer();
      a.eintrag(QStringLiteral("Durchlauf %1 langsamer").arg(name), notiztext());
      v.schneller();
      v.schneller();
      a.eintrag(QStringLiteral("Durchlauf %1 zweimal schneller").arg(name), notiztext());
      v.durchlauf_umschalten(balken);
      QVERIFY(!v.durchlauf().laeuft());
    }
    // No audio output here (the test's own PULSE_SERVER leads nowhere): the
    // program's own reason. Then an output that plays.
    v.klang_umschalten();
    a.eintrag(QStringLiteral("Anhören ohne Audioausgang"), notiztext());
    v.wiedergabe_setzen(std::make_unique<Stille>());
    v.klang_umschalten();
    a.eintrag(QStringLiteral("Anhören"), notiztext());
    pruefen(QStringLiteral("dialoge"), a);
  }

  // The notices for a screen reader: as the core writes them over the table
  // of settings, and as the window speaks them after each kind of action.
  void meldungen() {
    Auszug a = meldungen_kern(auszug(QStringLiteral("Textauszug: Meldungen für den Bildschirmleser")));
    a.abschnitt(QStringLiteral("Im Fenster, nach je einer Aktion"));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QSignalSpy spy(f->zugang()->meldungen(), &Meldungsfeld::gemeldet);
    const Bedienfeld& b = f->bedienfeld();
    const std::pair<const char*, std::function<void()>> aktionen[] = {
        {"SB_fein auf 60 kHz", [&] { b.SB_fein()->setValue(12); }},
        {"SB_fsperr auf 2.5 kHz", [&] { b.SB_fsperr()->setValue(2); }},
        {"rechteckförmiges Band", [&] { b.RG_ein_eintrag(1)->click(); }},
        {"CB_tmax auf 60 Ts", [&] {
           b.CB_tmax()->setCurrentIndex(4);
           emit b.CB_tmax()->activated(4);
         }},
        {"Zufällige Phasenwinkel", [&] { b.B_phi()->click(); }},
        {"Hintergrundfarbe invertieren", [&] { b.B_hintergrund()->click(); }},
        {"Strg+Umschalt+K", [&] { QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"Hintergrundfarbe invertieren im hohen Kontrast", [&] { b.B_hintergrund()->click(); }},
        {"Strg+Umschalt+K noch einmal", [&] { QTest::keyClick(f.get(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier); }},
        // The sweep at its slowest, stopped before its first step.
        {"F6 dreimal", [&] { for (int i = 0; i < 3; ++i) QTest::keyClick(f.get(), Qt::Key_F6); }},
        {"F5", [&] { QTest::keyClick(f.get(), Qt::Key_F5); }},
        {"Esc hält den Durchlauf an", [&] { QTest::keyClick(f.get(), Qt::Key_Escape); }},
        {"F7", [&] { QTest::keyClick(f.get(), Qt::Key_F7); }},
        {"Strg+C", [&] { QTest::keyClick(f.get(), Qt::Key_C, Qt::ControlModifier); }},
        {"Strg+0", [&] { QTest::keyClick(f.get(), Qt::Key_0, Qt::ControlModifier); }},
    };
    for (const auto& [name, aktion] : aktionen) {
      spy.clear();
      aktion();
      QVERIFY2(spy.wait(5000), name);
      a.eintrag(QString::fromUtf8(name), spy.takeFirst().at(0).toString());
    }
    pruefen(QStringLiteral("meldungen"), a);
  }

  void kern() { pruefen(QStringLiteral("kern"), kern_auszug(auszugssprache())); }

  void befehlszeile() { pruefen(QStringLiteral("befehlszeile"), befehlszeile_auszug(auszugssprache())); }
};

// As the program starts: its name, Qt's German texts, its style. The locale
// is fixed and the sound server is one that is not there, so the dump does
// not follow the machine it runs on. (The offscreen platform has no
// accessibility bridge, so QAccessible::isActive() stays false; what the
// window adds only for an active screen reader, the spoken value labels,
// meldungen takes from the core.)
int main(int argc, char* argv[]) {
  if (auszugssprache() != QLatin1String("de")) {
    std::fprintf(stderr, "tst_textauszug: nur die Sprache de gibt es bisher, nicht %s\n", qPrintable(auszugssprache()));
    return 1;
  }
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LANG", "C.UTF-8");
  qputenv("PULSE_SERVER", "unix:/nicht-vorhanden/pulse");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");  // Qt's own file dialog, not a desktop's
  QApplication app(argc, argv);
  programm_benennen();
  anwendung_einrichten(app);
  TstTextauszug test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_textauszug.moc"
