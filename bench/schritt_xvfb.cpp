// From key press to pixels on a real X server: a step of SB_fein in the
// costliest setting, in full screen (the largest zoom step that fits) or in
// the window at zoom 1, timed from handing the key press to the window until
// the X server answers a request for a screen pixel, which it serves only
// after every drawing request sent before it. Run by hand, e.g.
//   xvfb-run -s "-screen 0 3840x2160x24" ./build/schritt_xvfb vollbild 200
//   xvfb-run -s "-screen 0 3840x2160x24" ./build/schritt_xvfb fenster 200 kalt
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "signal/einstellungen.h"
#include "signal/komponenten.h"
#include "ui/anwendung.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  anwendung_einrichten(app);
  const bool vollbild = argc > 1 && std::strcmp(argv[1], "vollbild") == 0;
  const int schritte = argc > 2 ? std::max(10, std::atoi(argv[2])) : 200;
  // kalt: every kept cosine term dropped before each step, which then
  // computes everything anew.
  const bool kalt = argc > 3 && std::strcmp(argv[3], "kalt") == 0;

  Zustand z;
  Zufallsgenerator zufall(20150906);
  Hauptfenster fenster(z, zufall);
  fenster.Form_create();
  zufalls_phasen(z, zufall);
  fenster.bedienfeld().RG_ein_eintrag(static_cast<int>(Signalart::rechteck_band))->setChecked(true);
  fenster.bedienfeld().SB_fein()->setValue(16);
  fenster.bedienfeld().CB_tmax()->setCurrentIndex(7);
  fenster.tmax_klick();
  fenster.bedienfeld().SB_fsperr()->setValue(80);
  if (vollbild) fenster.vollbild_umschalten();
  QElapsedTimer warten;
  warten.start();
  while (warten.elapsed() < 1500) QApplication::processEvents();
  fenster.bedienfeld().SB_fein()->setFocus();
  QApplication::processEvents();

  QScreen* schirm = fenster.screen();
  const QPoint mitte = fenster.mapToGlobal(fenster.bildrechteck().center());
  std::vector<double> ms;
  for (int i = 0; i < schritte; ++i) {
    if (kalt) z.terme.leeren();
    QElapsedTimer uhr;
    uhr.start();
    QTest::keyClick(fenster.bedienfeld().SB_fein(), i % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
    QApplication::processEvents();
    schirm->grabWindow(0, mitte.x(), mitte.y(), 1, 1);  // a round trip behind the drawing
    ms.push_back(uhr.nsecsElapsed() / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%s%s, factor %.2f, %dx%d: %d steps, median %.2f ms, 90 %% %.2f ms, max %.2f ms, min %.2f ms\n",
              vollbild ? "full screen" : "window", kalt ? ", cold" : ", warm", static_cast<double>(fenster.faktor()),
              schirm->geometry().width(), schirm->geometry().height(), schritte, ms[ms.size() / 2],
              ms[ms.size() * 9 / 10], ms.back(), ms.front());
  return 0;
}
