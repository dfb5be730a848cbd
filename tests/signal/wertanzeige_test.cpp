// The labels beside the scroll bars: f_ein in whole kHz, f_sperr with two
// decimals and a point.
#include "signal/wertanzeige.h"

#include <gtest/gtest.h>

#include "signal/einstellungen.h"

TEST(Wertanzeige, LabelsAsTheWindowShowsThem) {
  const struct {
    int position;
    const char *fein, *fsperr;
  } faelle[] = {{1, "5", "1.50"}, {2, "10", "2.50"}, {10, "50", "10.50"}, {16, "80", "16.50"}, {50, nullptr, "50.50"},
                {80, nullptr, "80.50"}};
  for (const auto& f : faelle) {
    Zustand z;
    f_sperr_setzen(z, f.position);
    EXPECT_EQ(f_sperr_anzeige(z), f.fsperr) << f.position;
    if (!f.fein) continue;
    f_ein_setzen(z, f.position);
    EXPECT_EQ(f_ein_anzeige(z), f.fein) << f.position;
  }
}
