#pragma once
#include <QObject>
#include <QPoint>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QScrollBar;
class Durchlauf;
class Klangwiedergabe;
class TForm1;
class Wertefenster;
struct Szenario;

// What the window offers for a lecture, beside its designed controls: the
// teaching scenarios (Alt+1 … Alt+9, Alt+0), the sweep of f ein (F5) and f sperr
// (Shift+F5) at a pace set by F6 and F7, listening to the signals (F8) at a
// chosen slow-down and the table of values (Ctrl+T); all of them also in the
// context menu of the plots, since many laptops put brightness and volume on
// F5 … F8, and there too the phases typed in degrees. Shift+F10 and the menu
// key open that menu from the keyboard.
class Vorlesung : public QObject {
  Q_OBJECT

 public:
  explicit Vorlesung(TForm1& fenster);
  ~Vorlesung() override;

  // Sets the scenario's controls as a user would and names its point in a note.
  void szenario_waehlen(const Szenario& s);
  // F5, Shift+F5: starts the sweep of that bar, or stops a running one.
  void durchlauf_umschalten(QScrollBar* balken);
  void langsamer();
  void schneller();
  Durchlauf& durchlauf() const { return *durchlauf_; }
  // F8: plays input, pause and output, or stops the playing sound.
  void klang_umschalten();
  // How many times slower F8 plays: VERLANGSAMUNG_MIN … VERLANGSAMUNG_MAX.
  void verlangsamung_setzen(int faktor);
  int verlangsamung() const { return verlangsamung_; }

  // Ctrl+T: opens the window "Werte", or brings it to the front.
  void werte_zeigen();
  Wertefenster* wertefenster() const { return werte_; }

  // The context menu of the plots, as it would open at that point of the
  // window; nothing off the plots.
  std::unique_ptr<QMenu> kontextmenue(QPoint fensterpunkt);
  // Shift+F10, the menu key: the same menu, in the middle of the plots.
  void kontextmenue_tastatur();
  // Where the keyboard opens the menu, in the window.
  QPoint tastaturpunkt() const;

  // Replaces the audio output (tests and the soak play into nothing).
  void wiedergabe_setzen(std::unique_ptr<Klangwiedergabe> wiedergabe);
  Klangwiedergabe& wiedergabe();

 private:
  QAction* aktion(const QString& text, const QKeySequence& taste);

  TForm1& fenster_;
  Durchlauf* durchlauf_;
  std::unique_ptr<Klangwiedergabe> wiedergabe_;
  Wertefenster* werte_ = nullptr;
  std::vector<QAction*> szenario_aktionen_;
  QAction* fein_aktion_;
  QAction* fsperr_aktion_;
  QAction* langsamer_aktion_;
  QAction* schneller_aktion_;
  QAction* klang_aktion_;
  QAction* werte_aktion_;
  QAction* phasen_aktion_;
  QAction* menue_aktion_;
  std::vector<QAction*> verlangsamung_aktionen_;
  int verlangsamung_;
};

// Names a scenario's point in the window's note: its title and sentence.
void szenario_nennen(TForm1& fenster, const Szenario& s);
