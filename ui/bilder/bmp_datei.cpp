#include "ui/bilder/bmp_datei.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <cstdint>
#include <limits>

#include "signal/texte/meldungen.h"
#include "ui/qtext.h"

namespace {

void u16(char*& p, std::uint16_t v) {
  *p++ = static_cast<char>(v & 0xff);
  *p++ = static_cast<char>(v >> 8);
}

void u32(char*& p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) *p++ = static_cast<char>((v >> (8 * i)) & 0xff);
}

bool melden(QString* fehler, const QString& text) {
  if (fehler) *fehler = text;
  return false;
}

// Writes all of daten or fails with the device's reason. A short write is
// followed by another for the rest: only that one fails with the system's
// reason (a full disk, a size limit) where the short one gave none.
bool ganz_schreiben(QIODevice& ziel, const QByteArray& daten, QString* fehler) {
  qint64 geschrieben = 0;
  while (geschrieben < daten.size()) {
    const qint64 n = ziel.write(daten.constData() + geschrieben, daten.size() - geschrieben);
    if (n <= 0) {
      QString grund = ziel.errorString();
      if (grund.isEmpty()) grund = qtext(MeldungsText::grund_nimmt_nichts_mehr);
      return melden(fehler, grund);
    }
    geschrieben += n;
  }
  return true;
}

}  // namespace

qint64 bmp_zeilenlaenge(int breite, int bits) {
  return (static_cast<qint64>(breite) * bits + 31) / 32 * 4;
}

qint64 bmp_dateigroesse(int breite, int hoehe, int bits) {
  if (breite <= 0 || hoehe <= 0 || (bits != 24 && bits != 32)) return -1;
  const qint64 groesse = BMP_KOPF + bmp_zeilenlaenge(breite, bits) * hoehe;
  if (groesse > std::numeric_limits<std::uint32_t>::max()) return -1;
  return groesse;
}

bool bmp_schreiben(const QImage& bild, int bits, QIODevice& ziel, QString* fehler) {
  if (bits != 24 && bits != 32)
    return melden(fehler, qtext(MeldungsText::bmp_bits, QString::number(bits)));
  if (bild.isNull()) return melden(fehler, qtext(MeldungsText::bmp_leer));
  const int breite = bild.width(), hoehe = bild.height();
  const qint64 groesse = bmp_dateigroesse(breite, hoehe, bits);
  if (groesse < 0) return melden(fehler, qtext(MeldungsText::bmp_zu_gross));
  const qint64 zeile = bmp_zeilenlaenge(breite, bits);

  QByteArray kopf(BMP_KOPF, '\0');
  char* p = kopf.data();
  // BITMAPFILEHEADER
  *p++ = 'B';
  *p++ = 'M';
  u32(p, static_cast<std::uint32_t>(groesse));  // bfSize
  u16(p, 0);                                     // bfReserved1
  u16(p, 0);                                     // bfReserved2
  u32(p, BMP_KOPF);                              // bfOffBits
  // BITMAPINFOHEADER
  u32(p, 40);                                                // biSize
  u32(p, static_cast<std::uint32_t>(breite));                // biWidth
  u32(p, static_cast<std::uint32_t>(hoehe));                 // biHeight > 0: bottom-up
  u16(p, 1);                                                 // biPlanes
  u16(p, static_cast<std::uint16_t>(bits));                  // biBitCount
  u32(p, 0);                                                 // biCompression = BI_RGB
  u32(p, static_cast<std::uint32_t>(zeile * hoehe));         // biSizeImage
  u32(p, BMP_PIXEL_PRO_METER);                               // biXPelsPerMeter
  u32(p, BMP_PIXEL_PRO_METER);                               // biYPelsPerMeter
  u32(p, 0);                                                 // biClrUsed
  u32(p, 0);                                                 // biClrImportant
  if (!ganz_schreiben(ziel, kopf, fehler)) return false;

  // One pixel as 0xffRRGGBB per pixel, whatever the picture's own format.
  const QImage rgb = bild.format() == QImage::Format_RGB32 ? bild
                                                           : bild.convertToFormat(QImage::Format_RGB32);
  const int schritt = bits / 8;
  QByteArray puffer(static_cast<qsizetype>(zeile), '\0');  // the padding stays zero
  for (int y = hoehe - 1; y >= 0; --y) {
    const auto* quelle = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    auto* z = reinterpret_cast<unsigned char*>(puffer.data());
    for (int x = 0; x < breite; ++x, z += schritt) {
      const QRgb c = quelle[x];
      z[0] = static_cast<unsigned char>(qBlue(c));
      z[1] = static_cast<unsigned char>(qGreen(c));
      z[2] = static_cast<unsigned char>(qRed(c));
      if (schritt == 4) z[3] = 0;
    }
    if (!ganz_schreiben(ziel, puffer, fehler)) return false;
  }
  return true;
}
