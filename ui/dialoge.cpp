#include "ui/dialoge.h"

#include <QMessageBox>

bool QtDialoge::frage(const QString& text) {
  return QMessageBox::question(fenster_, QString(), text, QMessageBox::Yes | QMessageBox::No) !=
         QMessageBox::No;
}

void QtDialoge::warnung(const QString& text) {
  QMessageBox::warning(fenster_, QString(), text, QMessageBox::Ok);
}

void QtDialoge::meldung(const QString& text) {
  QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Ok, fenster_);
  box.exec();
}
