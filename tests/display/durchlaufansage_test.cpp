// The sweep's rules and what a screen reader hears of it.
#include "display/durchlaufansage.h"

#include <gtest/gtest.h>

#include "signal/berechnen.h"
#include "signal/durchlauf.h"
#include "signal/einstellungen.h"

namespace {

// A sweep of a bar 1 … 16 from 14: up to the end, down to the start, up again.
TEST(Durchlauf, TurnsRoundAtEitherEnd) {
  int wert = 14, richtung = durchlauf_startrichtung(wert, 16);
  std::vector<int> weg;
  for (int i = 0; i < 20; ++i) {
    richtung = durchlauf_richtung(wert, 1, 16, richtung);
    wert += richtung;
    weg.push_back(wert);
  }
  EXPECT_EQ(weg, (std::vector<int>{15, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4}));
  EXPECT_EQ(durchlauf_startrichtung(16, 16), -1);
}

TEST(Durchlauf, NoticesSayWhatSweepsHowFastAndWhereItStopped) {
  EXPECT_EQ(durchlauf_ansage_start(Durchlaufregler::fein, DURCHLAUF_TAKT_START),
            "Durchlauf von f ein, 2 Schritte je Sekunde.");
  // 350 ms a step: 2.857… steps a second, read with one decimal and a comma.
  EXPECT_EQ(durchlauf_ansage_tempo(4), "Durchlauf, 2,9 Schritte je Sekunde.");
  EXPECT_EQ(durchlauf_ansage_tempo(0), "Durchlauf, 0,5 Schritte je Sekunde.");
  Zustand z;
  f_ein_setzen(z, 12);     // 60 kHz
  f_sperr_setzen(z, 50);   // 50.5 kHz
  berechnen(z);
  const std::string stopp = durchlauf_ansage_stopp(z, Durchlaufregler::fein);
  EXPECT_EQ(stopp.rfind("Durchlauf angehalten bei f ein 60 Kilohertz. ", 0), 0u) << stopp;
  EXPECT_NE(stopp.find("Spiegellinie von 60 Kilohertz"), std::string::npos) << stopp;
  EXPECT_EQ(durchlauf_ansage_stopp(z, Durchlaufregler::fsperr).rfind("Durchlauf angehalten bei f sperr 50,5 Kilohertz. ", 0),
            0u);
}

// A step by hand: the new value first, in words with its unit, then what the plots show.
TEST(Durchlauf, AStepByHandSaysItsValueFirst) {
  Zustand z;
  f_ein_setzen(z, 12);     // 60 kHz: its image at 40 kHz passes f sperr 50.5 kHz
  f_sperr_setzen(z, 50);
  berechnen(z);
  EXPECT_EQ(regler_ansage(z, Durchlaufregler::fein),
            "f ein 60 Kilohertz: Ausgangsspektrum: Linie bei 40 Kilohertz ist die Spiegellinie von 60 Kilohertz, "
            "Aliasing.");
  EXPECT_EQ(regler_ansage(z, Durchlaufregler::fsperr).rfind("f sperr 50,5 Kilohertz: Ausgangsspektrum: ", 0), 0u);
}

}  // namespace
