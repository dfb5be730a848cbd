#pragma once
// The core's texts over the table of settings: the six plots named and
// described, the readouts at representative points as the screen shows
// them and as they are spoken, the notices a screen reader gets after an
// action, the scenarios and the header of the table of values.
#include <QString>
#include <array>
#include <utility>
#include <set>
#include <vector>

#include "display/ablesung.h"
#include "display/beschreibung.h"
#include "display/sprechtext.h"
#include "signal/schreibweise.h"
#include "signal/szenarien.h"
#include "signal/wertetabelle.h"
#include "signal/wertetabelle_csv.h"
#include "tests/ui/textauszug/auszug.h"
#include "tests/ui/textauszug/einstellungen.h"

namespace textauszug {

inline QString q(const std::string& s) { return QString::fromStdString(s); }

// A readout as the screen shows it and as it is spoken; nothing on background.
inline void ablesung_eintragen(Auszug& a, const QString& k, const Zustand& z, int x, int y) {
  const std::string text = ablesung(z, x, y);
  if (text.empty()) return a.eintrag(k, QStringLiteral("(nichts)"));
  a.eintrag(k, q(text));
  a.eintrag(k + ".gesprochen", q(sprechtext(text)));
}

// Points of the plots that are not elements: stop bands, background, the
// window's corner, the margin between the columns.
inline constexpr std::array<std::pair<int, int>, 6> FESTE_PUNKTE{
    {{330, 600}, {744, 600}, {60, 640}, {700, 100}, {2, 2}, {500, 350}}};

inline Auszug kern_auszug(const QString& sprache) {
  Auszug a(QStringLiteral("Textauszug: die Diagramme in Worten"), sprache);
  for (const QStringList& e : einstellungstabelle()) {
    const Zustand z = zustand_aus(e);
    a.abschnitt(einstellungsname(e));
    for (std::size_t d = 0; d < DIAGRAMME.size(); ++d) {
      const Diagramm diagramm = DIAGRAMME[d];
      const QString k = QStringLiteral("diagramm[%1]").arg(d);
      a.eintrag(k + ".name", q(diagrammname(diagramm)));
      a.eintrag(k + ".beschreibung", q(diagrammbeschreibung(z, diagramm)));
      // The readouts of the first, middle and last element, and of every
      // line of a spectrum that has at most 24.
      const std::vector<Diagrammelement> elemente = diagrammelemente(z, diagramm);
      const int n = static_cast<int>(elemente.size());
      a.eintrag(k + ".elemente", QString::number(n));
      const bool spektrum = diagramm == Diagramm::eingang_spektrum || diagramm == Diagramm::pam_spektrum ||
                            diagramm == Diagramm::ausgang_spektrum;
      std::set<int> auswahl;
      if (n > 0) auswahl = {0, n / 2, n - 1};
      if (spektrum && n <= 24)
        for (int i = 0; i < n; ++i) auswahl.insert(i);
      for (const int i : auswahl) {
        const QString ek = QStringLiteral("%1.element[%2]").arg(k).arg(i);
        const std::string& text = elemente[static_cast<std::size_t>(i)].ablesung;
        a.eintrag(ek, q(text));
        a.eintrag(ek + ".gesprochen", q(sprechtext(text)));
      }
    }
    for (const auto& [x, y] : FESTE_PUNKTE)
      ablesung_eintragen(a, QStringLiteral("ablesung(%1,%2)").arg(x).arg(y), z, x, y);
  }

  a.abschnitt(QStringLiteral("Szenarien"));
  int nummer = 0;
  for (const Szenario& sz : szenarien()) {
    const QString k = QStringLiteral("szenario[%1]").arg(++nummer);
    a.eintrag(k + ".name", QString::fromUtf8(sz.name));
    a.eintrag(k + ".titel", QString::fromUtf8(sz.titel));
    a.eintrag(k + ".satz", QString::fromUtf8(sz.satz));
    a.eintrag(k + ".optionen", q(szenario_optionen(sz)));
  }

  a.abschnitt(QStringLiteral("Wertetabelle"));
  const std::vector<std::string> kopf = wertetabelle_kopf();
  for (std::size_t i = 0; i < kopf.size(); ++i) a.eintrag(QStringLiteral("spalte[%1]").arg(i), q(kopf[i]));
  for (const Spektrum s : {Spektrum::eingang, Spektrum::pam, Spektrum::ausgang})
    a.eintrag(QStringLiteral("tabelle[%1]").arg(static_cast<int>(s)), QString::fromUtf8(spektrum_name(s)));
  return a;
}

// The notices after an action, as the core writes them for each setting.
inline Auszug meldungen_kern(Auszug a) {
  for (const QStringList& e : einstellungstabelle()) {
    const Zustand z = zustand_aus(e);
    a.abschnitt(einstellungsname(e));
    a.eintrag(QStringLiteral("meldung_spektrum"), q(meldung_spektrum(z)));
    a.eintrag(QStringLiteral("meldung_zeitbereich"), q(meldung_zeitbereich(z)));
    a.eintrag(QStringLiteral("meldung_phasen"), q(meldung_phasen(z)));
    a.eintrag(QStringLiteral("meldung_farbschema"), q(meldung_farbschema(z, false)));
    a.eintrag(QStringLiteral("meldung_farbschema(kontrast)"), q(meldung_farbschema(z, true)));
    // The names of the value labels while a screen reader is active.
    a.eintrag(QStringLiteral("L_fein gesprochen"), q(sprech_khz(z.f_ein)));
    a.eintrag(QStringLiteral("L_fsperr gesprochen"), q(sprech_khz(z.f_sperr)));
  }
  a.abschnitt(QStringLiteral("Hoher Kontrast"));
  a.eintrag(QStringLiteral("meldung_kontrast(ein)"), q(meldung_kontrast(true)));
  a.eintrag(QStringLiteral("meldung_kontrast(aus)"), q(meldung_kontrast(false)));
  return a;
}

}  // namespace textauszug
