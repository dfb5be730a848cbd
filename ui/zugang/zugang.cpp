/*
 * Wires screen reader access onto the main window. It installs the factory for the plot widget and
 * the notice field, creates both, places the plots in the Tab order and names every control.
 * Control changes, sweep events and plot moves become deferred notices through melden, whose text
 * is built from the state only when the notice field speaks. After each redraw, neu_gezeichnet
 * refreshes the plot widget and the spoken names of the two value labels.
 */
#include "ui/zugang/zugang.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "display/beschreibung.h"
#include "display/durchlaufansage.h"
#include "display/sprechtext.h"
#include "signal/texte/sprache.h"
#include "signal/bedienelemente.h"
#include "signal/einstellungen.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/durchlauf.h"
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

Zugang::Zugang(TForm1& fenster, const Durchlauf& durchlauf) : QObject(&fenster), f_(fenster), durchlauf_(durchlauf) {
  setObjectName(QStringLiteral("Zugang"));
  // Qt asks the factory by class name, so the two widgets made next get this program's interfaces.
  QAccessible::installFactory(fabrik);
  diagramme_ = new Diagrammflaeche(f_);
  meldungen_ = new Meldungsfeld(&f_);
  // The plots take their place in the Tab order after the control before
  // them; Escape leads back to the start.
  const std::vector<Bedienelement> reihe = tab_reihe();
  const auto stelle = std::find(reihe.begin(), reihe.end(), Bedienelement::Diagramme);
  // Diagramme must be in tab_reihe and not first: it follows the control listed just before it.
  QWidget::setTabOrder(f_.bedienfeld().element(*std::prev(stelle)), diagramme_);
  namen_setzen();

  // Each notice is passed as a lambda, so its text is written from the state only when it is
  // spoken.
  const auto spektrum = [this] { melden([this] { return meldung_spektrum(f_.zustand()); }); };
  // A step by hand says the new value first; a sweep's steps say nothing.
  const auto regler = [this](Durchlaufregler r) {
    return [this, r] {
      // Checked at each change: during a sweep the steps stay silent, because the sweep's own
      // notices speak.
      if (!durchlauf_.laeuft()) melden([this, r] { return regler_ansage(f_.zustand(), r); });
    };
  };
  connect(f_.bedienfeld().SB_fein(), &QScrollBar::valueChanged, this, regler(Durchlaufregler::fein));
  connect(f_.bedienfeld().SB_fsperr(), &QScrollBar::valueChanged, this, regler(Durchlaufregler::fsperr));
  connect(f_.bedienfeld().RG_ein_gruppe(), &QButtonGroup::idToggled, this, [spektrum](int, bool an) {
    // idToggled also fires for the button turned off; only the one turned on speaks.
    if (an) spektrum();
  });
  connect(f_.bedienfeld().CB_tmax(), &QComboBox::activated, this, [this] { melden([this] { return meldung_zeitbereich(f_.zustand()); }); });
  connect(f_.bedienfeld().B_phi(), &QPushButton::clicked, this, [this] { melden([this] { return meldung_phasen(f_.zustand()); }); });
  connect(f_.bedienfeld().B_hintergrund(), &QPushButton::clicked, this,
          [this] { melden([this] { return meldung_farbschema(f_.zustand(), f_.hoher_kontrast()); }); });
  // After every redraw the plot widget and the label names follow the new state.
  connect(&f_, &TForm1::gezeichnet, this, &Zugang::neu_gezeichnet);
  connect(&f_, &TForm1::kontrast_umgeschaltet, this, [this] { melden([this] { return meldung_kontrast(f_.hoher_kontrast()); }); });
  // Landing on the time range's list says its value: the list names only what it shows.
  f_.bedienfeld().CB_tmax()->installEventFilter(this);
  durchlauf_verbinden();
  diagramme_verbinden();
}

