#pragma once
#include <string>

#include "signal/zustand.h"

// The value labels beside the scroll bars, as the window shows them and the
// page copies them: f_ein in whole kilohertz ("50"), f_sperr in kilohertz
// with two decimals and a point ("50.50"), whatever the language.
std::string f_ein_anzeige(const Zustand& z);
std::string f_sperr_anzeige(const Zustand& z);
