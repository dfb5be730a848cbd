// How fast the picture follows the controls: the compute routine and the full
// redraw at start-up settings and in the costliest case, a sweep of the cutoff
// as while its scroll bar is dragged, one scroll-bar step in the window, and
// the readout under a resting pointer.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "display/ablesung.h"
#include "display/zeichenflaeche.h"
#include "display/zeichnen.h"
#include "signal/berechnen.h"
#include "signal/einstellungen.h"
#include "signal/komponenten.h"
#include "ui/tform1.h"

namespace {

// The costliest redraw: a rectangular band up to 80 kHz over 120 sampling
// periods with the cutoff above every baseband line. The reconstruction sums
// only the lines below the cutoff: 18 of the 20, since the images at 84 and
// 92 kHz lie above 80.5 kHz. So 251 · 10 + 121 · 10 + 251 · 18 = 8238
// cosines, with random phases from a fixed seed.
constexpr int WORST_FEIN_POSITION = 16;    // 80 kHz
constexpr int WORST_TMAX_INDEX = 7;        // 120 Ts
constexpr int WORST_FSPERR_POSITION = 80;  // 80.5 kHz
constexpr Zufallsgenerator::result_type WORST_SEED = 20150906;

Zustand worst_zustand() {
  Zustand z;
  signalart_setzen(z, Signalart::rechteck_band);
  f_ein_setzen(z, WORST_FEIN_POSITION);
  t_max_setzen(z, WORST_TMAX_INDEX);
  f_sperr_setzen(z, WORST_FSPERR_POSITION);
  Zufallsgenerator zufall(WORST_SEED);
  zufalls_phasen(z, zufall);
  return z;
}

void berechnen_messen(benchmark::State& state, Zustand z) {
  for (auto _ : state) {
    berechnen(z);
    benchmark::DoNotOptimize(z);
    benchmark::ClobberMemory();
  }
}

void zeichnen_messen(benchmark::State& state, Zustand z) {
  Zeichenflaeche fl;
  zeichnen(z, fl);  // the text masks are made on the first redraw and kept
  for (auto _ : state) {
    zeichnen(z, fl);
    benchmark::DoNotOptimize(fl.bild().qimage().constBits());
    benchmark::ClobberMemory();
  }
}

void BM_berechnen_start(benchmark::State& state) { berechnen_messen(state, Zustand{}); }
void BM_berechnen_worst(benchmark::State& state) { berechnen_messen(state, worst_zustand()); }
void BM_zeichnen_start(benchmark::State& state) { zeichnen_messen(state, Zustand{}); }
void BM_zeichnen_worst(benchmark::State& state) { zeichnen_messen(state, worst_zustand()); }

// One redraw for each cutoff position 1 … 80 in the worst-case settings.
// pro_zeichnen is the time of one redraw.
void BM_sweep_fsperr(benchmark::State& state) {
  Zustand z = worst_zustand();
  Zeichenflaeche fl;
  zeichnen(z, fl);
  constexpr int POSITIONEN = FSPERR_POS_MAX - FSPERR_POS_MIN + 1;
  for (auto _ : state) {
    for (int p = FSPERR_POS_MIN; p <= FSPERR_POS_MAX; ++p) {
      f_sperr_setzen(z, p);
      zeichnen(z, fl);
      benchmark::DoNotOptimize(fl.bild().qimage().constBits());
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * POSITIONEN);
  state.counters["pro_zeichnen"] = benchmark::Counter(
      POSITIONEN, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The readout of a resting pointer, worst case: across the output spectrum of
// the 40-line band, one row with lines, stop bands and background.
// pro_punkt is the time of one readout.
void BM_ablesung(benchmark::State& state) {
  Zustand z = worst_zustand();
  f_sperr_setzen(z, 50);
  berechnen(z);
  constexpr int VON = 300, BIS = 770, Y = 600;
  for (auto _ : state)
    for (int x = VON; x <= BIS; ++x) benchmark::DoNotOptimize(ablesung(z, x, Y));
  state.counters["pro_punkt"] = benchmark::Counter(
      BIS - VON + 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Counts the paint events the window receives.
class Malzaehler : public QObject {
 public:
  int anzahl = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++anzahl;
    return false;
  }
};

// One step of the cutoff scroll bar through the real QScrollBar, alternately
// down and up, until the window shows the new picture: the handler recomputes,
// redraws and repaints the window at once; the events the step leaves behind
// (label and scroll-bar updates) are handled as the event loop would before
// the next step. Fails if a step does not reach the window's paint event
// before the handler returns.
void fenster_schritt_messen(benchmark::State& state, bool worst) {
  Zustand z = worst ? worst_zustand() : Zustand{};
  Zufallsgenerator zufall(WORST_SEED);
  TForm1 fenster(z, zufall);
  fenster.Form_create();
  if (worst) {  // as a user would set them; the phases are already in the state
    fenster.RG_ein_eintrag[static_cast<int>(Signalart::rechteck_band)]->setChecked(true);
    fenster.SB_fein->setValue(WORST_FEIN_POSITION);
    fenster.CB_tmax->setCurrentIndex(WORST_TMAX_INDEX);
    fenster.tmax_klick();
    fenster.SB_fsperr->setValue(WORST_FSPERR_POSITION);
  }
  QCoreApplication::processEvents();
  Malzaehler maler;
  fenster.installEventFilter(&maler);

  QScrollBar* sb = fenster.SB_fsperr;
  bool ab = sb->value() > sb->minimum();
  for (auto _ : state) {
    const int zeichnen_vorher = fenster.anzahl_zeichnen(), malen_vorher = maler.anzahl;
    const int wert_vorher = sb->value();
    sb->triggerAction(ab ? QAbstractSlider::SliderSingleStepSub
                         : QAbstractSlider::SliderSingleStepAdd);
    const int malen_synchron = maler.anzahl;
    QCoreApplication::processEvents();
    ab = !ab;
    if (sb->value() == wert_vorher || fenster.anzahl_zeichnen() != zeichnen_vorher + 1 ||
        malen_synchron == malen_vorher) {
      state.SkipWithError("a scroll-bar step did not redraw and repaint the window at once");
      break;
    }
  }
  fenster.removeEventFilter(&maler);
  state.counters["malen_pro_schritt"] =
      benchmark::Counter(maler.anzahl, benchmark::Counter::kAvgIterations);
}

void BM_window_step(benchmark::State& state) { fenster_schritt_messen(state, true); }
void BM_window_step_start(benchmark::State& state) { fenster_schritt_messen(state, false); }

// On a machine shared with other work the fastest repetition shows the cost
// best; it is reported next to mean, median and spread.
double kleinster(const std::vector<double>& werte) {
  return *std::min_element(werte.begin(), werte.end());
}

}  // namespace

BENCHMARK(BM_berechnen_start)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinster);
BENCHMARK(BM_berechnen_worst)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinster);
BENCHMARK(BM_zeichnen_start)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinster);
BENCHMARK(BM_zeichnen_worst)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinster);
BENCHMARK(BM_sweep_fsperr)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kleinster);
BENCHMARK(BM_ablesung)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinster);
BENCHMARK(BM_window_step)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinster);
BENCHMARK(BM_window_step_start)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinster);
