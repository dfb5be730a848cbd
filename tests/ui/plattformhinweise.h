#pragma once
// The offscreen platform writes a warning for every window or popup it
// cannot raise or grab for; a test that opens many of them hears none of
// those and every other message as before.
#include <QLatin1String>
#include <QtGlobal>

inline void plattformhinweise_ueberhoeren() {
  static const QtMessageHandler weiter = qInstallMessageHandler(
      [](QtMsgType art, const QMessageLogContext& ort, const QString& text) {
        if (art == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
        weiter(art, ort, text);
      });
}
