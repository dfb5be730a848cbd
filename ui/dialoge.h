#pragma once
#include <QRect>
#include <QString>

class QWidget;

// The message dialogs the program shows, behind a small interface so that
// tests can answer them. A screen reader reads a dialog's text once, in words
// (dialog_sprechtext), or the spoken text given with it where the screen's
// would not say enough.
class Dialoge {
 public:
  virtual ~Dialoge() = default;
  bool frage(const QString& text, const QString& gesprochen);
  void warnung(const QString& text, const QString& gesprochen);
  void meldung(const QString& text, const QString& gesprochen);
  // A confirmation with Yes and No; true for Yes.
  virtual bool frage(const QString& text) = 0;
  // A warning with OK.
  virtual void warnung(const QString& text) = 0;
  // A confirmation-kind message with OK; the answer is not used.
  virtual void meldung(const QString& text) = 0;
  // Where the last dialog stood on the screen, its frame included, in
  // global coordinates; empty if none was on the screen.
  virtual QRect letzter_ort() const { return {}; }

 protected:
  // The spoken text given with the dialog being shown; empty where none was.
  const QString& gesprochen() const { return gesprochen_; }

 private:
  class Mit;  // holds the spoken text while its dialog shows
  QString gesprochen_;
};

// Modal message boxes over the given window.
class QtDialoge : public Dialoge {
 public:
  using Dialoge::frage;
  using Dialoge::meldung;
  using Dialoge::warnung;
  explicit QtDialoge(QWidget* fenster) : fenster_(fenster) {}
  bool frage(const QString& text) override;
  void warnung(const QString& text) override;
  void meldung(const QString& text) override;
  QRect letzter_ort() const override { return letzter_ort_; }

 private:
  QWidget* fenster_;
  QRect letzter_ort_;
};