bool Zugang::eventFilter(QObject* objekt, QEvent* e) {
  if (e->type() == QEvent::FocusIn && objekt == f_.bedienfeld().CB_tmax() &&
      static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
    melden([this] { return meldung_zeitbereich(f_.zustand()); });
  return QObject::eventFilter(objekt, e);
}

void Zugang::durchlauf_verbinden() {
  const auto regler = [this] {
    // The sweep's scroll bar decides which setting is named; any bar other than SB_fsperr counts
    // as fein.
    return durchlauf_.balken() == f_.bedienfeld().SB_fsperr() ? Durchlaufregler::fsperr : Durchlaufregler::fein;
  };
  connect(&durchlauf_, &Durchlauf::gestartet, this, [this, regler] {
    // Kept from the start, so that the stop notice names the setting that was swept.
    gefegt_ = regler();
    melden([this, r = gefegt_] { return durchlauf_ansage_start(r, durchlauf_.takt()); });
  });
  connect(&durchlauf_, &Durchlauf::tempo_gewechselt, this,
          [this] { melden([this] { return durchlauf_ansage_tempo(durchlauf_.takt()); }); });
  connect(&durchlauf_, &Durchlauf::angehalten, this,
          [this] { melden([this, r = gefegt_] { return durchlauf_ansage_stopp(f_.zustand(), r); }); });
}

// Entering the plots names the current one; landing on a plot's first or
// last element says so.
void Zugang::diagramme_verbinden() {
  connect(diagramme_, &Diagrammflaeche::betreten, this, [this] {
    melden([this] {
      // Plots are spoken by position counted from 1, then by name: index 2 is spoken as 3.
      return text(SprachText::diagramm_betreten,
                  {std::to_string(diagramme_->diagramm_index() + 1), diagrammname(diagramme_->diagramm())});
    });
  });
  connect(diagramme_, &Diagrammflaeche::element_gewaehlt, this, [this] {
    const int e = diagramme_->element();
    const int anzahl = static_cast<int>(diagramme_->elemente(diagramme_->diagramm_index()).size());
    // −1, the whole plot, says nothing; element 0 says first; with 8 elements, element 7 says
    // last. A plot of one element says only first, since that test comes first.
    if (e == 0) melden([] { return text(SprachText::element_erstes); });
    else if (e >= 0 && e + 1 == anzahl) melden([] { return text(SprachText::element_letztes); });
  });
}

void Zugang::namen_setzen() {
  fenster_als_fenster(&f_);
  const Bedienfeld& b = f_.bedienfeld();
  const auto text_von = [](Bedienelement e, Textart art) {
    const auto t = bedientext(e, art);
    return t ? std::optional(q(*t)) : std::nullopt;
  };
  for (const Bedienzeile& z : bedienelemente())
    if (z.art == Elementart::feld) {
      // value() requires a catalogue name for every panel; a missing one throws
      // std::bad_optional_access.
      b.element(z.element)->setAccessibleName(text_von(z.element, Textart::name).value());
      als_gruppe(b.element(z.element));
    }
  const auto khz_von = [](void (*setzen)(Zustand&, int), Real Zustand::*wert) {
    auto z = std::make_shared<Zustand>();
    // Copies share one scratch Zustand per scroll bar: the setter fills it for a position and the
    // field is divided by 1000, so a field of 2500 gives 2.5.
    return [setzen, wert, z](int position) {
      setzen(*z, position);
      return *z.*wert / 1000;
    };
  };
  // A sweep's steps are not spoken: its notices say what it does.
  const auto gefegt = [this](QScrollBar* balken) { return [this, balken] { return durchlauf_.balken() == balken; }; };
  als_wertregler(b.SB_fein(), khz_von(f_ein_setzen, &Zustand::f_ein), gefegt(b.SB_fein()));
  als_wertregler(b.SB_fsperr(), khz_von(f_sperr_setzen, &Zustand::f_sperr), gefegt(b.SB_fsperr()));

  // Clean names for speech, the screen keeping its own spelling; the
  // tooltips, written for a voice; captions linked to what they name.
  for (const Bedienzeile& z : bedienelemente()) {
    QWidget* w = b.element(z.element);
    if (!w || z.art == Elementart::feld) continue;
    if (const auto name = text_von(z.element, Textart::name)) w->setAccessibleName(*name);
    if (const auto beschreibung = text_von(z.element, Textart::beschreibung)) w->setAccessibleDescription(*beschreibung);
    // A caption with a target becomes that control's buddy, linking the two.
    if (auto* l = qobject_cast<QLabel*>(w); l && z.fuer) l->setBuddy(b.element(*z.fuer));
  }
  for (int i = 0; i < b.CB_tmax()->count(); ++i) {
    Zustand z;
    t_max_setzen(z, i);
    // Each list entry is named by filling a scratch Zustand for that index and speaking t_max in
    // steps of T_s with one decimal.
    b.CB_tmax()->setItemData(i, q(tmax_eintrag_name(sprechzahl(z.t_max / z.T_s, 1))), Qt::AccessibleTextRole);
  }
  // The first call sets the plot widget's geometry and the labels' spoken names.
  neu_gezeichnet();
}

void Zugang::neu_gezeichnet() {
  diagramme_->neu_gezeichnet();
  // The label names are written only while an accessibility client is active, since only such a
  // client reads them.
  if (QAccessible::isActive()) {
    // The value labels as their text is spoken.
    const Zustand& z = f_.zustand();
    f_.bedienfeld().L_fein()->setAccessibleName(q(sprech_khz(z.f_ein)));
    f_.bedienfeld().L_fsperr()->setAccessibleName(q(sprech_khz(z.f_sperr)));
  }
}

void Zugang::melden(std::function<std::string()> text) {
  // Wraps the string producer in a QString one, still evaluated only when the notice is spoken.
  meldungen_->melden([text = std::move(text)] { return q(text()); });
}
