#pragma once
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

// While it lives, the controls of fenster's window are drawn without the mark
// of the keyboard focus (the focus frames and a text box's cursor), as every
// figure shows them; afterwards the window draws them again as before.
class OhneFokusmarke {
 public:
  explicit OhneFokusmarke(QWidget& fenster)
      : fenster_(*fenster.window()), vorher_(fenster_.testAttribute(Qt::WA_KeyboardFocusChange)),
        textfeld_(qobject_cast<QPlainTextEdit*>(fenster_.focusWidget())) {
    fenster_.setAttribute(Qt::WA_KeyboardFocusChange, false);
    if (textfeld_) {
      cursorbreite_ = textfeld_->cursorWidth();
      textfeld_->setCursorWidth(0);
    }
  }
  ~OhneFokusmarke() {
    fenster_.setAttribute(Qt::WA_KeyboardFocusChange, vorher_);
    if (textfeld_) textfeld_->setCursorWidth(cursorbreite_);
  }
  OhneFokusmarke(const OhneFokusmarke&) = delete;
  OhneFokusmarke& operator=(const OhneFokusmarke&) = delete;

 private:
  QWidget& fenster_;
  bool vorher_;
  QPointer<QPlainTextEdit> textfeld_;
  int cursorbreite_ = 1;
};
