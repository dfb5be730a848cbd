#include <gtest/gtest.h>

#include <emscripten/emscripten.h>

#include <cstring>

// The page's functions of the module (web/schnittstelle.cpp), read the way
// the page reads them: UTF8ToString and node's own JSON.parse.
extern "C" {
char* mr_puffer(int n);
const char* mr_adresse_lesen(const char* adresse);
const char* mr_adresse_schreiben(int art, int fein, int fsperr, int tmax, int weiss);
const char* mr_optionen();
const char* mustrolan_text(const char* name);
const char* mr_bedienelemente();
void mr_einstellen(int art, int fein, int fsperr, int tmax, int weiss);
void mr_phase(int j, int grad);
}

// The controls' table: the Tab order, the time range's values and entries,
// a page's own tooltip.
TEST(Schnittstelle, TabelleDerBedienelemente) {
  const char* bdruck = "Lädt ein Bild der Diagramme als nächste freie Datei MUSTROLAN01.BMP … MUSTROLAN99.BMP herunter.";
  EXPECT_EQ(EM_ASM_INT({
              const d = JSON.parse(UTF8ToString($0));
              const reihe = d.bedienelemente.filter((r) => r.tab > 0).sort((a, b) => a.tab - b.tab).map((r) => r.name);
              if (reihe.join() !== "Bende,Bdruck,B_hintergrund,RG_ein,SB_fein,B_phi,SB_fsperr,CB_tmax,Memo1,Diagramme")
                return 1;
              const tmax = d.einstellungen.find((e) => e.name === "t-max");
              if (tmax.werte.join() !== "5,10,20,40,60,80,100,120" || tmax.erste !== 0 || tmax.start !== "40") return 2;
              const cb = d.bedienelemente.find((r) => r.name === "CB_tmax");
              if (cb.eintraege[0] !== "    5 Ts" || cb.eintraege[7] !== "120 Ts") return 3;
              if (d.bedienelemente.find((r) => r.name === "Bdruck").kurzinfo !== UTF8ToString($1)) return 4;
              if (d.bedienelemente.find((r) => r.name === "B_phi").kurzinfo !== null) return 5;
              return 0;
            }, mr_bedienelemente(), bdruck),
            0);
}

// The address through the settings' grammar: good keys taken, each bad one
// with its line, the rest at the start setting; written back for positions.
TEST(Schnittstelle, Adresse) {
  const char* adresse = "#signal=dreieck&f-ein=7&f-sperr=30%2C5&phasen=10,20&schwarz";
  char* puffer = mr_puffer(static_cast<int>(std::strlen(adresse)));
  std::memcpy(puffer, adresse, std::strlen(adresse));
  const char* zeile = "f-ein: »7« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)";
  EXPECT_EQ(EM_ASM_INT({
              const e = JSON.parse(UTF8ToString($0));
              if (e.signal !== 2 || e["f-ein"] !== 1 || e["f-sperr"] !== 30 || e["t-max"] !== 3) return 1;
              if (e.phasen.join() !== "10,20,0,0,0,0,0,0,0,0" || e.schwarz !== true) return 2;
              if (e.fehler.length !== 1 || e.fehler[0] !== UTF8ToString($1)) return 3;
              return 0;
            }, mr_adresse_lesen(puffer), zeile),
            0);
  for (int j = 1; j <= 10; ++j) mr_phase(j, j == 2 ? 45 : 0);
  EXPECT_STREQ(mr_adresse_schreiben(1, 16, 1, 7, 0),
               "#signal=rechteck&f-ein=80&f-sperr=1.5&t-max=120&phasen=0,45,0,0,0,0,0,0,0,0&schwarz");
  mr_einstellen(1, 16, 1, 7, 0);
  EXPECT_STREQ(mr_optionen(), "--signal rechteck --f-ein 80 --f-sperr 1.5 --t-max 120 --phasen 0,45 --schwarz");
}

TEST(Schnittstelle, TextNachName) {
  EXPECT_STREQ(mustrolan_text("bedienung.label15"), "0 <=   t   <= ");
  EXPECT_STREQ(mustrolan_text("bedienung.gibt_es_nicht"), "");
}
