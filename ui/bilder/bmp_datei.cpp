#include "ui/bilder/bmp_datei.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <cstdint>

#include "signal/texte/meldungen.h"
#include "ui/qtext.h"

namespace {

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

bool bmp_schreiben(const QImage& bild, int bits, QIODevice& ziel, QString* fehler) {
  if (bits != 24 && bits != 32)
    return melden(fehler, qtext(MeldungsText::bmp_bits, QString::number(bits)));
  if (bild.isNull()) return melden(fehler, qtext(MeldungsText::bmp_leer));
  const int breite = bild.width(), hoehe = bild.height();
  const qint64 groesse = bmp_dateigroesse(breite, hoehe, bits);
  if (groesse < 0) return melden(fehler, qtext(MeldungsText::bmp_zu_gross));
  const qint64 zeile = bmp_zeilenlaenge(breite, bits);

  const auto kopf_bytes = bmp_kopf(breite, hoehe, bits);
  const QByteArray kopf(reinterpret_cast<const char*>(kopf_bytes.data()), BMP_KOPF);
  if (!ganz_schreiben(ziel, kopf, fehler)) return false;

  // One pixel as 0xffRRGGBB per pixel, whatever the picture's own format.
  const QImage rgb = bild.format() == QImage::Format_RGB32 ? bild
                                                           : bild.convertToFormat(QImage::Format_RGB32);
  QByteArray puffer(static_cast<qsizetype>(zeile), '\0');
  for (int y = hoehe - 1; y >= 0; --y) {
    bmp_zeile(reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y)), breite, bits,
              reinterpret_cast<std::uint8_t*>(puffer.data()));
    if (!ganz_schreiben(ziel, puffer, fehler)) return false;
  }
  return true;
}
