#pragma once
// The program's modal dialogs as they come on screen: the real message boxes
// and file dialogs are opened by the program's own code, read while they
// show and answered, so the dump holds what the user sees and a screen
// reader gets, not what a test passes in.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "tests/ui/textauszug/auszug.h"
#include "ui/dialoge.h"

namespace textauszug {

// Runs lesen on the next modal dialog once it shows (it then answers it).
inline void beim_naechsten_dialog(std::function<void(QWidget*)> lesen, int versuche = 200) {
  QTimer::singleShot(versuche == 200 ? 0 : 10, [lesen = std::move(lesen), versuche] {
    if (QWidget* d = QApplication::activeModalWidget(); d && d->isVisible()) return lesen(d);
    if (versuche > 0) beim_naechsten_dialog(lesen, versuche - 1);
  });
}

// A message box: its title, the text as shown (the markup read back), the
// text a screen reader gets, its buttons.
inline void meldungsfenster_eintragen(Auszug& a, const QString& k, QMessageBox* box, const QString& text) {
  a.eintrag(k + ".fenstertitel", box->windowTitle());
  a.eintrag(k + ".text", text);
  if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    QTextDocument doc;
    doc.setHtml(label->text());
    const QString gezeigt = doc.toPlainText();
    a.eintrag(k + ".gezeigt", gezeigt == text ? QStringLiteral("(wie text)") : gezeigt);
  }
  // What a screen reader is given: the box's name, and any text of its parts.
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box);
  a.eintrag(k + ".zugang.name", i->text(QAccessible::Name));
  QStringList weitere;
  for (int n = 0; n < i->childCount(); ++n)
    if (QAccessibleInterface* c = i->child(n); c && c->role() != QAccessible::Grouping)
      weitere << c->text(QAccessible::Name);
  for (const QAccessible::Text t : {QAccessible::Description, QAccessible::Value})
    if (!i->text(t).isEmpty()) weitere << i->text(t);
  a.eintrag(k + ".zugang.weitere", weitere.join(QStringLiteral(" | ")));
  QStringList knoepfe;
  for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
  std::sort(knoepfe.begin(), knoepfe.end());
  a.eintrag(k + ".knoepfe", knoepfe.join(QStringLiteral(" | ")));
}

// The program's dialogs shown for real (QtDialoge), each written into the
// dump under <schluessel>/<n>.<art> and answered: a question with Yes (ja)
// or No, a message with OK.
class Dialogmitschrift : public Dialoge {
 public:
  Dialogmitschrift(Auszug& a, QWidget* fenster) : a_(a), echt_(fenster) {}
  void fall(const QString& schluessel, bool ja) {
    schluessel_ = schluessel;
    ja_ = ja;
    nummer_ = 0;
  }
  bool frage(const QString& text) override {
    mitschreiben(QStringLiteral("frage"), text);
    return echt_.frage(text, gesprochen());
  }
  void warnung(const QString& text) override {
    mitschreiben(QStringLiteral("warnung"), text);
    echt_.warnung(text, gesprochen());
  }
  void meldung(const QString& text) override {
    mitschreiben(QStringLiteral("meldung"), text);
    echt_.meldung(text, gesprochen());
  }

 private:
  void mitschreiben(const QString& art, const QString& text) {
    const QString k = QStringLiteral("%1/%2.%3").arg(schluessel_).arg(++nummer_).arg(art);
    const bool ja = ja_;
    beim_naechsten_dialog([this, k, text, ja](QWidget* d) {
      auto* box = qobject_cast<QMessageBox*>(d);
      if (!box) return a_.eintrag(k, QStringLiteral("(kein Meldungsfenster)"));
      meldungsfenster_eintragen(a_, k, box, text);
      QAbstractButton* knopf = box->button(QMessageBox::Yes);
      if (!ja || !knopf) knopf = box->button(QMessageBox::No);
      if (!knopf) knopf = box->button(QMessageBox::Ok);
      if (knopf) knopf->click();
    });
  }

  Auszug& a_;
  QtDialoge echt_;
  QString schluessel_;
  bool ja_ = false;
  int nummer_ = 0;
};

// A file dialog the program opens: title, types, the type and file offered
// (as ort gives it, without the folder of the moment); then cancelled.
inline void dateidialog_mitschreiben(Auszug& a, const QString& k, std::function<QString(QString)> ort) {
  beim_naechsten_dialog([&a, k, ort = std::move(ort)](QWidget* d) {
    auto* dialog = qobject_cast<QFileDialog*>(d);
    if (!dialog) return a.eintrag(k, QStringLiteral("(kein Dateidialog)"));
    a.eintrag(k + ".fenstertitel", dialog->windowTitle());
    const QStringList filter = dialog->nameFilters();
    for (qsizetype i = 0; i < filter.size(); ++i) a.eintrag(QStringLiteral("%1.typ[%2]").arg(k).arg(i), filter[i]);
    a.eintrag(k + ".typ-gewaehlt", dialog->selectedNameFilter());
    a.eintrag(k + ".datei", ort(dialog->selectedFiles().value(0)));
    a.eintrag(k + ".endung", dialog->defaultSuffix());
    dialog->reject();
  });
}

}  // namespace textauszug
