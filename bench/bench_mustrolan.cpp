// How fast the picture follows the controls: the compute routine and the full
// redraw at start-up settings and in the costliest case, each from nothing
// (no term reused from an earlier iteration); drags of the cutoff and of the
// input frequency over their ranges, step by step as the scroll bar sends
// them; one scroll-bar step in the window until the new picture is shown; and
// the readout under a resting pointer.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <string>
#include <benchmark/benchmark.h>
#include <vector>

#include "display/ablesung.h"
#include "display/beschreibung.h"
#include "display/flaeche/malerflaeche.h"
#include "display/flaeche/rasterflaeche.h"
#include "display/ablauf/neuzeichnen.h"
#include "display/ablauf/zeichnen.h"
#include "signal/berechnen.h"
#include "signal/einstellungen.h"
#include "signal/komponenten.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"

namespace {

// The costliest redraw: a rectangular band up to 80 kHz over 120 sampling
// periods with the cutoff above every baseband line, with random phases from
// a fixed seed. The reconstruction sums only the lines below the cutoff: 18 of
// the 20, since the images at 84 and 92 kHz lie above 80.5 kHz. So
// 251 · 10 + 121 · 10 + 251 · 18 = 8238 cosine terms, of which 5728 differ
// (the output's baseband terms are the input's).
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

// Every iteration from nothing: the kept terms are dropped first.
void berechnen_messen(benchmark::State& state, Zustand z) {
  for (auto _ : state) {
    z.terme.leeren();
    berechnen(z);
    benchmark::DoNotOptimize(z);
    benchmark::ClobberMemory();
  }
}

// The full redraw paints every part, whatever the surface held before.
void zeichnen_messen(benchmark::State& state, Zustand z) {
  Rasterflaeche fl;
  zeichnen(z, fl);  // the text masks are made on the first redraw and kept
  for (auto _ : state) {
    z.terme.leeren();
    zeichnen(z, fl);
    benchmark::DoNotOptimize(fl.bild().pixeldaten());
    benchmark::ClobberMemory();
  }
}

// The same redraw at factor 2, for a window zoomed to 2 or a screen with
// twice the pixel density: four times the pixels, drawn through QPainter.
void zeichnen_messen_faktor2(benchmark::State& state, Zustand z) {
  QImage bild(2032, 1412, QImage::Format_RGB32);
  Malerflaeche fl(bild, 2);
  zeichnen(z, fl);
  for (auto _ : state) {
    zeichnen(z, fl);
    benchmark::DoNotOptimize(bild.constBits());
    benchmark::ClobberMemory();
  }
}

void BM_berechnen_start(benchmark::State& state) { berechnen_messen(state, Zustand{}); }
void BM_berechnen_worst(benchmark::State& state) { berechnen_messen(state, worst_zustand()); }
void BM_zeichnen_start(benchmark::State& state) { zeichnen_messen(state, Zustand{}); }
void BM_zeichnen_worst(benchmark::State& state) { zeichnen_messen(state, worst_zustand()); }
void BM_zeichnen_start_faktor2(benchmark::State& state) { zeichnen_messen_faktor2(state, Zustand{}); }
void BM_zeichnen_worst_faktor2(benchmark::State& state) { zeichnen_messen_faktor2(state, worst_zustand()); }

// A drag of a scroll bar in the costliest settings, from nothing: the picture
// at position `von` is made untimed, then one redraw for each position the bar
// passes on its way to `bis` and back to `von`, as the handler sees them,
// each repainting what changed since the step before. pro_schritt is the
// time of one step.
void ziehen_messen(benchmark::State& state, void (*setzen)(Zustand&, int), int von, int bis) {
  Zustand z = worst_zustand();
  Rasterflaeche fl;
  Zeichenstand stand;
  neu_zeichnen(z, fl, stand);
  std::vector<int> positionen;
  for (int p = von + 1; p <= bis; ++p) positionen.push_back(p);
  for (int p = bis - 1; p >= von; --p) positionen.push_back(p);
  for (auto _ : state) {
    state.PauseTiming();
    z.terme.leeren();
    setzen(z, von);
    neu_zeichnen(z, fl, stand);
    state.ResumeTiming();
    for (int p : positionen) {
      setzen(z, p);
      neu_zeichnen(z, fl, stand);
      benchmark::DoNotOptimize(fl.bild().pixeldaten());
      benchmark::ClobberMemory();
    }
  }
  const auto schritte = static_cast<double>(positionen.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(positionen.size()));
  state.counters["pro_schritt"] = benchmark::Counter(
      schritte, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The cutoff from 1.5 kHz up to 80.5 kHz and back: on the way up each image
// line that starts to pass brings new terms, on the way back none.
void BM_drag_fsperr(benchmark::State& state) {
  ziehen_messen(state, f_sperr_setzen, FSPERR_POS_MIN, FSPERR_POS_MAX);
}
// The input frequency from 5 kHz up to 80 kHz and back: on the way up every
// step brings new frequencies; on the way back they recur.
void BM_drag_fein(benchmark::State& state) {
  ziehen_messen(state, f_ein_setzen, FEIN_POS_MIN, FEIN_POS_MAX);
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

// One step of a scroll bar through the real QScrollBar, alternately down and
// up, until the window shows the new picture: the handler recomputes, redraws
// and repaints the window at once; the events the step leaves behind (label
// and scroll-bar updates) are handled as the event loop would before the next
// step. The cutoff's bar by default; with `kalt` the input frequency's bar
// with every kept term dropped before the step, so the step computes
// everything anew: the slowest step there is. Fails if a step does not reach
// the window's paint event before the handler returns.
void fenster_schritt_messen(benchmark::State& state, bool worst, bool kalt = false, bool fein = false,
                            bool vollbild = false) {
  Zustand z = worst ? worst_zustand() : Zustand{};
  Zufallsgenerator zufall(WORST_SEED);
  Hauptfenster fenster(z, zufall);
  fenster.Form_create();
  if (vollbild) fenster.vollbild_umschalten();
  if (worst) {  // as a user would set them; the phases are already in the state
    fenster.bedienfeld().RG_ein_eintrag(static_cast<int>(Signalart::rechteck_band))->setChecked(true);
    fenster.bedienfeld().SB_fein()->setValue(WORST_FEIN_POSITION);
    fenster.bedienfeld().CB_tmax()->setCurrentIndex(WORST_TMAX_INDEX);
    fenster.tmax_klick();
    fenster.bedienfeld().SB_fsperr()->setValue(WORST_FSPERR_POSITION);
  }
  QCoreApplication::processEvents();
  Malzaehler maler;
  fenster.installEventFilter(&maler);

  if (vollbild && fenster.faktor() != 3) {
    state.SkipWithError("full screen did not reach factor 3");
    return;
  }
  QScrollBar* sb = kalt || fein ? fenster.bedienfeld().SB_fein() : fenster.bedienfeld().SB_fsperr();
  bool ab = sb->value() > sb->minimum();
  for (auto _ : state) {
    if (kalt) z.terme.leeren();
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

// The elements of all six plots with their readouts, as a screen reader may
// ask for them after every redraw, in the costliest setting.
void BM_diagrammelemente(benchmark::State& state) {
  Zustand z = worst_zustand();
  berechnen(z);
  std::size_t anzahl = 0;
  for (auto _ : state)
    for (Diagramm d : DIAGRAMME) {
      const auto e = diagrammelemente(z, d);
      anzahl += e.size();
      benchmark::DoNotOptimize(e.data());
    }
  state.counters["elemente"] = benchmark::Counter(static_cast<double>(anzahl), benchmark::Counter::kAvgIterations);
}

void BM_window_step(benchmark::State& state) { fenster_schritt_messen(state, true); }
void BM_window_step_start(benchmark::State& state) { fenster_schritt_messen(state, false); }
void BM_window_step_kalt(benchmark::State& state) { fenster_schritt_messen(state, true, true); }
// A step of the input frequency's bar in the costliest setting, in the window
// at factor 1 and in full screen on a 3840 × 2160 screen (factor 3), with
// every kept term dropped first (kalt) or with the terms of the two settings
// the bar alternates between kept (warm).
void BM_window_step_fein(benchmark::State& state) {
  fenster_schritt_messen(state, true, state.range(1) != 0, true, state.range(0) == 3);
  state.SetLabel(std::string(state.range(0) == 3 ? "full screen, factor 3" : "window, factor 1") +
                 (state.range(1) != 0 ? ", cold" : ", warm"));
}

// On a machine shared with other work the fastest repetition shows the cost
// best; it is reported next to mean, median and spread.
double kleinster(const std::vector<double>& werte) {
  return *std::min_element(werte.begin(), werte.end());
}

}  // namespace

BENCHMARK(BM_berechnen_start)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_berechnen_worst)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_zeichnen_start)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_zeichnen_worst)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_zeichnen_start_faktor2)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_zeichnen_worst_faktor2)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_drag_fsperr)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_drag_fein)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_ablesung)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_diagrammelemente)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_window_step)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_window_step_start)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_window_step_kalt)->Unit(benchmark::kMicrosecond)->UseRealTime()->ComputeStatistics("min", kleinster);
BENCHMARK(BM_window_step_fein)
    ->ArgNames({"faktor", "kalt"})
    ->ArgsProduct({{1, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->ComputeStatistics("min", kleinster);
