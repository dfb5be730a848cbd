#pragma once
// A window's widgets in the dump: the Tab order, then every widget shown in
// tree order with its class, the text it shows, its tooltip and what a
// screen reader gets through QAccessible (role, name, description, value,
// value range, linked captions); a combo box with each entry and its spoken
// text. Widgets are named by the member that holds them where the test
// knows it, else by their object name, else by class and number among their
// siblings. Qt's own parts (object names "qt_…") and other windows are left
// out: each window is listed on its own.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <utility>
#include <vector>

#include "tests/ui/textauszug/auszug.h"

namespace textauszug {

class Widgetnamen {
 public:
  Widgetnamen(std::initializer_list<std::pair<const QObject*, const char*>> namen) {
    for (const auto& [o, n] : namen) namen_[o] = QString::fromLatin1(n);
  }
  // The path from the window down to w.
  QString pfad(const QWidget* w) const {
    const QString eigen = name(w);
    if (w->isWindow() || !w->parentWidget()) return eigen;
    return pfad(w->parentWidget()) + QLatin1Char('/') + eigen;
  }
  QString name(const QWidget* w) const {
    if (const auto i = namen_.constFind(w); i != namen_.constEnd()) return *i;
    if (!w->objectName().isEmpty()) return w->objectName();
    int nummer = 0;
    if (const QWidget* eltern = w->parentWidget())
      for (const QObject* o : eltern->children()) {
        const auto* g = qobject_cast<const QWidget*>(o);
        if (!g || !gezeigt(g) || g->metaObject() != w->metaObject()) continue;
        ++nummer;
        if (g == w) break;
      }
    return QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className())).arg(nummer);
  }
  // Whether the dump lists w within its window.
  static bool gezeigt(const QWidget* w) {
    return !w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")) && w->isVisibleTo(w->window());
  }

 private:
  QMap<const QObject*, QString> namen_;
};

inline QString rollenname(QAccessible::Role r) {
  const char* name = QMetaEnum::fromType<QAccessible::Role>().valueToKey(r);
  return name ? QString::fromLatin1(name) : QString::number(r, 16);
}

// What a screen reader gets for the interface; text is what the widget
// shows, so that a value equal to it is not written twice.
inline void zugang_eintragen(Auszug& a, const QString& k, QAccessibleInterface* i, const QString& text,
                             const Widgetnamen& namen) {
  if (!i) {
    a.eintrag(k + ".zugang", QStringLiteral("(keine Schnittstelle)"));
    return;
  }
  a.eintrag(k + ".zugang.rolle", rollenname(i->role()));
  const std::pair<QAccessible::Text, const char*> felder[] = {{QAccessible::Name, "name"},
                                                              {QAccessible::Description, "beschreibung"},
                                                              {QAccessible::Value, "wert"},
                                                              {QAccessible::Help, "hilfe"},
                                                              {QAccessible::Accelerator, "taste"}};
  for (const auto& [art, feld] : felder) {
    const QString s = i->text(art);
    if (s.isEmpty()) continue;
    a.eintrag(k + ".zugang." + QLatin1String(feld),
              art == QAccessible::Value && s == text ? QStringLiteral("(wie text)") : s);
  }
  if (QAccessibleValueInterface* v = i->valueInterface())
    a.eintrag(k + ".zugang.wertbereich", QStringLiteral("%1 … %2, Schritt %3, jetzt %4")
                                             .arg(v->minimumValue().toString(), v->maximumValue().toString(),
                                                  v->minimumStepSize().toString(), v->currentValue().toString()));
  for (const auto& [anderes, art] : i->relations(QAccessible::Label | QAccessible::Labelled)) {
    const auto* w = qobject_cast<const QWidget*>(anderes ? anderes->object() : nullptr);
    const QString wer = w ? namen.pfad(w) : QStringLiteral("?");
    if (art & QAccessible::Label) a.eintrag(k + ".zugang.beschriftet-von", wer);
    if (art & QAccessible::Labelled) a.eintrag(k + ".zugang.beschriftet", wer);
  }
}

// The text a widget shows, by its kind.
inline QString gezeigter_text(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
  if (const auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
  if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  return {};
}

inline void widget_eintragen(Auszug& a, QWidget* w, const Widgetnamen& namen) {
  const QString k = namen.pfad(w);
  a.eintrag(k, QString::fromLatin1(w->metaObject()->className()));
  if (w->isWindow()) a.eintrag(k + ".fenstertitel", w->windowTitle());
  const QString text = gezeigter_text(w);
  if (!text.isEmpty()) a.eintrag(k + ".text", text);
  if (const auto* c = qobject_cast<const QComboBox*>(w))
    for (int i = 0; i < c->count(); ++i) {
      const QString e = QStringLiteral("%1.eintrag[%2]").arg(k).arg(i);
      a.eintrag(e, c->itemText(i));
      const QString gesprochen = c->itemData(i, Qt::AccessibleTextRole).toString();
      if (!gesprochen.isEmpty()) a.eintrag(e + ".zugang", gesprochen);
    }
  if (!w->toolTip().isEmpty()) a.eintrag(k + ".hinweis", w->toolTip());
  if (!w->statusTip().isEmpty()) a.eintrag(k + ".statuszeile", w->statusTip());
  if (!w->whatsThis().isEmpty()) a.eintrag(k + ".direkthilfe", w->whatsThis());
  zugang_eintragen(a, k, QAccessible::queryAccessibleInterface(w), text, namen);
  for (QObject* o : w->children())
    if (auto* kind = qobject_cast<QWidget*>(o); kind && Widgetnamen::gezeigt(kind)) widget_eintragen(a, kind, namen);
}

// The window's Tab stops in the order Tab visits them, from the one that
// has the focus (or the first after the window itself) once round.
inline void tabfolge_eintragen(Auszug& a, QWidget* fenster, const Widgetnamen& namen) {
  const auto halt = [fenster](QWidget* w) {
    return w->window() == fenster && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && Widgetnamen::gezeigt(w);
  };
  QWidget* start = fenster->focusWidget();
  if (!start || !halt(start)) {
    start = fenster->nextInFocusChain();
    while (start != fenster && !halt(start)) start = start->nextInFocusChain();
  }
  if (start == fenster) return;
  int n = 0;
  QWidget* w = start;
  do {
    if (halt(w)) a.eintrag(QStringLiteral("tab[%1]").arg(++n), namen.pfad(w));
    w = w->nextInFocusChain();
  } while (w != start && n < 1000);
}

// The whole window: Tab order, then the tree.
inline void fenster_eintragen(Auszug& a, QWidget* fenster, const Widgetnamen& namen) {
  a.abschnitt(QStringLiteral("%1: Tab-Reihenfolge").arg(namen.name(fenster)));
  tabfolge_eintragen(a, fenster, namen);
  a.abschnitt(QStringLiteral("%1: Widgets").arg(namen.name(fenster)));
  widget_eintragen(a, fenster, namen);
}

}  // namespace textauszug
