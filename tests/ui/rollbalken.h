#pragma once
// Where the parts of a scroll bar lie, so tests can press and drag them.
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

inline QStyleOptionSlider rollbalken_option(const QScrollBar* sb) {
  QStyleOptionSlider opt;
  opt.initFrom(sb);
  opt.subControls = QStyle::SC_None;
  opt.activeSubControls = QStyle::SC_None;
  opt.orientation = sb->orientation();
  opt.minimum = sb->minimum();
  opt.maximum = sb->maximum();
  opt.sliderPosition = sb->sliderPosition();
  opt.sliderValue = sb->value();
  opt.singleStep = sb->singleStep();
  opt.pageStep = sb->pageStep();
  opt.upsideDown = sb->invertedAppearance();
  if (sb->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  return opt;
}

// The rectangle of one part (thumb, arrow, track) in the bar's coordinates.
inline QRect teilflaeche(const QScrollBar* sb, QStyle::SubControl teil) {
  const QStyleOptionSlider opt = rollbalken_option(sb);
  return sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, teil, sb);
}
