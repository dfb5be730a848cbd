#include "ui/fenster/hilfe.h"

#include <QAction>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

#include "display/hilfe.h"
#include "signal/texte/hilfe.h"
#include "ui/fenster/tasten.h"
#include "ui/fenster/zoom.h"
#include "ui/qtext.h"
#include "ui/zugang/meldungen.h"

namespace {

// The window's designed size, at factor 1.
constexpr QSize GROESSE(620, 680);

}  // namespace

Hilfefenster::Hilfefenster(const Zustand& z, QWidget* eltern)
    : QDialog(eltern), z_(z), browser_(new QTextEdit(this)) {
  setObjectName(QStringLiteral("Hilfe"));
  setWindowTitle(qtext(HilfeText::fenstertitel));
  setModal(false);
  browser_->setReadOnly(true);
  // A caret the arrows move: a screen reader reads the line it lands on, not
  // the whole text.
  browser_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  browser_->setFocusPolicy(Qt::StrongFocus);
  browser_->setFocus();  // the window's focus, from its first showing on
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  const std::pair<Befehl, bool> spruenge[] = {{Befehl::naechste_ueberschrift, true}, {Befehl::vorige_ueberschrift, false}};
  for (const auto& [befehl, vor] : spruenge) {
    auto* a = new QAction(this);
    a->setShortcuts(tastenfolgen(befehl));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, vor = vor] { ueberschrift_springen(vor); });
    addAction(a);
  }
  resize(GROESSE);
  auffrischen();
}

void Hilfefenster::auffrischen() {
  const int stelle = browser_->textCursor().position();
  browser_->setHtml(QString::fromStdString(hilfe_html(z_, kontrast_)));
  QTextCursor c = browser_->textCursor();
  c.setPosition(std::min(stelle, browser_->document()->characterCount() - 1));
  browser_->setTextCursor(c);
}

void Hilfefenster::kontrast_setzen(bool an) {
  kontrast_ = an;
  auffrischen();
}

QString Hilfefenster::text() const { return browser_->toPlainText(); }

void Hilfefenster::zoom_setzen(Real faktor) {
  QSize g(skaliert(GROESSE.width(), faktor), skaliert(GROESSE.height(), faktor));
  if (const QScreen* schirm = screen()) g = g.boundedTo(schirm->availableGeometry().size());
  resize(g);
}

void Hilfefenster::ueberschrift_springen(bool vor) {
  const QTextBlock hier = browser_->textCursor().block();
  QTextBlock b = vor ? hier.next() : hier.previous();
  while (b.isValid() && b.blockFormat().headingLevel() == 0) b = vor ? b.next() : b.previous();
  // Made at the first notice, so that opening the window shows no empty one.
  if (!meldung_) meldung_ = new Meldungsfeld(this);
  if (!b.isValid()) {
    meldung_->melden([vor] {
      return qtext(vor ? HilfeText::keine_naechste_ueberschrift : HilfeText::keine_vorige_ueberschrift);
    });
    return;
  }
  // To the end first, so that the heading comes to rest at the top.
  QTextCursor c(browser_->document());
  c.movePosition(QTextCursor::End);
  browser_->setTextCursor(c);
  browser_->ensureCursorVisible();
  c.setPosition(b.position());
  browser_->setTextCursor(c);
  browser_->ensureCursorVisible();
  const QString titel = b.text();
  meldung_->melden([titel] { return qtext(HilfeText::ueberschrift_gemeldet, titel); });
}
