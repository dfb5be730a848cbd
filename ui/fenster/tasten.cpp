/*
 * Turns the key table's sequence strings into Qt key sequences. A string with the STANDARDTASTE
 * prefix yields every binding of the named standard key, and any other string yields one sequence
 * parsed as portable text.
 */
#include "ui/fenster/tasten.h"

#include <QMetaEnum>

namespace {

QList<QKeySequence> qtastenfolge(const std::string& folge) {
  const std::string_view f(folge);
  if (f.starts_with(STANDARDTASTE)) {
    const QByteArray name(f.data() + STANDARDTASTE.size(), static_cast<qsizetype>(f.size() - STANDARDTASTE.size()));
    bool gefunden = false;
    const int wert = QMetaEnum::fromType<QKeySequence::StandardKey>().keyToValue(name.constData(), &gefunden);
    if (gefunden) return QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(wert));
    // A standard-key name that QMetaEnum does not know adds no sequence instead of failing.
    return {};
  }
  return {QKeySequence::fromString(QString::fromStdString(folge), QKeySequence::PortableText)};
}

}  // namespace

QList<QKeySequence> qtastenfolgen(const std::vector<std::string>& folgen) {
  QList<QKeySequence> q;
  for (const std::string& f : folgen) q += qtastenfolge(f);
  return q;
}

QList<QKeySequence> tastenfolgen(Befehl befehl) { return qtastenfolgen(folgen_von(befehl)); }
