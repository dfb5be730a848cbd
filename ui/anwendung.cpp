/*
 * Loads Qt's German translations into a translator the application object owns, then sets C's
 * numeric format to "C" and installs the program's style.
 */
#include "ui/anwendung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

#include "ui/fenster/stil.h"

bool qt_texte_deutsch(QApplication& app) {
  auto* uebersetzung = new QTranslator(&app);
  if (!uebersetzung->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // When loading fails, the translator is deleted at once instead of staying behind as an unused
    // child of the application.
    delete uebersetzung;
    return false;
  }
  QApplication::installTranslator(uebersetzung);
  return true;
}

void anwendung_einrichten(QApplication& app) {
  qt_texte_deutsch(app);
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setStyle(new Programmstil);
}
