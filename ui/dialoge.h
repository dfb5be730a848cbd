#pragma once
#include <QRect>
#include <QString>

class QWidget;

// The message dialogs the program shows, behind a small interface so that
// tests can answer them.
class Dialoge {
 public:
  virtual ~Dialoge() = default;
  // A confirmation with Yes and No; true for Yes.
  virtual bool frage(const QString& text) = 0;
  // A warning with OK.
  virtual void warnung(const QString& text) = 0;
  // A confirmation-kind message with OK; the answer is not used.
  virtual void meldung(const QString& text) = 0;
  // Where the last dialog stood on the screen, its frame included, in
  // global coordinates; empty if none was on the screen.
  virtual QRect letzter_ort() const { return {}; }
};

// Modal message boxes over the given window.
class QtDialoge : public Dialoge {
 public:
  explicit QtDialoge(QWidget* fenster) : fenster_(fenster) {}
  bool frage(const QString& text) override;
  void warnung(const QString& text) override;
  void meldung(const QString& text) override;
  QRect letzter_ort() const override { return letzter_ort_; }

 private:
  QWidget* fenster_;
  QRect letzter_ort_;
};
