#pragma once
// What a window has really painted: on the offscreen platform the screen's
// picture of a window is the content of its backing store, so this shows
// whether the window repainted after a change (unlike QWidget::grab, which
// paints the widget anew).
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

inline QImage fensterinhalt(QWidget& fenster) {
  QScreen* schirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
  return schirm->grabWindow(fenster.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
