#pragma once
#include <QColor>

#include "signal/farbe.h"

// A colour of the model as Qt takes it.
inline QColor qfarbe(Farbe c) { return QColor(c.r, c.g, c.b); }
