#include "ui/fenster/hilfe.h"

#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "signal/szenarien.h"
#include "display/kontrast.h"
#include "signal/tastentabelle.h"
#include "ui/fenster/zoom.h"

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
      .arg(QString::fromStdString(tasten_gezeigt(zeile)), QString::fromStdString(text(zeile.wirkung)));
}

const char* const ERKLAERUNG = R"(
<h2>Abtastung und Rekonstruktion</h2>
<p>Links stehen drei Signale über der Zeit, in der Mitte ihre zweiseitigen
Linienspektren über der Frequenz von &minus;f_s bis +f_s.</p>

<h3>Abtastung</h3>
<p>Das zeitkontinuierliche Eingangssignal &ndash; eine Kosinusschwingung oder ein
&bdquo;Band&ldquo; aus zehn Kosinusschwingungen &ndash; wird mit der festen
Abtastfrequenz f_s = 100 kHz abgetastet, also alle T_s = 10 &micro;s.</p>

<h3>PAM-Signal</h3>
<p>Die Abtastung macht aus dem Signal eine Folge von Impulsen, das PAM-Signal
(Puls-Amplituden-Modulation). Die Höhe jedes Impulses ist der Momentanwert des
Eingangssignals im Abtastzeitpunkt k&middot;T_s; dünn darüber liegt das
Eingangssignal selbst.</p>

<h3>Spiegellinien</h3>
<p>Das Spektrum des PAM-Signals enthält die Linien des Eingangssignals
(Basisband) und ihre Wiederholungen um jedes Vielfache von f_s. Im Bild sind die
Spiegellinien neben &plusmn;f_s zu sehen: zu einer Linie bei f gehören Linien
bei f_s &minus; f und f &minus; f_s, mit derselben Amplitude.</p>

<h3>Aliasing</h3>
<p>Liegt f_ein über f_s/2 = 50 kHz, fällt die Spiegellinie f_s &minus; f_ein unter
f_s/2, also näher an 0 als die Linie des Eingangssignals. Der Tiefpass kann die
beiden dann nicht mehr richtig trennen: das rekonstruierte Signal schwingt mit
der falschen, niedrigeren Frequenz. Ohne Aliasing abtasten lässt sich nur ein
Signal mit f_ein &lt; f_s/2 (Abtasttheorem).</p>

<h3>Idealer Tiefpass</h3>
<p>Das Ausgangssignal entsteht aus dem PAM-Signal durch einen idealen Tiefpass
mit der Sperr-Grenzfrequenz f_sperr: jede Linie mit |f| &lt; f_sperr geht
unverändert durch, jede andere wird gesperrt (auch eine Linie genau auf
f_sperr). Die grauen Flächen im unteren Spektrum sind die Sperrbereiche. Das
Eingangssignal kommt genau dann wieder heraus, wenn alle Basisbandlinien und
keine Spiegellinie durchgelassen werden: f_ein &lt; f_sperr &le; f_s &minus; f_ein.</p>

<h3>Hinweise im Bild</h3>
<p>Mit der Maus auf eine Linie, eine Kurve oder einen Sperrbereich zeigen: ein
Hinweis nennt, was dort liegt &ndash; bei einer Linie Frequenz, Amplitude und
Herkunft, im Ausgangsspektrum auch, ob der Tiefpass sie durchlässt; bei einer
Kurve Zeit und Wert, im PAM-Bild auch den Impuls. Jedes Bedienelement erklärt
sich ebenso. Der Hinweis auf &bdquo;Zufällige Phasenwinkel&ldquo; nennt die
eingestellten Phasen in Grad, passend für die Befehlszeile (--phasen).</p>
)";

}  // namespace

