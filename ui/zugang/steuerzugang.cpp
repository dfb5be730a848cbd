#include "ui/zugang/steuerzugang.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <cmath>

namespace {

// Puts the interface in the place of the one Qt made (or would make) for its
// object.
void einsetzen(QAccessibleInterface* neu) {
  if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(neu->object()))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
  QAccessible::registerAccessibleInterface(neu);
}

class Fensterzugang : public QAccessibleWidget {
 public:
  explicit Fensterzugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !widget()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
    QString titel = widget()->windowTitle().simplified();
    titel.replace(QStringLiteral(" [ "), QStringLiteral(", ")).replace(QStringLiteral(" ]"), QStringLiteral(","));
    return titel;
  }
};

class Wertregler : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  Wertregler(QScrollBar* b, std::function<Real(int)> wert, std::function<bool()> still)
      : QAccessibleWidget(b, QAccessible::ScrollBar), wert_(std::move(wert)), still_(std::move(still)) {}
  // Without a value, the platform's bridge sends no change of it.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return still_() ? nullptr : static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QVariant currentValue() const override { return zahl(balken()->value()); }
  void setCurrentValue(const QVariant& v) override {
    const double ziel = v.toDouble();
    int beste = balken()->minimum();
    for (int p = balken()->minimum(); p <= balken()->maximum(); ++p)
      if (std::fabs(zahl(p) - ziel) < std::fabs(zahl(beste) - ziel)) beste = p;
    balken()->setValue(beste);
  }
  QVariant maximumValue() const override { return zahl(balken()->maximum()); }
  QVariant minimumValue() const override { return zahl(balken()->minimum()); }
  // A screen reader speaks as many decimals as the step has. Where the
  // values lie between multiples of the step (1.5, 2.5 … in steps of 1), the
  // step it is told is their last decimal, so that 50.5 is not read as 50.
  QVariant minimumStepSize() const override {
    const double schritt = zahl(balken()->minimum() + 1) - zahl(balken()->minimum());
    return std::fmod(zahl(balken()->minimum()), schritt) == 0 ? schritt : 0.1;
  }

 private:
  QScrollBar* balken() const { return static_cast<QScrollBar*>(widget()); }
  double zahl(int position) const { return static_cast<double>(wert_(position)); }
  std::function<Real(int)> wert_;
  std::function<bool()> still_;
};

class Meldungsfensterzugang : public QAccessibleWidget {
 public:
  Meldungsfensterzugang(QMessageBox* box, QString gesprochen)
      : QAccessibleWidget(box, QAccessible::AlertMessage), gesprochen_(std::move(gesprochen)) {}
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? gesprochen_ : QString(); }
  int childCount() const override { return static_cast<int>(kinder().size()); }
  QAccessibleInterface* child(int i) const override {
    const QList<QWidget*> k = kinder();
    return i >= 0 && i < k.size() ? QAccessible::queryAccessibleInterface(k[i]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    return c ? static_cast<int>(kinder().indexOf(qobject_cast<QWidget*>(c->object()))) : -1;
  }

 private:
  // The box's children as Qt lists them, but for the labels (the text, the
  // icon): the name says it all.
  QList<QWidget*> kinder() const {
    QList<QWidget*> k;
    for (QObject* o : widget()->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !qobject_cast<QLabel*>(w)) k << w;
    return k;
  }
  QString gesprochen_;
};

}  // namespace

void als_meldungsfenster(QMessageBox* box, const QString& gesprochen) {
  einsetzen(new Meldungsfensterzugang(box, gesprochen));
}

void fenster_als_fenster(QWidget* fenster) { einsetzen(new Fensterzugang(fenster)); }

void als_gruppe(QWidget* panel) { einsetzen(new QAccessibleWidget(panel, QAccessible::Grouping)); }

void als_wertregler(QScrollBar* balken, std::function<Real(int)> wert, std::function<bool()> still) {
  einsetzen(new Wertregler(balken, std::move(wert), std::move(still)));
}
