#pragma once
#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

class QFont;
class QPainter;
class QPlainTextEdit;
class QWidget;

// A plain text box set as the window sets it: each visible line with its
// text and where its baseline lies in the box's viewport. A vector figure
// writes the controls in another face, whose lines are lower and whose words
// are narrower than the window's; drawn from this, the box keeps the window's
// line breaks and line spacing in the figure's face.
struct Textfeldsatz {
  const QWidget* ansicht = nullptr;  // the box's viewport
  struct Zeile {
    QString text;
    QPointF grundlinie;  // start of the baseline, in the viewport
  };
  std::vector<Zeile> zeilen;
  QColor hintergrund, schrift;
};

// The lines as the box shows them now, in its current font.
Textfeldsatz textfeld_satz(QPlainTextEdit& feld);

// The box's viewport in the figure: its background, then each line at its
// place in the painter's font and the box's text colour. The painter stands
// at the viewport's top left.
void textfeld_malen(QPainter& p, const Textfeldsatz& satz, const QFont& schrift);
