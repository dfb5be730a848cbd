#pragma once
#include <QImage>

#include "display/flaeche/bild.h"

// The bitmap as a QImage that reads its pixels where they are: valid while
// the bitmap lives and shows them as they are when it is read. copy() keeps
// the pixels of the moment.
QImage qbild(const Bild& b);
