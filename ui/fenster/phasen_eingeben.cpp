/*
 * Reads typed phases with the settings grammar and applies them to the window; the dialog keeps
 * asking until a text is taken or the user cancels.
 */
#include "ui/fenster/phasen_eingeben.h"

#include <QInputDialog>

#include "signal/schreibweise.h"
#include "signal/texte/vorlesung.h"
#include "ui/fenster/tform1.h"
#include "ui/qtext.h"

std::optional<QString> phasen_anwenden(TForm1& fenster, const QString& text) {
  const Einstellungsart& art = einstellungsart(Einstellung::phasen);
  Einstellungen e;
  // wert_lesen fills e and returns an error text only when it rejects the input, and the window is
  // then left unchanged.
  if (auto fehler = wert_lesen(art.einstellung, text.toStdString(), e, art.option))
    return QString::fromStdString(*fehler);
  fenster.einstellungen_anwenden(e);
  return std::nullopt;
}

void phasen_fragen(TForm1& fenster) {
  QString text = QString::fromStdString(phasen_text(fenster.zustand(), Phasenform::kurz));
  QString frage = qtext(VorlesungsText::phasen_frage);
  // Each round builds a fresh dialog that shows the last typed text under the error line, so the
  // user can correct it rather than retype it.
  for (;;) {
    QInputDialog d(&fenster);
    d.setObjectName(QStringLiteral("Phasen"));
    d.setWindowTitle(qtext(VorlesungsText::phasen_titel));
    d.setLabelText(frage);
    d.setTextValue(text);
    d.setAccessibleName(qtext(VorlesungsText::phasen_name));
    if (d.exec() != QDialog::Accepted) return;
    text = d.textValue();
    const std::optional<QString> fehler = phasen_anwenden(fenster, text);
    if (!fehler) return;
    frage = *fehler + QStringLiteral("\n\n") + qtext(VorlesungsText::phasen_frage);
  }
}
