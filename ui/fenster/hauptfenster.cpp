#include "ui/fenster/hauptfenster.h"

#include "display/sprechtext.h"
#include "ui/fenster/notiz.h"
#include "ui/fenster/vorlesung.h"
#include "ui/zugang/meldungen.h"
#include "ui/zugang/zugang.h"

Hauptfenster::Hauptfenster(Zustand& zustand, Zufallsgenerator& zufall)
    : TForm1(zustand, zufall), vorlesung_(new Vorlesung(*this)), zugang_(new Zugang(*this, vorlesung_->durchlauf())) {
  // A note is a notice too, in words for a voice.
  notizen_hoeren(*this, [this](const QString& text) {
    const QString gesprochen = QString::fromStdString(sprechtext(text.toStdString()));
    zugang_->meldungen()->melden([gesprochen] { return gesprochen; });
  });
}

// Hidden first, while the tools that follow the focus are still there.
Hauptfenster::~Hauptfenster() { hide(); }
