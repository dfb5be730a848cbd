#pragma once
class QLabel;

// Keeps a label's text within the given width: where the face in use is wider
// than the designed one, the text is narrowed (the font's horizontal stretch)
// instead of running into its neighbour; the label gets exactly that width.
void beschriftung_einpassen(QLabel* l, int breite);
