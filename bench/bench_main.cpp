// The benchmarks need a QApplication (fonts, widgets) on the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "ui/anwendung.h"

namespace {
// The offscreen platform's notes (it cannot raise a window, …) would break up
// the table; only real failures are shown.
void nur_fehler(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}
}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(nur_fehler);
  QApplication app(argc, argv);
  anwendung_einrichten(app);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
