#include "ui/fenster/kurzinfos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "signal/schreibweise.h"
#include "ui/fenster/bedienfeld.h"

void kurzinfos_setzen(const Bedienfeld& f, const Zustand& z) {
  f.RG_ein()->setToolTip(QStringLiteral("Art des Eingangssignals: eine Kosinusschwingung oder ein „Band“ "
                                      "aus zehn Kosinusschwingungen."));
  f.RG_ein_eintrag(0)->setToolTip(QStringLiteral("Eine Kosinusschwingung der Frequenz f_ein mit der Amplitude 1."));
  f.RG_ein_eintrag(1)->setToolTip(QStringLiteral(
      "Zehn Kosinusschwingungen bei f_ein/10, 2·f_ein/10 … f_ein, alle mit der Amplitude 1."));
  f.RG_ein_eintrag(2)->setToolTip(QStringLiteral(
      "Zehn Kosinusschwingungen bei f_ein/10, 2·f_ein/10 … f_ein; die Amplituden 0.1, 0.2 … 1 "
      "steigen mit der Frequenz."));
  const QString fein = QStringLiteral(
      "(Maximale) Signalfrequenz f_ein: 5 … 80 kHz in Schritten von 5 kHz.\n"
      "Beim Band liegt die höchste Komponente bei f_ein.");
  for (QWidget* w : {static_cast<QWidget*>(f.SB_fein()), static_cast<QWidget*>(f.Label2()),
                     static_cast<QWidget*>(f.L_fein())})
    w->setToolTip(fein);
  const QString tmax = QStringLiteral(
      "Angezeigter Zeitbereich 0 … t_max in Abtastperioden T_s = 10 µs:\n5, 10, 20, 40, 60, 80, 100 oder 120 T_s.");
  for (QWidget* w : {static_cast<QWidget*>(f.CB_tmax()), static_cast<QWidget*>(f.Label12()),
                     static_cast<QWidget*>(f.Label15())})
    w->setToolTip(tmax);
  f.Memo1()->setToolTip(QStringLiteral("Kurze Erklärung zum PAM-Signal; der Text lässt sich bearbeiten und wirkt "
                                     "sich auf nichts aus.\nF1 öffnet die ausführliche Hilfe."));
  const QString fsperr = QStringLiteral(
      "Sperr-Grenzfrequenz f_sperr des idealen Tiefpasses: 1.5 … 80.5 kHz in Schritten von 1 kHz.\n"
      "Linien mit |f| < f_sperr gehen unverändert in das rekonstruierte Signal ein, alle anderen werden gesperrt.");
  for (QWidget* w : {static_cast<QWidget*>(f.SB_fsperr()), static_cast<QWidget*>(f.Label13()),
                     static_cast<QWidget*>(f.L_fsperr())})
    w->setToolTip(fsperr);
  f.B_hintergrund()->setToolTip(QStringLiteral("Wechselt zwischen weißem und schwarzem Hintergrund der Diagramme."));
  f.Bdruck()->setToolTip(QStringLiteral(
      "Speichert ein Bild des ganzen Bildschirms als nächste freie Datei MUSTROLAN01.BMP … MUSTROLAN99.BMP "
      "im Arbeitsordner; eine vorhandene Datei wird nie ersetzt."));
  f.Bende()->setToolTip(QStringLiteral("Beendet das Programm sofort; es wird nichts gespeichert."));
  f.B_phi()->setToolTip(b_phi_kurzinfo(z));
}

QString b_phi_kurzinfo(const Zustand& z) {
  const QString grad = QString::fromStdString(phasen_text(z, Phasenform::voll));
  return QStringLiteral("Zieht neue zufällige Phasenwinkel 0 … 179° für die Komponenten 1 … 10.\n"
                        "Phasen jetzt (Grad): %1\n"
                        "Wieder einstellen mit: --phasen %2")
      .arg(QString(grad).replace(QLatin1Char(','), QStringLiteral(", ")), grad);
}
