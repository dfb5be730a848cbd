// The benchmarks need a QApplication (fonts, widgets) on the offscreen platform.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "ui/anwendung.h"

namespace {
// The offscreen platform's notes (it cannot raise a window, …) would break up
// the table; only real failures are shown.
void nur_fehler(QtMsgType art, const QMessageLogContext&, const QString& text) {
  if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}
// The offscreen platform on a 3840 × 2160 screen, where full screen takes
// factor 3, as on a 4K lecture-hall screen.
QByteArray grosser_schirm() {
  const QString datei = QDir::temp().filePath(QStringLiteral("mustrolan-bench-schirm.json"));
  QFile f(datei);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    f.write("{\"screens\": [{\"name\": \"Schirm\", \"x\": 0, \"y\": 0, \"width\": 3840, "
            "\"height\": 2160, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
  return "offscreen:configfile=" + datei.toLocal8Bit();
}
}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", grosser_schirm());
  qInstallMessageHandler(nur_fehler);
  QApplication app(argc, argv);
  anwendung_einrichten(app);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
