#pragma once
#include <QObject>
#include <functional>
#include <string>

class TForm1;
class Diagrammflaeche;
class Meldungsfeld;

// The window for a screen reader and the keyboard: clean spoken names for
// every control and caption, captions linked to their controls, panels as
// named groups, the scroll bars' values in kilohertz, the plots as a chart
// explorable by keyboard after the explanation box in the Tab cycle, and a
// short spoken notice after each action.
class Zugang : public QObject {
  Q_OBJECT

 public:
  explicit Zugang(TForm1& fenster);


  Diagrammflaeche* diagramme() const { return diagramme_; }
  Meldungsfeld* meldungen() const { return meldungen_; }

 private:
  void namen_setzen();
  void neu_gezeichnet();  // after every redraw of the plots
  void melden(std::function<std::string()> text);

  TForm1& f_;
  Diagrammflaeche* diagramme_;
  Meldungsfeld* meldungen_;
};
