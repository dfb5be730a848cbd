#pragma once
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QWidget>
#include <iterator>
#include <string_view>
#include <utility>

#include "ui/fenster/bedienfeld.h"
#include "ui/fenster/hauptfenster.h"
#include "ui/zugang/diagrammflaeche.h"
#include "ui/zugang/zugang.h"

// The window's Tab order as designed, written out once for every test: the
// stops by the controls' designed names, from "Programm beenden" on; after
// the plots the cycle starts again.
inline constexpr const char* TAB_REIHE[] = {"Bende",     "Bdruck",  "B_hintergrund", "RG_ein", "SB_fein",
                                            "B_phi",     "SB_fsperr", "CB_tmax",     "Memo1",  "Diagramme"};
inline constexpr int TAB_STOPPS = static_cast<int>(std::size(TAB_REIHE));

// The window's widget of a stop; the radio group stands for its items.
inline QWidget* tab_stopp(const Hauptfenster& f, std::string_view name) {
  const Bedienfeld& b = f.bedienfeld();
  const std::pair<const char*, QWidget*> alle[] = {
      {"Bende", b.Bende()},     {"Bdruck", b.Bdruck()},       {"B_hintergrund", b.B_hintergrund()},
      {"RG_ein", b.RG_ein()},   {"SB_fein", b.SB_fein()},     {"B_phi", b.B_phi()},
      {"SB_fsperr", b.SB_fsperr()}, {"CB_tmax", b.CB_tmax()}, {"Memo1", b.Memo1()},
      {"Diagramme", f.zugang()->diagramme()}};
  for (const auto& [n, w] : alle)
    if (name == n) return w;
  return nullptr;
}

// Where Tab lands for stop i (taken round the cycle): the widget, or for
// the radio group its selected item.
inline QWidget* tab_ziel(const Hauptfenster& f, int i) {
  QWidget* w = tab_stopp(f, TAB_REIHE[((i % TAB_STOPPS) + TAB_STOPPS) % TAB_STOPPS]);
  if (w == f.bedienfeld().RG_ein()) return f.bedienfeld().RG_ein_gruppe()->checkedButton();
  return w;
}
