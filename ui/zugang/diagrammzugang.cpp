/*
 * Builds the accessibility tree for the plot widget: a chart interface wrapping the widget, six
 * plot interfaces registered at construction, and element interfaces registered lazily the first
 * time a plot's child is asked for. Plots and elements have no QObject of their own; they hold a
 * QPointer to the widget and read names, rectangles and state from it on each query, so they
 * follow the latest redraw. The chart listens to the widget's signals. After a redraw it trims
 * each plot's element interfaces to the new count and sends DescriptionChanged; after a selection
 * change it sends Focus for the current plot or element. Its destructor deletes the plots, and
 * each plot deletes its elements.
 */
#include "ui/zugang/diagrammzugang.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "display/sprechtext.h"
#include "signal/texte/meldungen.h"
#include "ui/qtext.h"
#include "ui/zugang/diagrammflaeche.h"

namespace {

QString qstring(const std::string& s) { return QString::fromStdString(s); }

// The screen rectangle of a designed rectangle of the plots.
QRect bildschirmrahmen(const Diagrammflaeche* f, const Rechteck& r) {
  const QRect w = f->widgetrahmen(r);
  // The widget rectangle is moved to screen coordinates by its top left corner, with the size
  // kept.
  return QRect(f->mapToGlobal(w.topLeft()), w.size());
}

class Plotzugang;

// One element of a plot: a grid point, a sample or a spectral line.
class Elementzugang : public QAccessibleInterface {
 public:
  Elementzugang(Diagrammflaeche* f, Plotzugang* plot, int d, int i) : f_(f), plot_(plot), d_(d), i_(i) {}
  // An element beyond the current count, after a redraw shrank the plot, or one whose widget is
  // gone, reports invalid.
  bool isValid() const override { return f_ && i_ < static_cast<int>(f_->elemente(d_).size()); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return f_ ? f_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return qstring(sprechtext(f_->elemente(d_)[static_cast<std::size_t>(i_)].ablesung));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return isValid() ? bildschirmrahmen(f_, f_->elemente(d_)[static_cast<std::size_t>(i_)].rahmen) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    // Focused and selected together, and only while the widget itself holds the keyboard focus on
    // this plot and element.
    s.focused = s.selected = f_ && f_->hasFocus() && f_->diagramm_index() == d_ && f_->element() == i_;
    s.invisible = !f_ || !f_->isVisible();
    return s;
  }

 private:
  QPointer<Diagrammflaeche> f_;
  Plotzugang* plot_;
  int d_, i_;
};

// One of the six plots: named, described, its elements as children.
class Plotzugang : public QAccessibleInterface {
 public:
  Plotzugang(Diagrammflaeche* f, int d) : f_(f), d_(d) {}
  // Deletes all its element interfaces; the plots themselves are deleted by the chart's
  // destructor.
  ~Plotzugang() override { kuerzen(0); }
  bool isValid() const override { return f_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return f_ ? f_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
    return nullptr;
  }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(f_.data()); }
  QAccessibleInterface* child(int i) const override {
    if (!f_ || i < 0 || i >= childCount()) return nullptr;
    // The id cache grows inside a const query: interfaces are made and registered in index order
    // up to i, so asking for child 4 first registers 0 to 4.
    auto& ids = const_cast<std::vector<QAccessible::Id>&>(elemente_);
    while (static_cast<int>(ids.size()) <= i)
      ids.push_back(QAccessible::registerAccessibleInterface(
          new Elementzugang(f_, const_cast<Plotzugang*>(this), d_, static_cast<int>(ids.size()))));
    return QAccessible::accessibleInterface(ids[static_cast<std::size_t>(i)]);
  }
  // The live count, which can be smaller than the id cache until the next elemente_erneuert trims
  // it.
  int childCount() const override { return f_ ? static_cast<int>(f_->elemente(d_).size()) : 0; }
  int indexOfChild(const QAccessibleInterface* c) const override {
    for (std::size_t i = 0; i < elemente_.size(); ++i)
      if (QAccessible::accessibleInterface(elemente_[i]) == c) return static_cast<int>(i);
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    if (!f_) return {};
    const Diagramm d = DIAGRAMME[static_cast<std::size_t>(d_)];
    if (t == QAccessible::Name) return qstring(diagrammname(d));
    // The description is worked out from the current state, which is why every redraw sends
    // DescriptionChanged.
    if (t == QAccessible::Description) return qstring(diagrammbeschreibung(f_->zustand(), d));
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return f_ ? bildschirmrahmen(f_, diagrammrahmen(DIAGRAMME[static_cast<std::size_t>(d_)])) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Chart; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.focusable = true;
    s.focused = f_ && f_->hasFocus() && f_->diagramm_index() == d_ && f_->element() < 0;
    s.invisible = !f_ || !f_->isVisible();
    return s;
  }
  bool hat_elemente() const { return !elemente_.empty(); }
  // Drops the interfaces of elements that no longer exist.
  void kuerzen(int anzahl) {
    while (static_cast<int>(elemente_.size()) > anzahl) {
      // Removes from the end, so the kept interfaces keep their indexes.
      QAccessible::deleteAccessibleInterface(elemente_.back());
      elemente_.pop_back();
    }
  }

