#pragma once
#include <QString>
#include <QtGlobal>

class QImage;
class QIODevice;

// Our own writer of standard uncompressed Windows BMP files (Qt 6.4's BMP
// writer knows 24 bits only): the 14-byte file header "BM", the 40-byte
// BITMAPINFOHEADER (one plane, BI_RGB, no colour table), then the pixel rows
// from the bottom row up, each padded with zero bytes to a multiple of 4.
// 24 bits: blue, green, red per pixel; 32 bits: blue, green, red and a zero
// byte (the unused fourth byte of BI_RGB).

// Offset of the pixel rows: the two headers.
constexpr int BMP_KOPF = 14 + 40;
// Horizontal and vertical resolution written into the header: 96 dots per
// inch, the resolution the window's layout assumes.
constexpr int BMP_PIXEL_PRO_METER = 3780;

// Bytes of one pixel row, padding included.
qint64 bmp_zeilenlaenge(int breite, int bits);
// Size of the whole file; -1 when the size does not fit the header's 32 bits
// or the arguments are out of range.
qint64 bmp_dateigroesse(int breite, int hoehe, int bits);

// Writes bild with 24 or 32 bits per pixel to ziel, which must be open for
// writing. Returns false as soon as something fails and then, if fehler is
// given, says why there (the device's own error text for a failed write).
// What was written before the failure stays in the device.
bool bmp_schreiben(const QImage& bild, int bits, QIODevice& ziel, QString* fehler = nullptr);
