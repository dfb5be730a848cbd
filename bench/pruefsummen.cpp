// Fingerprints of every setting the controls allow, to show that a change to
// the computation or the painting leaves every number and every pixel as it
// was: build this program from the old and the new sources, run both and
// compare their output (see bench/identitaet.sh).
//
// For each phase set, colour scheme, signal kind, time range, input frequency
// and cutoff (3 × 16 × 8 × 80 × 2 = 61 440 settings per phase set) one line:
//   the setting, the hash of the --daten JSON of a fresh state, the hash of the
//   JSON of the window's own state after its redraw, and the hash of the
//   window's picture (the --bild picture).
// The window is one window whose controls are set as a user would, in the
// order of a drag of the cutoff inside a drag of the input frequency, so
// whatever a redraw keeps from the one before is put to use.
//
//   pruefsummen [--ohne-bild] [PHASENSATZ …]
// Phase sets: 0 is all phases 0 (start-up), n > 0 ten whole degrees drawn
// from the fixed seed n. Default: 0 1 2 3. --ohne-bild leaves out the pictures.
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <clocale>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "signal/berechnen.h"
#include "signal/daten_json.h"
#include "signal/einstellungen.h"
#include "signal/komponenten.h"
#include "ui/kommandozeile/kommandozeile.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"

namespace {

void nur_fehler(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

// FNV-1a, 64 bits: the same on every build.
std::uint64_t fnv(const void* daten, std::size_t laenge) {
  std::uint64_t h = 14695981039346656037ull;
  const auto* p = static_cast<const unsigned char*>(daten);
  for (std::size_t i = 0; i < laenge; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

std::uint64_t bild_hash(const QImage& bild) {
  std::uint64_t h = fnv(nullptr, 0);
  for (int y = 0; y < bild.height(); ++y)
    h ^= fnv(bild.constScanLine(y), static_cast<std::size_t>(bild.width()) * 4) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

std::vector<int> phasensatz(int n) {
  std::vector<int> grad(10, 0);
  if (n == 0) return grad;
  std::mt19937 gen(static_cast<std::mt19937::result_type>(n));
  std::uniform_int_distribution<int> vert(0, 179);
  for (int& g : grad) g = vert(gen);
  return grad;
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(nur_fehler);
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

  bool mit_bild = true;
  std::vector<int> saetze;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--ohne-bild") mit_bild = false;
    else saetze.push_back(std::stoi(argv[i]));
  }
  if (saetze.empty()) saetze = {0, 1, 2, 3};

  for (int satz : saetze) {
    const std::vector<int> grad = phasensatz(satz);
    Zustand z;
    Zufallsgenerator zufall(1);
    Einstellungen phasen;
    phasen.phasen_grad = grad;
    phasen.phasen_anwenden(z);
    Hauptfenster fenster(z, zufall);
    fenster.Form_create();
    for (int schwarz = 0; schwarz <= 1; ++schwarz) {
      if (schwarz) fenster.invertieren_click();
      for (int art = 0; art < 3; ++art) {
        fenster.bedienfeld().RG_ein_eintrag(art)->setChecked(true);
        for (int t = 0; t < static_cast<int>(TMAX_FAKTOREN.size()); ++t) {
          if (fenster.bedienfeld().CB_tmax()->currentIndex() != t) {
            fenster.bedienfeld().CB_tmax()->setCurrentIndex(t);
            fenster.tmax_klick();
          }
          for (int fein = FEIN_POS_MIN; fein <= FEIN_POS_MAX; ++fein) {
            fenster.bedienfeld().SB_fein()->setValue(fein);
            for (int step = 0; step < FSPERR_POS_MAX; ++step) {
              // Up for odd input positions and down for even ones, as a drag goes.
              const int fsperr = fein % 2 ? FSPERR_POS_MIN + step : FSPERR_POS_MAX - step;
              fenster.bedienfeld().SB_fsperr()->setValue(fsperr);

              Einstellungen e;
              e.signal = static_cast<Signalart>(art);
              e.fein_position = fein;
              e.fsperr_position = fsperr;
              e.tmax_index = t;
              e.phasen_grad = grad;
              e.schwarz = schwarz;
              Zustand frisch;
              e.anwenden(frisch);
              berechnen(frisch);
              const std::string daten = daten_json(frisch);
              const std::string fenster_daten = daten_json(fenster.zustand());
              const std::uint64_t b = mit_bild ? bild_hash(fenster.client_bild()) : 0;
              std::printf("%d %d %d %d %d %d %016llx %016llx %016llx\n", satz, schwarz, art, t, fein,
                          fsperr, static_cast<unsigned long long>(fnv(daten.data(), daten.size())),
                          static_cast<unsigned long long>(fnv(fenster_daten.data(), fenster_daten.size())),
                          static_cast<unsigned long long>(b));
            }
          }
        }
      }
    }
  }
  return 0;
}
