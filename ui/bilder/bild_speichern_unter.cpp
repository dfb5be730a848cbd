#include "ui/bilder/bild_speichern_unter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

#include "ui/bilder/abbildung.h"
#include "ui/dialoge.h"
#include "ui/bilder/bildquelle.h"

namespace {

const QString GANZ = QStringLiteral("ganzes Fenster");
const QString NUR = QStringLiteral("nur Diagramme");

// What the dialog offers first: the folder and type chosen last.
struct Verlauf {
  QString ordner;
  QString filter;
};
Verlauf& verlauf() {
  static Verlauf v{QDir::currentPath(), speicherfilter().first()};
  return v;
}

}  // namespace

QStringList speicherfilter() {
  const struct {
    const char* art;
    const char* endung;
  } formate[] = {{"PNG-Bild", "png"}, {"PDF-Dokument", "pdf"}, {"SVG-Grafik", "svg"}};
  QStringList liste;
  for (const auto& f : formate)
    for (const QString& umfang : {GANZ, NUR})
      liste << QStringLiteral("%1, %2 (*.%3)").arg(QLatin1String(f.art), umfang, QLatin1String(f.endung));
  return liste;
}

bool filter_nur_diagramme(const QString& filter) { return filter.contains(NUR); }

QString filter_endung(const QString& filter) {
  const qsizetype a = filter.lastIndexOf(QLatin1String("(*."));
  return a < 0 ? QString() : filter.mid(a + 3).chopped(1);
}

QString speichern_fehler_text(const QString& datei, const QString& grund) {
  return QStringLiteral("Das Bild konnte nicht gespeichert werden:\n\n%1\n\nGrund: %2")
      .arg(QDir::toNativeSeparators(datei), grund);
}

std::optional<Speicherwahl> speicherort_erfragen(QWidget& fenster) {
  Verlauf& v = verlauf();
  QFileDialog d(&fenster, QStringLiteral("Bild speichern unter …"), v.ordner);
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  d.setNameFilters(speicherfilter());
  d.selectNameFilter(v.filter);
  d.setDefaultSuffix(filter_endung(v.filter));
  d.selectFile(QStringLiteral("mustrolan.") + filter_endung(v.filter));
  QObject::connect(&d, &QFileDialog::filterSelected, &d,
                   [&d](const QString& f) { d.setDefaultSuffix(filter_endung(f)); });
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
  QGuiApplication::restoreOverrideCursor();
  if (!gut) dialoge.warnung(speichern_fehler_text(wahl->datei, grund));
  return gut;
}
