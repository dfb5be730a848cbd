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
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "display/beschreibung.h"
#include "display/sprechtext.h"
#include "signal/bedienelemente.h"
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
  // The plots take their place in the Tab order after the control before
  // them; Escape leads back to the start.
  const std::vector<Bedienelement> reihe = tab_reihe();
  const auto stelle = std::find(reihe.begin(), reihe.end(), Bedienelement::Diagramme);
  QWidget::setTabOrder(f_.bedienfeld().element(*std::prev(stelle)), diagramme_);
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
  const Bedienfeld& b = f_.bedienfeld();
  const auto text_von = [](Bedienelement e, Textart art) {
    const auto t = bedientext(e, art);
    return t ? std::optional(q(*t)) : std::nullopt;
  };
  for (const Bedienzeile& z : bedienelemente())
    if (z.art == Elementart::feld) {
      b.element(z.element)->setAccessibleName(text_von(z.element, Textart::name).value());
      als_gruppe(b.element(z.element));
    }
  const auto khz_von = [](void (*setzen)(Zustand&, int), Real Zustand::*wert) {
    auto z = std::make_shared<Zustand>();
    return [setzen, wert, z](int position) {
      setzen(*z, position);
      return *z.*wert / 1000;
    };
  };
  als_wertregler(b.SB_fein(), khz_von(f_ein_setzen, &Zustand::f_ein));
  als_wertregler(b.SB_fsperr(), khz_von(f_sperr_setzen, &Zustand::f_sperr));

  // Clean names for speech, the screen keeping its own spelling; the
  // tooltips, written for a voice; captions linked to what they name.
  for (const Bedienzeile& z : bedienelemente()) {
    QWidget* w = b.element(z.element);
    if (!w || z.art == Elementart::feld) continue;
    if (const auto name = text_von(z.element, Textart::name)) w->setAccessibleName(*name);
    if (const auto beschreibung = text_von(z.element, Textart::beschreibung)) w->setAccessibleDescription(*beschreibung);
    if (auto* l = qobject_cast<QLabel*>(w); l && z.fuer) l->setBuddy(b.element(*z.fuer));
  }
  for (int i = 0; i < b.CB_tmax()->count(); ++i) {
    Zustand z;
    t_max_setzen(z, i);
    b.CB_tmax()->setItemData(i, q(tmax_eintrag_name(sprechzahl(z.t_max / z.T_s, 1))), Qt::AccessibleTextRole);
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
