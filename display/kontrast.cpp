#include "display/kontrast.h"

#include <utility>

#include "display/flaeche/zeichenflaeche.h"

namespace {

// Designed colour, its high-contrast counterpart. The designed scheme of the
// variant: white background, black foreground, blue lines, stopped lines in
// light grey; or black, white, cyan and a lighter grey. The fixed colours
// (input, PAM, output, images, stop band) are the same in both.
const std::pair<Farbe, Farbe> HELL[] = {
    {{255, 255, 255}, {255, 255, 255}},  // background, suppressed band lines
    {{0, 0, 0}, {0, 0, 0}},              // axes, ticks, texts
    {{0, 0, 255}, {0, 0, 255}},          // passed lines
    {{204, 204, 204}, {0, 0, 0}},        // stopped lines, on the stop band
    {{199, 91, 255}, {128, 0, 200}},     // input curve
    {{0, 135, 255}, {0, 90, 200}},       // PAM impulses
    {{0, 196, 0}, {0, 120, 0}},          // output curve
    {{255, 0, 0}, {200, 0, 0}},          // image lines
    {{192, 192, 192}, {118, 118, 118}},  // stop band
};
const std::pair<Farbe, Farbe> DUNKEL[] = {
    {{0, 0, 0}, {0, 0, 0}},
    {{255, 255, 255}, {255, 255, 255}},
    {{0, 255, 255}, {0, 255, 255}},
    {{221, 221, 221}, {255, 255, 255}},
    {{199, 91, 255}, {220, 160, 255}},
    {{0, 135, 255}, {80, 170, 255}},
    {{0, 196, 0}, {0, 220, 0}},
    {{255, 0, 0}, {255, 90, 90}},
    {{192, 192, 192}, {110, 110, 110}},
};

}  // namespace

Farbe kontrastfarbe(Farbe entwurf, bool hell) {
  for (const auto& [von, nach] : hell ? HELL : DUNKEL)
    if (von == entwurf) return nach;
  return entwurf;
}

Farbe anzeigefarbe(const Zustand& z, const Zeichenflaeche& fl, Farbe entwurf) {
  return fl.hoher_kontrast ? kontrastfarbe(entwurf, z.hintergrund_weiss) : entwurf;
}

namespace {

const Seitenfarbe SEITE_HELL[] = {
    {"grund", {255, 255, 255}},   {"schrift", {0, 0, 0}},  {"knopf", {255, 255, 255}}, {"knopfschrift", {0, 0, 0}},
    {"rand", {0, 0, 0}},          {"daumen", {0, 0, 0}},   {"spur", {255, 255, 255}},  {"verweis", {0, 0, 160}},
    {"fokus", {0, 0, 200}},
};
const Seitenfarbe SEITE_DUNKEL[] = {
    {"grund", {0, 0, 0}},         {"schrift", {255, 255, 255}}, {"knopf", {0, 0, 0}},   {"knopfschrift", {255, 255, 255}},
    {"rand", {255, 255, 255}},    {"daumen", {255, 255, 255}},  {"spur", {0, 0, 0}},    {"verweis", {150, 200, 255}},
    {"fokus", {255, 255, 0}},
};

}  // namespace

std::span<const Seitenfarbe> seitenfarben(bool hell) {
  if (hell) return SEITE_HELL;
  return SEITE_DUNKEL;
}

Farbe seitenfarbe(bool hell, std::string_view name) {
  for (const Seitenfarbe& f : seitenfarben(hell))
    if (name == f.name) return f.farbe;
  return {0, 0, 0};
}
