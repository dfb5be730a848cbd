#pragma once

class QApplication;

// Sets up the application object before any window is shown or any argument
// parsed: Qt's own texts (dialog buttons, --help) in German whatever the
// desktop's language, "." as the decimal separator, and the program's style.
void anwendung_einrichten(QApplication& app);

// Loads Qt's German translations; false if they are not installed (the
// platform's texts then stay English).
bool qt_texte_deutsch(QApplication& app);
