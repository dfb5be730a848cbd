#include "ui/dialoge.h"

#include <QMessageBox>
#include <QPixmap>
#include <QStyle>

#include "display/sprechtext.h"
#include "ui/zugang/steuerzugang.h"

namespace {

// A message box that shows its text with exactly the given line breaks and
// blanks: every line is set in one piece (a message box would otherwise wrap
// a long line at its own width), and the box grows to the longest line.
// Notes where the box stood before it goes.
QMessageBox::StandardButton zeigen(QWidget* fenster, QMessageBox::Icon art, const QString& text,
                                   const QString& gesprochen, QMessageBox::StandardButtons knoepfe, QRect& ort) {
  QMessageBox box(art, QString(), QString(), knoepfe, fenster);
  box.setTextFormat(Qt::RichText);
  // Each break as <br>: a trailing line break in the text would otherwise be
  // dropped.
  box.setText(QStringLiteral("<p style=\"white-space:pre\">") +
              text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")) +
              QStringLiteral("</p>"));
  // Polished first, so that the icon is made at the zoom's size; an icon
  // that has no picture that large is enlarged, smoothly.
  box.ensurePolished();
  box.setIcon(art);
  const int groesse = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
  const QPixmap bild = box.iconPixmap();
  if (!bild.isNull() && bild.deviceIndependentSize().width() < groesse) {
    QPixmap gross = bild.scaled(QSize(groesse, groesse) * bild.devicePixelRatio(), Qt::KeepAspectRatio,
                                Qt::SmoothTransformation);
    gross.setDevicePixelRatio(bild.devicePixelRatio());
    box.setIconPixmap(gross);
  }
  // A screen reader reads the text once, as words, not the screen's markup.
  als_meldungsfenster(&box, gesprochen.isEmpty() ? QString::fromStdString(dialog_sprechtext(text.toStdString()))
                                                 : gesprochen);
  const int antwort = box.exec();
  ort = box.frameGeometry();
  return static_cast<QMessageBox::StandardButton>(antwort);
}

}  // namespace

class Dialoge::Mit {
 public:
  Mit(Dialoge& d, const QString& gesprochen) : d_(d) { d_.gesprochen_ = gesprochen; }
  ~Mit() { d_.gesprochen_.clear(); }
  Mit(const Mit&) = delete;
  Mit& operator=(const Mit&) = delete;

 private:
  Dialoge& d_;
};

bool Dialoge::frage(const QString& text, const QString& gesprochen) {
  const Mit mit(*this, gesprochen);
  return frage(text);
}

void Dialoge::warnung(const QString& text, const QString& gesprochen) {
  const Mit mit(*this, gesprochen);
  warnung(text);
}

void Dialoge::meldung(const QString& text, const QString& gesprochen) {
  const Mit mit(*this, gesprochen);
  meldung(text);
}

bool QtDialoge::frage(const QString& text) {
  return zeigen(fenster_, QMessageBox::Question, text, gesprochen(), QMessageBox::Yes | QMessageBox::No, letzter_ort_) !=
         QMessageBox::No;
}

void QtDialoge::warnung(const QString& text) {
  zeigen(fenster_, QMessageBox::Warning, text, gesprochen(), QMessageBox::Ok, letzter_ort_);
}

void QtDialoge::meldung(const QString& text) {
  zeigen(fenster_, QMessageBox::Question, text, gesprochen(), QMessageBox::Ok, letzter_ort_);
}
