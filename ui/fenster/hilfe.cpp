#include "ui/fenster/hilfe.h"

#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "signal/szenarien.h"
#include "signal/texte/hilfe.h"
#include "display/kontrast.h"
#include "signal/tastentabelle.h"
#include "ui/fenster/zoom.h"
#include "ui/qtext.h"

namespace {

// The window's designed size, at factor 1.
constexpr QSize GROESSE(620, 680);

QString rgb(Farbe c) { return QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b); }

// One row of the colour legend: a swatch, what has the colour, its RGB value.
QString farbzeile(Farbe c, const QString& bedeutung) {
  const QString name = QStringLiteral("#%1%2%3")
                           .arg(c.r, 2, 16, QLatin1Char('0'))
                           .arg(c.g, 2, 16, QLatin1Char('0'))
                           .arg(c.b, 2, 16, QLatin1Char('0'));
  // The swatch has a grey border, so that a white one shows on the white page.
  return QStringLiteral("<tr><td bgcolor=\"%1\" width=\"36\" style=\"border: 1px solid #808080\">&nbsp;</td>"
                        "<td>%2</td><td>%3</td></tr>")
      .arg(name, bedeutung, rgb(c));
}

QString tastenzeile(const Tastenzeile& zeile) {
  return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
      .arg(QString::fromStdString(tasten_gezeigt(zeile)), qtext(zeile.wirkung));
}

// The explanation: a heading and a paragraph for each topic.
QString erklaerung() {
  const struct {
    HilfeText titel, absatz;
  } abschnitte[] = {
      {HilfeText::abtastung_titel, HilfeText::abtastung},
      {HilfeText::pam_titel, HilfeText::pam},
      {HilfeText::spiegellinien_titel, HilfeText::spiegellinien},
      {HilfeText::aliasing_titel, HilfeText::aliasing},
      {HilfeText::tiefpass_titel, HilfeText::tiefpass},
      {HilfeText::hinweise_titel, HilfeText::hinweise},
  };
  QString s = QStringLiteral("\n<h2>%1</h2>\n<p>%2</p>\n").arg(qtext(HilfeText::titel), qtext(HilfeText::einleitung));
  for (const auto& a : abschnitte)
    s += QStringLiteral("\n<h3>%1</h3>\n<p>%2</p>\n").arg(qtext(a.titel), qtext(a.absatz));
  return s;
}

}  // namespace

QString hilfe_html(const Zustand& z, bool kontrast) {
  QString s = erklaerung();
  const auto farbe = [&](Farbe c) { return kontrast ? kontrastfarbe(c, z.hintergrund_weiss) : c; };
  const QString hintergrund =
      qtext(z.hintergrund_weiss ? HilfeText::hintergrund_weiss : HilfeText::hintergrund_schwarz);
  s += QStringLiteral("<h3>%1</h3><table cellspacing=\"2\" cellpadding=\"3\">")
           .arg(qtext(HilfeText::farben_titel,
                      kontrast ? qtext(HilfeText::farben_kontrast, hintergrund) : hintergrund));
  s += farbzeile(farbe(z.farbe_hintergrund), qtext(HilfeText::farbe_hintergrund));
  s += farbzeile(farbe(z.farbe_vordergrund), qtext(HilfeText::farbe_vordergrund));
  s += farbzeile(farbe(z.farbe_ein), qtext(HilfeText::farbe_ein));
  s += farbzeile(farbe(z.farbe_pam), qtext(HilfeText::farbe_pam));
  s += farbzeile(farbe(FARBE_REKONSTRUIERT), qtext(HilfeText::farbe_rekonstruiert));
  s += farbzeile(farbe(z.farbe_linie), qtext(HilfeText::farbe_linie));
  if (kontrast) {
    s += farbzeile(farbe(FARBE_SPIEGEL), qtext(HilfeText::farbe_spiegel_kontrast));
    s += farbzeile(farbe(z.farbe_gesperrt), qtext(HilfeText::farbe_gesperrt_kontrast));
  } else {
    s += farbzeile(FARBE_SPIEGEL, qtext(HilfeText::farbe_spiegel));
    s += farbzeile(z.farbe_gesperrt, qtext(HilfeText::farbe_gesperrt));
    s += farbzeile(FARBE_UNTERDRUECKT, qtext(HilfeText::farbe_unterdrueckt));
  }
  s += farbzeile(farbe(FARBE_SPERRBAND), qtext(HilfeText::farbe_sperrband));
  s += QStringLiteral("</table>");

  s += QStringLiteral("<h3>%1</h3><table cellspacing=\"2\" cellpadding=\"3\">").arg(qtext(HilfeText::tasten_titel));
  for (const Tastenzeile& zeile : tastentabelle()) s += tastenzeile(zeile);
  s += QStringLiteral("</table>");

  s += QStringLiteral("<h3>%1</h3>").arg(qtext(HilfeText::vorlesung_titel));
  for (const HilfeText absatz :
       {HilfeText::vorlesung_durchlauf, HilfeText::vorlesung_anhoeren, HilfeText::vorlesung_werte})
    s += QStringLiteral("<p>%1</p>").arg(qtext(absatz));
  s += QStringLiteral("<p><b>%1</b></p><table cellspacing=\"2\" cellpadding=\"3\">")
           .arg(qtext(HilfeText::szenarien_titel));
  std::size_t nummer = 1;
  for (const Szenario& sz : szenarien())
    s += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
             .arg(QString::fromStdString(tastenname(szenariotaste(nummer++).value_or(""))),
                  qtext(HilfeText::szenario_zeile, QString::fromUtf8(sz.titel).toHtmlEscaped(),
                        QString::fromUtf8(sz.name), QString::fromUtf8(sz.satz).toHtmlEscaped()));
  s += QStringLiteral("</table>");
  return s;
}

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

void Hilfefenster::auffrischen() { browser_->setHtml(hilfe_html(z_, kontrast_)); }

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
