#include "ui/fenster/tasten.h"

const std::vector<Tastenzeile>& tastentabelle() {
  using K = QKeySequence;
  static const std::vector<Tastenzeile> tabelle{
      {"Tab, Umschalt+Tab", "zum nächsten, vorigen Bedienelement", {}},
      {"Pfeiltasten", "Rollbalken verstellen; Signalart und Zeitbereich wählen", {}},
      {"Leertaste, Eingabe", "die Schaltfläche mit dem Fokus auslösen", {}},
      {"Strg+Plus, Strg+Minus",
       "Darstellung vergrößern, verkleinern; im Vollbild führt Strg+Minus zurück ins Fenster, eine Stufe "
       "kleiner",
       {{Befehl::groesser, {K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal)}},
        {Befehl::kleiner, {K(Qt::CTRL | Qt::Key_Minus)}}}},
      {"Strg+0", "Darstellung in Originalgröße, auch aus dem Vollbild",
       {{Befehl::normalgroesse, {K(Qt::CTRL | Qt::Key_0)}}}},
      {"F11", "Vollbild ein und aus", {{Befehl::vollbild, {K(Qt::Key_F11)}}}},
      {"Strg+Umschalt+K",
       "hoher Kontrast ein und aus (Diagramme in kräftigen Farben, gesperrte Linien gestrichelt, "
       "Spiegellinien mit Quadrat)",
       {{Befehl::kontrast, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}}}},
      {"Strg+S", "Bild speichern unter …", {{Befehl::speichern, {K(K::Save)}}}},
      {"Strg+C", "Bild in die Zwischenablage kopieren", {{Befehl::kopieren, {K(K::Copy)}}}},
      {"Alt+1 … Alt+9", "Szenario für die Vorlesung einstellen (siehe unten)",
       {{Befehl::szenario,
         {K(Qt::ALT | Qt::Key_1), K(Qt::ALT | Qt::Key_2), K(Qt::ALT | Qt::Key_3), K(Qt::ALT | Qt::Key_4),
          K(Qt::ALT | Qt::Key_5), K(Qt::ALT | Qt::Key_6), K(Qt::ALT | Qt::Key_7), K(Qt::ALT | Qt::Key_8),
          K(Qt::ALT | Qt::Key_9)}}}},
      {"F5", "Durchlauf von f ein starten und anhalten", {{Befehl::durchlauf_fein, {K(Qt::Key_F5)}}}},
      {"Umschalt+F5", "Durchlauf von f sperr starten und anhalten",
       {{Befehl::durchlauf_fsperr, {K(Qt::SHIFT | Qt::Key_F5)}}}},
      {"F6, F7", "Durchlauf langsamer, schneller",
       {{Befehl::langsamer, {K(Qt::Key_F6)}}, {Befehl::schneller, {K(Qt::Key_F7)}}}},
      {"F8", "Signale anhören (100-fach verlangsamt), F8 noch einmal hält an",
       {{Befehl::anhoeren, {K(Qt::Key_F8)}}}},
      {"Strg+T", "Fenster &bdquo;Werte&ldquo;: alle Spektrallinien und Abtastwerte als Zahlen",
       {{Befehl::werte, {K(Qt::CTRL | Qt::Key_T)}}}},
      {"Rechtsklick auf die Diagramme", "Menü mit Szenarien, Durchlauf, Anhören und Werten", {}},
      {"Tab nach der Erklärung", "in die Diagramme (mit Rahmen um die Auswahl)", {}},
      {"Pfeil hoch, Pfeil runter", "in den Diagrammen: voriges, nächstes Diagramm", {}},
      {"Pfeil links, Pfeil rechts",
       "in einem Diagramm: voriges, nächstes Element (Linie, Abtastwert, Gitterpunkt)", {}},
      {"Bild auf, Bild ab", "in einem Diagramm: zehn Elemente zurück, vor", {}},
      {"Pos1, Ende", "in einem Diagramm: erstes, letztes Element", {}},
      {"Esc in den Diagrammen", "zurück zu „Programm beenden“", {}},
      {"F1", "diese Hilfe", {{Befehl::hilfe, {K(Qt::Key_F1)}}}},
      {"Esc", "Hilfe schließen", {}},
  };
  return tabelle;
}

QList<QKeySequence> tastenfolgen(Befehl befehl) {
  for (const Tastenzeile& zeile : tastentabelle())
    for (const Kuerzel& k : zeile.kuerzel)
      if (k.befehl == befehl) return k.folgen;
  return {};
}
