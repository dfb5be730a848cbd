#pragma once
#include <QString>
#include <concepts>
#include <string_view>

#include "signal/texte.h"

// A text of the catalogue (signal/texte.h) as Qt shows it: qtext(MeldungsText::…).
template <class T>
  requires requires(T t) { schluessel(t); }
QString qtext(T t) {
  return QString::fromStdString(text(t));
}

// The same with "%1", "%2" … filled in one pass by the values, in order.
template <class T, class... W>
  requires(requires(T t) { schluessel(t); } && sizeof...(W) > 0 && (std::convertible_to<const W&, QString> && ...))
QString qtext(T t, const W&... werte) {
  // The UTF-8 copies live until the whole call has returned.
  return QString::fromStdString(text(t, {std::string_view(QString(werte).toStdString())...}));
}
