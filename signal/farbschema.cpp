/*
 * Fills the state's scheme colours for a white or black background; the PAM colour is the same in
 * both schemes.
 */
#include "signal/farbschema.h"

void farbschema_setzen(Zustand& z, bool weiss) {
  z.hintergrund_weiss = weiss;
  if (weiss) {
    z.farbe_hintergrund = {255, 255, 255};
    z.farbe_vordergrund = {0, 0, 0};
    z.farbe_gesperrt = {204, 204, 204};
    z.farbe_linie = {0, 0, 255};
  } else {
    z.farbe_hintergrund = {0, 0, 0};
    z.farbe_vordergrund = {255, 255, 255};
    z.farbe_gesperrt = {221, 221, 221};
    z.farbe_linie = {0, 255, 255};
  }
  z.farbe_pam = {0, 135, 255};
}