 private:
  QPointer<Diagrammflaeche> f_;
  int d_;
  std::vector<QAccessible::Id> elemente_;
};

// The plot deletes its elements in its destructor, so an element never outlives the plot this
// returns.
QAccessibleInterface* Elementzugang::parent() const { return plot_; }

// The chart: the widget with its six plots.
class Diagrammschnittstelle : public QAccessibleWidget {
 public:
  explicit Diagrammschnittstelle(Diagrammflaeche* f) : QAccessibleWidget(f, QAccessible::Chart) {
    // Registered once; their ids keep the plots' order for as long as the chart lives.
    for (int d = 0; d < 6; ++d) plots_.push_back(QAccessible::registerAccessibleInterface(new Plotzugang(f, d)));
    // The widget is the connection's context, and the destructor also disconnects explicitly,
    // since the lambda captures this.
    erneuert_ = QObject::connect(f, &Diagrammflaeche::elemente_erneuert, f, [this, f] {
      for (int d = 0; d < 6; ++d) {
        // Only plots explored so far have element interfaces to drop.
        if (plot(d)->hat_elemente()) plot(d)->kuerzen(static_cast<int>(f->elemente(d).size()));
        // Sent for every plot, explored or not, because each description depends on the state that
        // a redraw may have changed.
        QAccessibleEvent e(plot(d), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
      }
    });
    gewechselt_ = QObject::connect(f, &Diagrammflaeche::auswahl_gewechselt, f, [this, f] {
      // Without focus there is no focus child, so no event is sent.
      if (!f->hasFocus()) return;
      QAccessibleEvent e(focusChild(), QAccessible::Focus);
      QAccessible::updateAccessibility(&e);
    });
  }
  ~Diagrammschnittstelle() override {
    QObject::disconnect(erneuert_);
    QObject::disconnect(gewechselt_);
    for (QAccessible::Id id : plots_) QAccessible::deleteAccessibleInterface(id);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return qtext(MeldungsText::diagramme_name);
    if (t == QAccessible::Description) return qtext(MeldungsText::diagramme_beschreibung);
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return static_cast<int>(plots_.size()); }
  QAccessibleInterface* child(int i) const override {
    return i >= 0 && i < childCount() ? plot(i) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* c) const override {
    for (int i = 0; i < childCount(); ++i)
      if (plot(i) == c) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i)
      if (plot(i)->rect().contains(x, y)) return plot(i);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const auto* f = static_cast<const Diagrammflaeche*>(widget());
    if (!f->hasFocus()) return nullptr;
    Plotzugang* p = plot(f->diagramm_index());
    // The whole plot when the element is −1, otherwise that plot's element, created on demand by
    // child().
    return f->element() < 0 ? p : p->child(f->element());
  }

 private:
  Plotzugang* plot(int d) const {
    return static_cast<Plotzugang*>(QAccessible::accessibleInterface(plots_[static_cast<std::size_t>(d)]));
  }
  std::vector<QAccessible::Id> plots_;
  QMetaObject::Connection erneuert_, gewechselt_;
};

}  // namespace

QAccessibleInterface* diagrammzugang(QObject* flaeche) {
  // Returns null for any other object, so this factory passes over it.
  auto* f = qobject_cast<Diagrammflaeche*>(flaeche);
  return f ? new Diagrammschnittstelle(f) : nullptr;
}
