/*
 * Gives the window's controls their tooltips from the shared control table, skipping any control
 * the panel lacks and any row without a tooltip text.
 */
#include "ui/fenster/kurzinfos.h"

#include <QWidget>

#include "signal/bedienelemente.h"
#include "ui/fenster/bedienfeld.h"

void kurzinfos_setzen(const Bedienfeld& f, const Zustand& z) {
  for (const Bedienzeile& zeile : bedienelemente())
    if (QWidget* w = f.element(zeile.element))
      if (const auto text = bedientext(zeile.element, Textart::kurzinfo, Oberflaeche::fenster, z))
        w->setToolTip(QString::fromStdString(*text));
}

QString b_phi_kurzinfo(const Zustand& z) {
  // value() throws std::bad_optional_access if the table gives B_phi no tooltip.
  return QString::fromStdString(bedientext(Bedienelement::B_phi, Textart::kurzinfo, Oberflaeche::fenster, z).value());
}
