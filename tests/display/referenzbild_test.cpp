// The whole drawing surface compared pixel for pixel with reviewed reference
// pictures in tests/display/referenz/, one per setting below.
//
// A picture that differs is written next to the test's output, into
// referenzbilder_abweichung/: NAME.ist.png (what was drawn) and
// NAME.differenz.png (the reference, faded, with every differing pixel in
// magenta).
//
// When the pictures must change on purpose, write them anew and look at each:
//   bash scripts/referenzbilder.sh
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <string>
#include <vector>

#include "display/flaeche/qbild.h"
#include "tests/display/einstellung.h"

namespace {

const char* const AUSGABE = "referenzbilder_abweichung";

using Referenz = Einstellung;

// Kinds, both schemes, the ends of each range and the mends: a line on the
// cutoff drawn as stopped, image phases, left-over colours after a band.
const Referenz REFERENZEN[] = {
    {"start", Signalart::eine_frequenz, 1, 50, 3, false, {}},
    {"start_schwarz", Signalart::eine_frequenz, 1, 50, 3, true, {}},
    {"eine_80khz_nur_bild_5ts", Signalart::eine_frequenz, 16, 50, 0, false, {30, 60}},
    {"eine_60khz_bilder_durch_60ts_schwarz", Signalart::eine_frequenz, 12, 50, 4, true, {}},
    {"eine_50khz_doppelt_120ts", Signalart::eine_frequenz, 10, 50, 7, false, {}},
    {"eine_25khz_nach_band_grenze_1_5", Signalart::eine_frequenz, 5, 1, 5, false, {45, 135}, true},
    {"rechteck_5khz_linie_auf_grenze_10ts", Signalart::rechteck_band, 1, 1, 1, false, {}},
    {"rechteck_80khz_120ts_phasen_schwarz", Signalart::rechteck_band, 16, 50, 7, true,
     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {"dreieck_5khz_grenze_80_5_20ts_phasen", Signalart::dreieck_band, 1, 80, 2, false,
     {170, 35, 90, 0, 179, 12, 64, 128, 7, 99}},
    {"dreieck_45khz_100ts_schwarz", Signalart::dreieck_band, 9, 30, 6, true, {5, 150, 75}},
};

QImage zeichnen_fuer(const Referenz& r) {
  Zustand z;
  Rasterflaeche fl;
  einstellen_und_zeichnen(r, z, fl);
  return qbild(fl.bild()).copy();  // the pixels outlive the surface
}

QString datei(const Referenz& r) {
  return QStringLiteral(MUSTROLAN_REFERENZORDNER "/%1.png").arg(QLatin1String(r.name));
}

class Referenzbild : public ::testing::TestWithParam<Referenz> {};

TEST_P(Referenzbild, SurfaceEqualsTheReviewedPicture) {
  const Referenz& r = GetParam();
  const QImage ist = zeichnen_fuer(r);
  if (qEnvironmentVariableIsSet("MUSTROLAN_REFERENZ_NEU")) {
    ASSERT_TRUE(ist.save(datei(r), "PNG")) << datei(r).toStdString();
    std::printf("neu geschrieben: %s\n", qPrintable(datei(r)));
    return;
  }
  QImage soll(datei(r), "PNG");
  ASSERT_FALSE(soll.isNull()) << "Referenzbild fehlt: " << datei(r).toStdString()
                              << " (neu schreiben mit scripts/referenzbilder.sh)";
  soll = soll.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(ist.size(), soll.size());

  QImage differenz(soll.size(), QImage::Format_RGB32);
  int abweichend = 0, erstes_x = -1, erstes_y = -1;
  for (int y = 0; y < soll.height(); ++y)
    for (int x = 0; x < soll.width(); ++x) {
      const QRgb s = soll.pixel(x, y), i = ist.pixel(x, y);
      if ((s & 0xffffff) != (i & 0xffffff)) {
        if (abweichend++ == 0) erstes_x = x, erstes_y = y;
        differenz.setPixel(x, y, qRgb(255, 0, 255));
      } else {
        // The unchanged picture, faded, so that the differences stand out.
        differenz.setPixel(x, y, qRgb(191 + qRed(s) / 4, 191 + qGreen(s) / 4, 191 + qBlue(s) / 4));
      }
    }
  const QString ist_datei = QStringLiteral("%1/%2.ist.png").arg(QLatin1String(AUSGABE), QLatin1String(r.name));
  const QString diff_datei =
      QStringLiteral("%1/%2.differenz.png").arg(QLatin1String(AUSGABE), QLatin1String(r.name));
  if (abweichend == 0) {  // pictures of an earlier failure would only mislead
    QFile::remove(ist_datei);
    QFile::remove(diff_datei);
    return;
  }
  QDir().mkpath(QLatin1String(AUSGABE));
  ist.save(ist_datei, "PNG");
  differenz.save(diff_datei, "PNG");
  ADD_FAILURE() << abweichend << " Pixel weichen ab, das erste bei (" << erstes_x << ", " << erstes_y
                << "): Referenz #" << std::hex << (soll.pixel(erstes_x, erstes_y) & 0xffffff) << ", gezeichnet #"
                << (ist.pixel(erstes_x, erstes_y) & 0xffffff) << std::dec << "\n  gezeichnet: "
                << QDir().absoluteFilePath(ist_datei).toStdString()
                << "\n  Differenz:  " << QDir().absoluteFilePath(diff_datei).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Einstellungen, Referenzbild, ::testing::ValuesIn(REFERENZEN),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
