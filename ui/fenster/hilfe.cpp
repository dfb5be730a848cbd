#include "ui/fenster/hilfe.h"

#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "display/hilfe.h"
#include "signal/texte/hilfe.h"
#include "ui/fenster/zoom.h"
#include "ui/qtext.h"

namespace {

// The window's designed size, at factor 1.
constexpr QSize GROESSE(620, 680);

}  // namespace

Hilfefenster::Hilfefenster(const Zustand& z, QWidget* eltern)
    : QDialog(eltern), z_(z), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("Hilfe"));
  setWindowTitle(qtext(HilfeText::fenstertitel));
  setModal(false);
  browser_->setOpenLinks(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(GROESSE);
  auffrischen();
}

void Hilfefenster::auffrischen() { browser_->setHtml(QString::fromStdString(hilfe_html(z_, kontrast_))); }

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
