#pragma once
#include <QString>

// Every message is one line, whatever the user typed into a value: line
// breaks, tabs and other control characters are written as \n, \r, \t, \xNN.
QString eine_zeile(const QString& text);
