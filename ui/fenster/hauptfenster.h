#pragma once
#include "ui/fenster/tform1.h"

class Vorlesung;
class Zugang;

// The window as the program opens it: the main window with the tools that
// work on it from outside, the lecture tools (scenarios, sweep, listening,
// the table of values) and the access for screen readers and the keyboard.
// They know the window; the window knows none of them.
class Hauptfenster : public TForm1 {
  Q_OBJECT

 public:
  Hauptfenster(Zustand& zustand, Zufallsgenerator& zufall);
  ~Hauptfenster() override;

  Vorlesung& vorlesung() const { return *vorlesung_; }
  Zugang* zugang() const { return zugang_; }

 private:
  Vorlesung* vorlesung_;
  Zugang* zugang_;
};
