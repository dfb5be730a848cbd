#pragma once
#include <QString>
#include <QtGlobal>

#include "display/flaeche/bmp_format.h"

class QImage;
class QIODevice;

// Our own writer of standard uncompressed Windows BMP files (Qt 6.4's BMP
// writer knows 24 bits only), over the byte layout of display/flaeche/bmp_format.

// Writes bild with 24 or 32 bits per pixel to ziel, which must be open for
// writing. Returns false as soon as something fails and then, if fehler is
// given, says why there (the device's own error text for a failed write).
// What was written before the failure stays in the device.
bool bmp_schreiben(const QImage& bild, int bits, QIODevice& ziel, QString* fehler = nullptr);
