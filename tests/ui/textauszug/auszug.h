#pragma once
// The text dump: every text the program shows, speaks or writes, written as
// one entry per line, "key: text", so that a reviewer reads it and git diff
// shows what changed. A text of several lines becomes a block: the key with
// a colon, then each line indented by two blanks and ending in a visible
// "\n" where the text had its line break. Invisible characters are written
// visibly: "\\", "\t", "\r", "\xNN" for other control characters, "\uNNNN"
// for format characters and blanks other than U+0020 (the no-break space
// too), and "\x20" for a blank at the end of a line. tests/web/textauszug_seite.py
// writes the same form.
//
// Nothing volatile goes in: the caller puts placeholders such as <ORDNER>
// in place of paths, dates and numbers of the moment.
#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <utility>

namespace textauszug {

// One line of a text, without its line break, written visibly; a blank at
// its end shows as "\x20" unless a visible "\n" follows (umbruch).
inline QString sichtbar(const QString& zeile, bool umbruch = false) {
  QString s;
  for (const QChar c : zeile) {
    const char16_t u = c.unicode();
    const QChar::Category k = c.category();
    if (u == u'\\') s += QLatin1String("\\\\");
    else if (u == u'\t') s += QLatin1String("\\t");
    else if (u == u'\r') s += QLatin1String("\\r");
    else if (u < 0x100 && k == QChar::Other_Control)
      s += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    else if (k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Separator_Line ||
             k == QChar::Separator_Paragraph || (k == QChar::Separator_Space && u != u' ') || c.isSurrogate())
      s += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    else s += c;
  }
  if (umbruch) return s + QLatin1String("\\n");
  if (s.endsWith(QLatin1Char(' '))) s = s.chopped(1) + QLatin1String("\\x20");
  return s;
}

class Auszug {
 public:
  // The first line names what the file holds and its language.
  Auszug(const QString& titel, const QString& sprache) {
    s_ += QStringLiteral("# %1 (Sprache: %2)\n").arg(titel, sprache);
  }

  // A heading: a blank line, then "[titel]".
  void abschnitt(const QString& titel) { s_ += QStringLiteral("\n[%1]\n").arg(titel); }

  // From now on every key and text has durch in place of was (a folder of
  // the moment, say).
  void ersetzen(const QString& was, const QString& durch) {
    if (!was.isEmpty()) ersetzungen_.append({was, durch});
  }

  void eintrag(QString schluessel, QString text) {
    for (const auto& [was, durch] : ersetzungen_) {
      schluessel.replace(was, durch);
      text.replace(was, durch);
    }
    if (text.isEmpty()) {
      s_ += schluessel + QLatin1String(":\n");
      return;
    }
    if (!text.contains(QLatin1Char('\n'))) {
      s_ += schluessel + QLatin1String(": ") + sichtbar(text) + QLatin1Char('\n');
      return;
    }
    s_ += schluessel + QLatin1String(":\n");
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
      const bool letzte = i + 1 == zeilen.size();
      if (letzte && zeilen[i].isEmpty()) break;  // the text ended in a line break
      s_ += QLatin1String("  ") + sichtbar(zeilen[i], !letzte) + QLatin1Char('\n');
    }
  }

  const QString& text() const { return s_; }

 private:
  QString s_;
  QList<std::pair<QString, QString>> ersetzungen_;
};

// ---------------------------------------------------------------------------
// The reviewed references and the comparison.

// The language the dump is taken in: MUSTROLAN_TEXTAUSZUG_SPRACHE, "de"
// where unset. Each language has its own folder of references.
inline QString auszugssprache() {
  const QString s = qEnvironmentVariable("MUSTROLAN_TEXTAUSZUG_SPRACHE");
  return s.isEmpty() ? QStringLiteral("de") : s;
}

// Compares the dump with its reference, tests/textauszug/<sprache>/<name>.txt;
// the new dump always lands in <build>/tests/textauszug/<sprache>/. With
// MUSTROLAN_TEXTAUSZUG_NEU set, the reference is written anew instead
// (scripts/textauszug.sh). Returns an empty string when they are equal (or
// the reference was written), else the start of a unified diff.
inline QString vergleichen(const QString& referenzordner, const QString& neuordner, const QString& name,
                           const Auszug& auszug) {
  const QByteArray neu = auszug.text().toUtf8();
  const QString referenz = QDir(referenzordner).filePath(auszugssprache() + QLatin1Char('/') + name + ".txt");
  const QString geschrieben = QDir(neuordner).filePath(auszugssprache() + QLatin1Char('/') + name + ".txt");
  const auto schreiben = [&neu](const QString& pfad) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(neu) == neu.size() && f.flush();
  };
  if (!schreiben(geschrieben)) return QStringLiteral("kann %1 nicht schreiben").arg(geschrieben);
  if (qEnvironmentVariableIsSet("MUSTROLAN_TEXTAUSZUG_NEU")) {
    if (!schreiben(referenz)) return QStringLiteral("kann %1 nicht schreiben").arg(referenz);
    qInfo("neu geschrieben: %s", qPrintable(referenz));
    return {};
  }
  QFile f(referenz);
  if (!f.open(QIODevice::ReadOnly))
    return QStringLiteral("Referenz fehlt: %1 (neu schreiben mit scripts/textauszug.sh)").arg(referenz);
  if (f.readAll() == neu) return {};
  QProcess diff;
  diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), QStringLiteral("--label"), QStringLiteral("referenz/") + name,
                                      QStringLiteral("--label"), QStringLiteral("neu/") + name, referenz, geschrieben});
  diff.waitForFinished(60000);
  const QStringList zeilen = QString::fromUtf8(diff.readAllStandardOutput()).split(QLatin1Char('\n'));
  constexpr int HOECHSTENS = 60;
  QString s = QStringLiteral("Der Textauszug %1 weicht von der Referenz ab (neu: %2; gewollt? dann "
                             "bash scripts/textauszug.sh und git diff ansehen):\n")
                  .arg(name, geschrieben);
  s += zeilen.mid(0, HOECHSTENS).join(QLatin1Char('\n'));
  if (zeilen.size() > HOECHSTENS) s += QStringLiteral("\n… (%1 Zeilen mehr)").arg(zeilen.size() - HOECHSTENS);
  return s;
}

}  // namespace textauszug
