#pragma once
#include <QTest>
#include <memory>

#include "signal/komponenten.h"
#include "signal/zustand.h"
#include "ui/fenster/hauptfenster.h"

// The window of a test: a fresh state and the window opened on it as the
// program opens it. Returns whether the window came on screen.
inline bool fenster_oeffnen(std::unique_ptr<Hauptfenster>& f, Zustand& z, Zufallsgenerator& zufall) {
  f.reset();
  z = Zustand{};
  f = std::make_unique<Hauptfenster>(z, zufall);
  f->Form_create();
  return QTest::qWaitForWindowExposed(f.get());
}
