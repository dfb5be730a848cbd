#include "ui/zugang/zugang.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <memory>

#include "display/beschreibung.h"
#include "display/sprechtext.h"
#include "signal/einstellungen.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/tform1.h"
#include "ui/zugang/diagrammflaeche.h"
#include "ui/zugang/diagrammzugang.h"
#include "ui/zugang/meldungen.h"
#include "ui/zugang/steuerzugang.h"

namespace {

// Interfaces for the program's own widget classes.
QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt) {
  if (klasse == QLatin1String("Diagrammflaeche")) return diagrammzugang(objekt);
  if (klasse == QLatin1String("Meldungsfeld")) return meldungszugang(objekt);
  return nullptr;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Zugang::Zugang(TForm1& fenster) : QObject(&fenster), f_(fenster) {
  setObjectName(QStringLiteral("Zugang"));
  QAccessible::installFactory(fabrik);
  diagramme_ = new Diagrammflaeche(f_);
  meldungen_ = new Meldungsfeld(&f_);
  // The plots follow the explanation box; Escape leads back to the start.
  QWidget::setTabOrder(f_.bedienfeld().Memo1(), diagramme_);
  namen_setzen();

  const auto spektrum = [this] { melden([this] { return meldung_spektrum(f_.zustand()); }); };
  connect(f_.bedienfeld().SB_fein(), &QScrollBar::valueChanged, this, spektrum);
  connect(f_.bedienfeld().SB_fsperr(), &QScrollBar::valueChanged, this, spektrum);
  connect(f_.bedienfeld().RG_ein_gruppe(), &QButtonGroup::idToggled, this, [spektrum](int, bool an) {
    if (an) spektrum();
  });
  connect(f_.bedienfeld().CB_tmax(), &QComboBox::activated, this, [this] { melden([this] { return meldung_zeitbereich(f_.zustand()); }); });
  connect(f_.bedienfeld().B_phi(), &QPushButton::clicked, this, [this] { melden([this] { return meldung_phasen(f_.zustand()); }); });
  connect(f_.bedienfeld().B_hintergrund(), &QPushButton::clicked, this,
          [this] { melden([this] { return meldung_farbschema(f_.zustand(), f_.hoher_kontrast()); }); });
  connect(&f_, &TForm1::gezeichnet, this, &Zugang::neu_gezeichnet);
  connect(&f_, &TForm1::kontrast_umgeschaltet, this, [this] { melden([this] { return meldung_kontrast(f_.hoher_kontrast()); }); });
}

void Zugang::namen_setzen() {
  fenster_als_fenster(&f_);
  const std::pair<QWidget*, const char*> gruppen[] = {
      {f_.bedienfeld().Panel1(), "Eingangssignal"},
      {f_.bedienfeld().Panel5(), "Zeitbereich"},
      {f_.bedienfeld().Panel3(), "Rekonstruktion durch idealen Tiefpass"},
  };
  for (const auto& [w, name] : gruppen) {
    w->setAccessibleName(QString::fromUtf8(name));
    als_gruppe(w);
  }
  const auto khz_von = [](void (*setzen)(Zustand&, int), Real Zustand::*wert) {
    auto z = std::make_shared<Zustand>();
    return [setzen, wert, z](int position) {
      setzen(*z, position);
      return *z.*wert / 1000;
    };
  };
  als_wertregler(f_.bedienfeld().SB_fein(), khz_von(f_ein_setzen, &Zustand::f_ein));
  als_wertregler(f_.bedienfeld().SB_fsperr(), khz_von(f_sperr_setzen, &Zustand::f_sperr));

  // Clean names for speech; the screen keeps its own spelling.
  const std::pair<QWidget*, const char*> namen[] = {
      {f_.bedienfeld().Label1(), "Zeitkontinuierliches Eingangssignal"},
      {f_.bedienfeld().RG_ein(), "Art des Eingangssignals"},
      {f_.bedienfeld().RG_ein_eintrag(0), "eine Frequenz"},
      {f_.bedienfeld().RG_ein_eintrag(1), "rechteckförmiges Band"},
      {f_.bedienfeld().RG_ein_eintrag(2), "dreieckförmiges Band"},
      {f_.bedienfeld().B_phi(), "Zufällige Phasenwinkel"},
      {f_.bedienfeld().Label2(), "Signalfrequenz f ein in Kilohertz"},
      {f_.bedienfeld().SB_fein(), "Signalfrequenz f ein in Kilohertz"},
      {f_.bedienfeld().Label12(), "Zeitbereich in Abtastperioden"},
      {f_.bedienfeld().Label15(), "von 0 bis"},
      {f_.bedienfeld().CB_tmax(), "Zeitbereich in Abtastperioden"},
      {f_.bedienfeld().Memo1(), "Erklärung zum PAM-Signal"},
      {f_.bedienfeld().Label11(), "Ausgangssignal rekonstruiert durch"},
      {f_.bedienfeld().Label14(), "ein ideales Tiefpassfilter mit der"},
      {f_.bedienfeld().Label3(), "eingestellten Sperr-Grenzfrequenz"},
      {f_.bedienfeld().Label13(), "Sperr-Grenzfrequenz f sperr in Kilohertz"},
      {f_.bedienfeld().SB_fsperr(), "Sperr-Grenzfrequenz f sperr in Kilohertz"},
      {f_.bedienfeld().B_hintergrund(), "Hintergrundfarbe invertieren"},
      {f_.bedienfeld().Bdruck(), "BMP-Datei speichern"},
      {f_.bedienfeld().Bende(), "Programm beenden"},
  };
  for (const auto& [w, name] : namen) w->setAccessibleName(QString::fromUtf8(name));
  // The tooltips, written for a voice.
  const std::pair<QWidget*, const char*> beschreibungen[] = {
      {f_.bedienfeld().RG_ein_eintrag(0), "Eine Kosinusschwingung der Frequenz f ein mit der Amplitude 1."},
      {f_.bedienfeld().RG_ein_eintrag(1),
       "Zehn Kosinusschwingungen bei einem Zehntel, zwei Zehnteln bis zehn Zehnteln von f ein, alle mit der "
       "Amplitude 1."},
      {f_.bedienfeld().RG_ein_eintrag(2),
       "Zehn Kosinusschwingungen bei einem Zehntel bis zehn Zehnteln von f ein; die Amplituden 0,1 bis 1 "
       "steigen mit der Frequenz."},
      {f_.bedienfeld().B_phi(), "Zieht neue zufällige Phasenwinkel von 0 bis 179 Grad für die Komponenten 1 bis 10."},
      {f_.bedienfeld().SB_fein(),
       "5 bis 80 Kilohertz in Schritten von 5 Kilohertz. Beim Band liegt die höchste Komponente bei f ein."},
      {f_.bedienfeld().CB_tmax(),
       "Angezeigter Zeitbereich von 0 bis t max in Abtastperioden zu je 10 Mikrosekunden: 5, 10, 20, 40, "
       "60, 80, 100 oder 120 Abtastperioden."},
      {f_.bedienfeld().SB_fsperr(),
       "1,5 bis 80,5 Kilohertz in Schritten von 1 Kilohertz. Linien, deren Betrag der Frequenz unter f sperr "
       "liegt, gehen unverändert in das rekonstruierte Signal ein, alle anderen werden gesperrt."},
      {f_.bedienfeld().Memo1(),
       "Kurze Erklärung zum PAM-Signal; der Text lässt sich bearbeiten und wirkt sich auf nichts aus. F1 "
       "öffnet die ausführliche Hilfe."},
      {f_.bedienfeld().Bdruck(),
       "Speichert ein Bild des ganzen Bildschirms als nächste freie Datei MUSTROLAN01.BMP bis MUSTROLAN99.BMP "
       "im Arbeitsordner; eine vorhandene Datei wird nie ersetzt."},
  };
  for (const auto& [w, text] : beschreibungen) w->setAccessibleDescription(QString::fromUtf8(text));
  f_.bedienfeld().Label2()->setBuddy(f_.bedienfeld().SB_fein());
  f_.bedienfeld().Label13()->setBuddy(f_.bedienfeld().SB_fsperr());
  f_.bedienfeld().Label12()->setBuddy(f_.bedienfeld().CB_tmax());
  for (int i = 0; i < f_.bedienfeld().CB_tmax()->count(); ++i) {
    Zustand z;
    t_max_setzen(z, i);
    f_.bedienfeld().CB_tmax()->setItemData(i, q(sprechzahl(z.t_max / z.T_s, 1) + " Abtastperioden"), Qt::AccessibleTextRole);
  }
  neu_gezeichnet();
}

void Zugang::neu_gezeichnet() {
  diagramme_->neu_gezeichnet();
  if (QAccessible::isActive()) {
    // The value labels as their text is spoken.
    const Zustand& z = f_.zustand();
    f_.bedienfeld().L_fein()->setAccessibleName(q(sprech_khz(z.f_ein)));
    f_.bedienfeld().L_fsperr()->setAccessibleName(q(sprech_khz(z.f_sperr)));
  }
}

void Zugang::melden(std::function<std::string()> text) {
  meldungen_->melden([text = std::move(text)] { return q(text()); });
}
