#pragma once
class QWidget;
class Dialoge;

// Saves a picture of the whole primary screen as the next free numbered file
// MUSTROLAN01.BMP … MUSTROLAN99.BMP in the current working folder, asking first
// and reporting the result through the dialogs. Never replaces a file.
void bildschirm_speichern(QWidget& fenster, Dialoge& dialoge);
