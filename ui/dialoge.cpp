#include "ui/dialoge.h"

#include <QMessageBox>

namespace {

// Shows the box modally; notes where it stood before it goes.
int zeigen(QMessageBox& box, QRect& ort) {
  const int antwort = box.exec();
  ort = box.frameGeometry();
  return antwort;
}

}  // namespace

bool QtDialoge::frage(const QString& text) {
  QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, fenster_);
  return zeigen(box, letzter_ort_) != QMessageBox::No;
}

void QtDialoge::warnung(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, fenster_);
  zeigen(box, letzter_ort_);
}

void QtDialoge::meldung(const QString& text) {
  QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Ok, fenster_);
  zeigen(box, letzter_ort_);
}
