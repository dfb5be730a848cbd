#include "ui/bilder/abbildung.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "display/flaeche/malerflaeche.h"
#include "display/flaeche/qfarbe.h"
#include "display/schrift.h"
#include "display/ablauf/zeichnen.h"
#include "signal/texte/meldungen.h"
#include "ui/bilder/ausgabe.h"
#include "ui/bilder/befehlszeile.h"
#include "ui/bilder/bildquelle.h"
#include "ui/bilder/textfeld_satz.h"
#include "ui/bilder/umrissgeraet.h"
#include "ui/bilder/ohne_fokusmarke.h"
#include "ui/fenster/einpassen.h"
#include "ui/fenster/zoom.h"
#include "ui/qtext.h"

namespace {

// Vector figures keep the screen's 96 pixels per inch, so a figure comes into
// a document at the size it has on screen.
constexpr int PUNKTE_PRO_ZOLL = 96;

const QString PROGRAMM = QStringLiteral("mustrolan");

// Vector figures draw the plots at this multiple of the zoom and let the
// painter scale them back: the surface then keeps its edges to a quarter of a
// screen pixel and writes its texts in the scalable face, which every
// document program can show, at any zoom including 1.
constexpr Real UEBERABTASTUNG = 4;

// The figure's part of the window, in the window's own (logical) pixels.
QRect bereich(const Bildquelle& quelle, const Abbildung& a) {
  const QRect bild = quelle.bildrechteck;
  if (!a.nur_diagramme) return bild;
  return skaliert(DIAGRAMMBEREICH, quelle.faktor).translated(bild.topLeft());
}

// Pixels of a raster figure per designed pixel: the zoom times the screen's
// pixel ratio, as the window draws its picture.
Real rasterfaktor(const Bildquelle& quelle) {
  return quelle.faktor * static_cast<Real>(quelle.fenster.devicePixelRatioF());
}

QColor hintergrundfarbe(const Bildquelle& quelle) {
  return qfarbe(quelle.zustand.farbe_hintergrund);
}

std::optional<QByteArray> raster(const Bildquelle& quelle, const Abbildung& a, const char* format, const QString& befehl,
                                 QString& grund) {
  QImage bild = abbildung_bild(quelle, a).convertToFormat(QImage::Format_RGB888);
  bild.setDevicePixelRatio(1);
  if (!befehl.isEmpty()) {
    bild.setText(QLatin1String(PNG_SCHLUESSEL_PROGRAMM), PROGRAMM);
    bild.setText(QLatin1String(PNG_SCHLUESSEL_BEFEHL), befehl);
  }
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  if (!bild.save(&puffer, format)) {
    grund = qtext(MeldungsText::bild_nicht_kodiert, QLatin1String(format));
    return std::nullopt;
  }
  return daten;
}

std::optional<QByteArray> pdf(const Bildquelle& quelle, const Abbildung& a, const QString& befehl, QString& grund) {
  const QSize groesse = abbildung_groesse(quelle, a);
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&puffer);
    pdf.setResolution(PUNKTE_PRO_ZOLL);
    pdf.setTitle(befehl);
    pdf.setCreator(PROGRAMM);
    // The page measures whole points: the picture's size rounded up.
    const QSizeF punkte(std::ceil(groesse.width() * 72.0 / PUNKTE_PRO_ZOLL),
                        std::ceil(groesse.height() * 72.0 / PUNKTE_PRO_ZOLL));
    pdf.setPageSize(QPageSize(punkte, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p;
    if (!p.begin(&pdf)) {
      grund = qtext(MeldungsText::pdf_nicht_angelegt);
      return std::nullopt;
    }
    // What the rounding adds at the right and bottom edge takes the background.
    p.fillRect(QRect(QPoint(0, 0), QSize(pdf.width() + 1, pdf.height() + 1)), hintergrundfarbe(quelle));
    abbildung_malen(p, quelle, a);
    p.end();
  }
  return daten;
}

std::optional<QByteArray> svg(const Bildquelle& quelle, const Abbildung& a, const QString& befehl, QString& grund) {
  const QSize groesse = abbildung_groesse(quelle, a);
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setResolution(PUNKTE_PRO_ZOLL);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(PROGRAMM);
    svg.setDescription(befehl);
    // Texts as outlines: a viewer without the program's face shows them alike.
    Umrissgeraet umrisse(svg);
    QPainter p;
    if (!p.begin(&umrisse)) {
      grund = qtext(MeldungsText::svg_nicht_angelegt);
      return std::nullopt;
    }
    abbildung_malen(p, quelle, a);
    p.end();
  }
  return daten;
}

