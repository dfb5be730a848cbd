// The controls in the high-contrast scheme: the window, its panels and the
// explanation take the colours of the table in display/kontrast, which the
// page's controls take too; the style (ui/fenster/stil) draws buttons, list
// box, frames and scroll bars flat in them while the window carries
// KONTRAST_HELL. Switched off, every control gets its designed palette back.
#include <QFrame>
#include <QPalette>
#include <QPlainTextEdit>
#include <QVariant>
#include <string_view>

#include "display/kontrast.h"
#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/stil.h"

namespace {

// The property that keeps a control's designed palette while it shows the scheme.
constexpr char ENTWURF[] = "mustrolan_entwurfspalette";

QColor farbe(bool hell, std::string_view rolle) {
  const Farbe f = seitenfarbe(hell, rolle);
  return QColor(f.r, f.g, f.b);
}

}  // namespace

void Bedienfeld::kontrast_setzen(bool an, bool hell) {
  auto* fenster = qobject_cast<QWidget*>(parent());
  QWidget* flaechen[] = {fenster, Panel1_, Panel3_, Panel5_, Memo1_};
  if (!an) {
    for (QWidget* w : flaechen) {
      const QVariant entwurf = w->property(ENTWURF);
      if (entwurf.isValid()) w->setPalette(entwurf.value<QPalette>());
      w->setProperty(ENTWURF, QVariant());
    }
    fenster->setProperty(KONTRAST_HELL, QVariant());
  } else {
    for (QWidget* w : flaechen) {
      if (!w->property(ENTWURF).isValid()) w->setProperty(ENTWURF, w->palette());
      QPalette p = w->property(ENTWURF).value<QPalette>();
      for (const auto& [rolle, name] :
           {std::pair{QPalette::Window, "grund"}, {QPalette::WindowText, "schrift"}, {QPalette::Base, "grund"},
            {QPalette::Text, "schrift"}, {QPalette::Button, "knopf"}, {QPalette::ButtonText, "knopfschrift"},
            {QPalette::Light, "rand"}, {QPalette::Midlight, "rand"}, {QPalette::Mid, "rand"},
            {QPalette::Dark, "rand"}, {QPalette::Shadow, "rand"}, {QPalette::Highlight, "fokus"},
            {QPalette::HighlightedText, "grund"}})
        for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
          p.setColor(gruppe, rolle, farbe(hell, name));
      w->setPalette(p);
    }
    fenster->setProperty(KONTRAST_HELL, hell);
  }
  for (QWidget* w : fenster->findChildren<QWidget*>()) w->update();
}
