#include "ui/fenster/hauptfenster.h"

#include "ui/fenster/vorlesung.h"
#include "ui/zugang/zugang.h"

Hauptfenster::Hauptfenster(Zustand& zustand, Zufallsgenerator& zufall)
    : TForm1(zustand, zufall), vorlesung_(new Vorlesung(*this)), zugang_(new Zugang(*this, vorlesung_->durchlauf())) {}

// Hidden first, while the tools that follow the focus are still there.
Hauptfenster::~Hauptfenster() { hide(); }