// While it lives, the controls write in the scalable face, at the size the
// surface gives the plots' texts in vector figures, and labels where that face
// is wider are narrowed to their width, as the window's are at other factors.
// The designed face is bitmap strikes only, which a PDF or SVG cannot carry as
// text.
class Vektorschrift {
 public:
  explicit Vektorschrift(const Bildquelle& quelle)
      : fenster_(quelle.fenster), wertlabels_(quelle.wertlabels), alt_(quelle.fenster.font()) {
    QFont f = steuerschrift(UEBERABTASTUNG * quelle.faktor);
    f.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(f.pixelSize() / UEBERABTASTUNG))));
    fenster_.setFont(f);
    for (QLabel* l : fenster_.findChildren<QLabel*>()) {
      if (std::find(wertlabels_.begin(), wertlabels_.end(), l) != wertlabels_.end()) continue;
      // Read after the window's font has changed: whether the label has a
      // font of its own tells, not the font it now inherits.
      labels_.push_back({l, l->size(), l->testAttribute(Qt::WA_SetFont) ? l->font() : QFont()});
      beschriftung_einpassen(l, l->width());
    }
  }
  ~Vektorschrift() {
    fenster_.setFont(alt_);
    for (const auto& [l, groesse, schrift] : labels_) {
      l->setFont(schrift);
      l->resize(groesse);
    }
  }
  Vektorschrift(const Vektorschrift&) = delete;
  Vektorschrift& operator=(const Vektorschrift&) = delete;

 private:
  QWidget& fenster_;
  const std::vector<QLabel*>& wertlabels_;  // they keep their text's width
  QFont alt_;
  struct Label {
    QLabel* l;
    QSize groesse;
    QFont schrift;  // what the label set itself; empty: all from the window
  };
  std::vector<Label> labels_;
};

// Paints the controls below eltern over what the painter holds, each drawn by
// its own style as lines, fills and texts: parents before their children,
// siblings bottom to top, each only where its parents show it (sichtbar, in
// the window's coordinates). Every control is rendered on its own, with the
// clip reset to the whole figure first: on vector devices a render leaves its
// last clip behind, which would cut into whatever is drawn next. A text box's
// viewport is set from the lines the window shows (saetze).
void steuerelemente_malen(QPainter& p, QWidget& fenster, QWidget& eltern, const QRect& sichtbar,
                          const QRect& ganz, const std::vector<Textfeldsatz>& saetze) {
  for (QObject* o : eltern.children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->isVisibleTo(&fenster)) continue;
    const QPoint ort = w->mapTo(&fenster, QPoint(0, 0));
    const QRect teil = sichtbar & QRect(ort, w->size());
    if (teil.isEmpty()) continue;
    p.save();
    p.setClipRect(ganz);
    p.translate(ort);
    const auto satz = std::find_if(saetze.begin(), saetze.end(), [w](const Textfeldsatz& s) { return s.ansicht == w; });
    if (satz != saetze.end()) {
      p.setClipRect(teil.translated(-ort));
      textfeld_malen(p, *satz, w->font());
      p.restore();
      continue;
    }
    w->render(&p, QPoint(), QRegion(teil.translated(-ort)), QWidget::DrawWindowBackground);
    p.restore();
    steuerelemente_malen(p, fenster, *w, teil, ganz, saetze);
  }
}

}  // namespace

std::optional<Bildformat> bildformat(const QString& datei) {
  const QString endung = QFileInfo(datei).suffix();
  return endung.isEmpty() ? std::nullopt : bildformat_aus_name(endung);
}

QString bildformat_name(Bildformat format) {
  switch (format) {
    case Bildformat::png: return QStringLiteral("png");
    case Bildformat::bmp: return QStringLiteral("bmp");
    case Bildformat::pdf: return QStringLiteral("pdf");
    case Bildformat::svg: return QStringLiteral("svg");
  }
  return QString();
}

