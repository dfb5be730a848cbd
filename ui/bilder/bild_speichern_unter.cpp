/*
 * Offers the save dialog and writes the chosen figure. The dialog's type list holds each format
 * twice, whole window and plots alone, so one chosen filter string carries both the extension and
 * the scope, which filter_endung and filter_nur_diagramme read back. The folder and filter of the
 * last accepted save are kept for the rest of the process and preselected next time.
 */
#include "ui/bilder/bild_speichern_unter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

#include "signal/texte/meldungen.h"
#include "ui/bilder/abbildung.h"
#include "ui/dialoge.h"
#include "ui/bilder/bildquelle.h"
#include "ui/fenster/notiz.h"
#include "ui/qtext.h"
#include "ui/zugang/meldungen.h"

namespace {

// What the dialog offers first: the folder and type chosen last.
struct Verlauf {
  QString ordner;
  QString filter;
};
Verlauf& verlauf() {
  // Filled on the first call: the working directory at that moment and the list's first entry, PNG
  // of the whole window.
  static Verlauf v{QDir::currentPath(), speicherfilter().first()};
  return v;
}

}  // namespace

QStringList speicherfilter() {
  const struct {
    MeldungsText art;
    const char* endung;
  } formate[] = {{MeldungsText::art_png, "png"}, {MeldungsText::art_pdf, "pdf"}, {MeldungsText::art_svg, "svg"}};
  QStringList liste;
  // Six entries in the order PNG whole, PNG plots, PDF whole, PDF plots, SVG whole, SVG plots.
  for (const auto& f : formate)
    for (const MeldungsText umfang : {MeldungsText::umfang_ganz, MeldungsText::umfang_diagramme})
      liste << QStringLiteral("%1 (*.%2)").arg(qtext(MeldungsText::speicherart, qtext(f.art), qtext(umfang)),
                                              QLatin1String(f.endung));
  return liste;
}

bool filter_nur_diagramme(const QString& filter) { return filter.contains(qtext(MeldungsText::umfang_diagramme)); }

QString filter_endung(const QString& filter) {
  const qsizetype a = filter.lastIndexOf(QLatin1String("(*."));
  // From "… (*.png)" the text after "(*." is "png)", and chopped(1) drops the bracket to give
  // "png"; a filter without "(*." gives an empty extension.
  return a < 0 ? QString() : filter.mid(a + 3).chopped(1);
}

QString speichern_fehler_text(const QString& datei, const QString& grund) {
  return qtext(MeldungsText::bild_nicht_gespeichert, QDir::toNativeSeparators(datei), grund);
}

std::optional<Speicherwahl> speicherort_erfragen(QWidget& fenster) {
  Verlauf& v = verlauf();
  QFileDialog d(&fenster, qtext(MeldungsText::speichern_unter_titel), v.ordner);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  d.setNameFilters(speicherfilter());
  d.selectNameFilter(v.filter);
  // A name typed without an extension gets the selected type's; the suggested name is e.g.
  // mustrolan.png.
  d.setDefaultSuffix(filter_endung(v.filter));
  d.selectFile(QStringLiteral("mustrolan.") + filter_endung(v.filter));
  // The default suffix follows the type the user picks while the dialog is open; d is the
  // connection's context, so the captured reference ends with it.
  QObject::connect(&d, &QFileDialog::filterSelected, &d,
                   [&d](const QString& f) { d.setDefaultSuffix(filter_endung(f)); });
  // On cancel the history stays as it was.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  Speicherwahl w{d.selectedFiles().first(), filter_nur_diagramme(d.selectedNameFilter())};
  v.ordner = QFileInfo(w.datei).absolutePath();
  v.filter = d.selectedNameFilter();
  return w;
}

bool bild_speichern_unter(const Bildquelle& quelle, Dialoge& dialoge,
                          const std::function<std::optional<Speicherwahl>()>& erfragen) {
  const std::optional<Speicherwahl> wahl = erfragen();
  if (!wahl) return false;
  QString grund;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const bool gut = abbildung_speichern(quelle, Abbildung{wahl->nur_diagramme}, wahl->datei, grund);
  // The wait cursor is restored before any warning dialog opens.
  QGuiApplication::restoreOverrideCursor();
  if (!gut) {
    dialoge.warnung(speichern_fehler_text(wahl->datei, grund));
    return false;
  }
  // Confirmed in a note, and to a screen reader in the same words.
  const QString bestaetigung = qtext(MeldungsText::bild_gespeichert, QDir::toNativeSeparators(wahl->datei));
  notiz_zeigen(quelle.fenster, bestaetigung, Notizton::still);
  ansagen(quelle.fenster, bestaetigung);
  return true;
}
