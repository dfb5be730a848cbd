#pragma once
#include <QObject>
#include <functional>
#include <string>

#include "display/durchlaufansage.h"

class TForm1;
class Diagrammflaeche;
class Durchlauf;
class Meldungsfeld;

// The window for a screen reader and the keyboard: clean spoken names for
// every control and caption, captions linked to their controls, panels as
// named groups, the scroll bars' values in kilohertz, the plots as a chart
// explorable by keyboard after the explanation box in the Tab cycle, and a
// short spoken notice after each action: a scroll bar's begins with its new
// value; a sweep gives one at its start, one per change of pace and one at
// its stop, none for its steps.
class Zugang : public QObject {
  Q_OBJECT

 public:
  Zugang(TForm1& fenster, const Durchlauf& durchlauf);


  Diagrammflaeche* diagramme() const { return diagramme_; }
  Meldungsfeld* meldungen() const { return meldungen_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  void namen_setzen();
  void neu_gezeichnet();  // after every redraw of the plots
  void melden(std::function<std::string()> text);
  void durchlauf_verbinden();
  void diagramme_verbinden();

  TForm1& f_;
  const Durchlauf& durchlauf_;
  Diagrammflaeche* diagramme_;
  Meldungsfeld* meldungen_;
  Durchlaufregler gefegt_ = Durchlaufregler::fein;  // the bar of the sweep running or last run
};
