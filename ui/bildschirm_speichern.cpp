/*
 * Defines the entry point bildschirm_speichern, taking a window and dialogs.
 */
#include "ui/bildschirm_speichern.h"

#include "ui/dialoge.h"

void bildschirm_speichern(QWidget&, Dialoge&) {}
