#pragma once
#include <QFont>
#include <QObject>
#include <QPointer>

class QStyle;
class QWidget;

// The program's other windows at the main window's zoom: the help window,
// the tooltips (the controls' and the plots' readouts), the message boxes and
// the save dialog take the style and the font of the main window's controls,
// so their texts, frames, arrows and marks grow with the zoom as the
// controls' do. A window opened later takes them as it is first shown. At
// factor 1 every window keeps the application's style and font.
class Fensterfamilie : public QObject {
 public:
  // Watches the application for windows other than hauptfenster; a child of it.
  explicit Fensterfamilie(QWidget* hauptfenster);
  ~Fensterfamilie() override;  // leaves the tooltips as it found them

  // The zoom in force: its style (none at factor 1) and font, for every
  // window already open and every one to come.
  void setzen(QStyle* stil, const QFont& schrift);

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override;

 private:
  bool gehoert_dazu(const QWidget* w) const;
  void anwenden(QWidget* w) const;

  QWidget* hauptfenster_;
  QPointer<QStyle> stil_;  // the main window's, which goes with the zoom
  QFont schrift_;
  QFont kurzinfo_schrift_;  // the tooltips' font at factor 1
  bool gezoomt_ = false;    // whether the windows are at a factor other than 1
};
