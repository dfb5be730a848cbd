#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/bilder/bildquelle.h"
#include "ui/fenster/bildanzeige.h"
#include "signal/einstellungen.h"
#include "signal/komponenten.h"
#include "signal/zustand.h"

class Bedienfeld;
class Dialoge;
struct Speicherwahl;
class Hilfefenster;
class Zoomstil;
class Fensterfamilie;

// The main window: the plots on the left (Bildanzeige), the controls on the
// right (Bedienfeld). The window wires the controls and keys to its handlers
// and owns the zoom. Each handler changes one setting of the simulation
// state, updates its label and redraws what changed.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1(Zustand& zustand, Zufallsgenerator& zufall);
  ~TForm1() override;

  // The start-up routine: sizes, centres and captions the window, brings the
  // controls in line with the state, shows the window and paints.
  void Form_create();

  // Handlers, bound to their controls.
  void BendeClick();
  void invertieren_click();
  void Fein_change();
  void Fsperr_change();
  void rg_ein_click(int index);
  void tmax_klick();
  void B_phiClick();
  // Sets phi[1 …] to the whole degrees given (the others stay), as B_phi sets
  // its phases; redraws if they changed.
  void phasen_setzen(const std::vector<int>& grad);
  void BdruckClick();
  // Brings the controls to the setting as a user would set them; each change
  // redraws, the phases as B_phi's handler would set them.
  void einstellungen_anwenden(const Einstellungen& e);
  // Ctrl+S: "Bild speichern unter …"; Ctrl+C: the picture to the clipboard.
  void bild_speichern_taste();
  void bild_kopieren_taste();
  // Ctrl+Shift+K: the plots in the high-contrast scheme, or back in the
  // designed one; the white/black switch picks its light or dark variant.
  void kontrast_umschalten();
  bool hoher_kontrast() const { return flaeche().hoher_kontrast; }

  // Zoom: Ctrl+Plus and Ctrl+Minus step through the zoom steps that fit the
  // screen, Ctrl+0 goes back to 1, F11 toggles full screen at the largest
  // step that fits, the picture centred. Ctrl+Plus that cannot grow says so
  // in a note; in full screen Ctrl+Minus and Ctrl+0 return to the window, at
  // the next smaller step that fits as a window and at 1.
  void groesser();
  void kleiner();
  void normalgroesse();
  void vollbild_umschalten();
  // Lays out the window at the factor and redraws, whether it fits or not.
  void zoom_setzen(Real faktor);
  // The factor the window is laid out at, in its own (logical) pixels.
  Real faktor() const { return faktor_; }
  // The designed point (client pixels at factor 1) under a point of the window.
  QPoint designpunkt(QPoint fensterpunkt) const;
  // Where the picture lies in the window: all of the client area, or in full
  // screen the centred part of the factor's size.
  QRect bildrechteck() const { return anzeige_.bildrechteck(); }

  // The whole client area as it looks, controls included.
  QImage client_bild();
  // The surface the plots were last painted on, and its picture, in device
  // pixels; the picture shows the surface until it is next painted on.
  const Zeichenflaeche& flaeche() const { return anzeige_.flaeche(); }
  QImage bild() const { return anzeige_.bild(); }
  const Zustand& zustand() const { return z_; }
  // What a figure of the window is made from.
  Bildquelle bildquelle();
  // The controls of the right-hand column.
  Bedienfeld& bedienfeld() const { return *bedienfeld_; }
  // How often the plots were redrawn since the window was made.
  int anzahl_zeichnen() const { return anzahl_zeichnen_; }
  // Opens the help window, or brings it to the front.
  void hilfe_zeigen();
  Hilfefenster* hilfefenster() const { return hilfe_; }
  // Replaces the message dialogs (tests answer them).
  void dialoge_setzen(Dialoge* dialoge) { dialoge_ = dialoge; }
  // Replaces the save dialog of Ctrl+S (tests answer it).
  void speicherort_setzen(std::function<std::optional<Speicherwahl>()> erfragen) {
    speicherort_ = std::move(erfragen);
  }

 signals:
  // After every redraw: the state holds the setting the picture shows.
  void gezeichnet();
  // After the high-contrast scheme was switched on or off and the plots redrawn.
  void kontrast_umgeschaltet();

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void zeichnen();
  void steuerelemente_verbinden();
  void tasten_anlegen();
  void anordnen();
  QMargins rahmen() const;
  void vollbild_verlassen(Real faktor);  // back to the window at that zoom
  void darstellung_setzen(bool kontrast);  // the plots' scheme and text colour

  Zustand& z_;
  Zufallsgenerator& zufall_;
  Real faktor_ = 1;
  Real fensterfaktor_ = 1;     // the zoom to return to from full screen
  QMargins fensterrahmen_;     // the window's frame before full screen
  QPoint versatz_;             // top left of the designed area in the window
  Bildanzeige anzeige_;        // the plots' surface and their way to the screen
  Farbe schrift_entwurf_;      // the plots' text colour in the designed schemes
  Bedienfeld* bedienfeld_;
  Zoomstil* zoomstil_ = nullptr;  // the controls' style at factors other than 1
  Fensterfamilie* familie_ = nullptr;  // brings the other windows to the zoom
  std::unique_ptr<Dialoge> qt_dialoge_;
  Dialoge* dialoge_;
  std::function<std::optional<Speicherwahl>()> speicherort_;
  Hilfefenster* hilfe_ = nullptr;
  int anzahl_zeichnen_ = 0;
  Tabelle<Real, 1, 100> kurzinfo_phi_;  // the phases B_phi's tooltip names
};