QString hilfe_html(const Zustand& z, bool kontrast) {
  QString s = QString::fromUtf8(ERKLAERUNG);
  const auto farbe = [&](Farbe c) { return kontrast ? kontrastfarbe(c, z.hintergrund_weiss) : c; };
  const QString hintergrund =
      z.hintergrund_weiss ? QStringLiteral("weißer Hintergrund") : QStringLiteral("schwarzer Hintergrund");
  s += QStringLiteral("<h3>Farben (%1)</h3><table cellspacing=\"2\" cellpadding=\"3\">")
           .arg(kontrast ? QStringLiteral("hoher Kontrast, ") + hintergrund : hintergrund);
  s += farbzeile(farbe(z.farbe_hintergrund), QStringLiteral("Hintergrund der Diagramme"));
  s += farbzeile(farbe(z.farbe_vordergrund),
                 QStringLiteral("Achsen und Beschriftungen; im PAM-Bild das Eingangssignal über den Impulsen"));
  s += farbzeile(farbe(z.farbe_ein), QStringLiteral("Eingangssignal"));
  s += farbzeile(farbe(z.farbe_pam), QStringLiteral("Impulse des PAM-Signals"));
  s += farbzeile(farbe(FARBE_REKONSTRUIERT), QStringLiteral("rekonstruiertes Ausgangssignal"));
  s += farbzeile(farbe(z.farbe_linie), QStringLiteral("Basisbandlinien; bei einer Frequenz jede durchgelassene "
                                                      "Linie des Ausgangsspektrums"));
  if (kontrast) {
    s += farbzeile(farbe(FARBE_SPIEGEL), QStringLiteral("Spiegellinien neben &plusmn;f_s, mit einem Quadrat an der "
                                                        "Spitze; bei einem Band die durchgelassenen Spiegellinien "
                                                        "des Ausgangsspektrums"));
    s += farbzeile(farbe(z.farbe_gesperrt), QStringLiteral("gesperrte Linien, gestrichelt"));
  } else {
    s += farbzeile(FARBE_SPIEGEL, QStringLiteral("Spiegellinien neben &plusmn;f_s; bei einem Band die "
                                                 "durchgelassenen Spiegellinien des Ausgangsspektrums"));
    s += farbzeile(z.farbe_gesperrt, QStringLiteral("gesperrte Linien bei einer Frequenz"));
    s += farbzeile(FARBE_UNTERDRUECKT, QStringLiteral("gesperrte Linien eines Bandes (auf weißem Hintergrund nur "
                                                        "über einem Sperrbereich zu sehen)"));
  }
  s += farbzeile(farbe(FARBE_SPERRBAND), QStringLiteral("Sperrbereiche des idealen Tiefpasses"));
  s += QStringLiteral("</table>");

  s += QStringLiteral("<h3>Tasten</h3><table cellspacing=\"2\" cellpadding=\"3\">");
  for (const Tastenzeile& zeile : tastentabelle()) s += tastenzeile(zeile);
  s += QStringLiteral("</table>");

  s += QStringLiteral(
      "<h3>Für die Vorlesung</h3>"
      "<p><b>Durchlauf:</b> F5 lässt f ein Schritt für Schritt hinauf und wieder hinunter laufen, "
      "Umschalt+F5 ebenso f sperr, zwei Schritte je Sekunde; F6 und F7 ändern das Tempo. Jeder Schritt ist "
      "ein Schritt des Rollbalkens. Jede andere Taste und jeder Klick hält den Durchlauf an und bewirkt "
      "sonst nichts.</p>"
      "<p><b>Anhören:</b> F8 spielt das Eingangssignal 1,5 s lang, nach einer kurzen Pause das "
      "Ausgangssignal, beide 100-fach verlangsamt (f_s wird 1 kHz, 60 kHz werden 600 Hz) und gleich "
      "laut gerechnet; so ist Aliasing zu hören.</p>"
      "<p><b>Werte</b> (Strg+T) listet jede Linie der drei Spektren mit Frequenz, f/f_s, Amplitude, "
      "Phase, Herkunft und Durchlass, dazu die Abtastwerte u[k]; das Fenster folgt den Reglern, kopiert "
      "alles als Text und speichert es als CSV-Datei für eine deutsche Tabellenkalkulation.</p>"
      "<p><b>Szenarien:</b></p><table cellspacing=\"2\" cellpadding=\"3\">");
  std::size_t nummer = 1;
  for (const Szenario& sz : szenarien())
    s += QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b> (%3): %4</td></tr>")
             .arg(QString::fromStdString(tastenname(szenariotaste(nummer++).value_or(""))))
             .arg(QString::fromUtf8(sz.titel).toHtmlEscaped(), QString::fromUtf8(sz.name),
                  QString::fromUtf8(sz.satz).toHtmlEscaped());
  s += QStringLiteral("</table>");
  return s;
}

Hilfefenster::Hilfefenster(const Zustand& z, QWidget* eltern)
    : QDialog(eltern), z_(z), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("Hilfe"));
  setWindowTitle(QStringLiteral("Hilfe \u2013 Abtastung und Rekonstruktion"));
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