std::optional<Bildformat> bildformat_aus_name(const QString& name) {
  for (Bildformat f : {Bildformat::png, Bildformat::bmp, Bildformat::pdf, Bildformat::svg})
    if (name.compare(bildformat_name(f), Qt::CaseInsensitive) == 0) return f;
  return std::nullopt;
}

QSize abbildung_groesse(const Bildquelle& quelle, const Abbildung& a) { return bereich(quelle, a).size(); }

QImage abbildung_bild(const Bildquelle& quelle, const Abbildung& a) {
  if (a.nur_diagramme) return quelle.bild.copy(skaliert(DIAGRAMMBEREICH, rasterfaktor(quelle)));
  const OhneFokusmarke ohne_marke(quelle.fenster);
  return quelle.fenster.grab(quelle.bildrechteck).toImage().convertToFormat(QImage::Format_RGB32);
}

void abbildung_malen(QPainter& p, const Bildquelle& quelle, const Abbildung& a) {
  const QRect r = bereich(quelle, a);
  const QRect bild = quelle.bildrechteck;
  // The plots, redrawn from the window's settings through the painter surface
  // and recorded as painter commands.
  QPicture diagramme;
  {
    Malerflaeche maler(diagramme, UEBERABTASTUNG * quelle.faktor);
    maler.zustand_uebernehmen(quelle.flaeche);
    Zustand z = quelle.zustand;
    zeichnen(z, maler);
  }
  p.save();
  p.setClipRect(QRect(QPoint(0, 0), r.size()));
  p.translate(-r.topLeft());
  p.save();
  p.translate(bild.topLeft());
  p.scale(1 / static_cast<double>(UEBERABTASTUNG), 1 / static_cast<double>(UEBERABTASTUNG));
  p.drawPicture(0, 0, diagramme);
  p.restore();
  if (!a.nur_diagramme) {
    const OhneFokusmarke ohne_marke(quelle.fenster);
    // The text boxes' lines as the window sets them, before the face changes.
    std::vector<Textfeldsatz> saetze;
    for (QPlainTextEdit* feld : quelle.fenster.findChildren<QPlainTextEdit*>())
      if (feld->isVisibleTo(&quelle.fenster)) saetze.push_back(textfeld_satz(*feld));
    const Vektorschrift schrift(quelle);
    steuerelemente_malen(p, quelle.fenster, quelle.fenster, r, r, saetze);
  }
  p.restore();
}

std::optional<QByteArray> abbildung_kodieren(const Bildquelle& quelle, const Abbildung& a, Bildformat format,
                                             const QString& datei, QString& grund) {
  // Raster figures come at the window's device pixels, vector figures at its
  // logical size.
  // A target whose name does not say the format (a pipe) names it with --format.
  const QString format_angabe = bildformat(datei) == format ? QString() : bildformat_name(format);
  const auto befehl = [&](Real skala) {
    return befehlszeile(quelle.zustand, quelle.flaeche.hoher_kontrast, a.nur_diagramme, skala, datei, format_angabe);
  };
  switch (format) {
    case Bildformat::png: return raster(quelle, a, "PNG", befehl(rasterfaktor(quelle)), grund);
    case Bildformat::bmp: return raster(quelle, a, "BMP", QString(), grund);
    case Bildformat::pdf: return pdf(quelle, a, befehl(quelle.faktor), grund);
    case Bildformat::svg: return svg(quelle, a, befehl(quelle.faktor), grund);
  }
  grund = qtext(MeldungsText::bildformat_unbekannt);
  return std::nullopt;
}

bool abbildung_speichern(const Bildquelle& quelle, const Abbildung& a, const QString& datei, QString& grund) {
  const std::optional<Bildformat> format = bildformat(datei);
  if (!format) {
    grund = qtext(MeldungsText::endung_kein_bildformat, QFileInfo(datei).suffix());
    return false;
  }
  const std::optional<QByteArray> daten = abbildung_kodieren(quelle, a, *format, datei, grund);
  if (!daten) return false;
  return ausgabe_schreiben(datei, *daten, grund, Schreibweise::fenster);
}

void abbildung_kopieren(const Bildquelle& quelle, const Abbildung& a) {
  QGuiApplication::clipboard()->setImage(abbildung_bild(quelle, a));
}
