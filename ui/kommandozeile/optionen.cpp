/*
 * Reads and checks single option values: settings through the settings' grammar, the scale factor,
 * output targets and the picture format. Each reader returns a German error line, or stores its
 * result and returns nothing.
 */
#include "ui/kommandozeile/optionen.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// anchoredPattern makes the pattern cover all of wert. The match is handed back through treffer so
// the caller can read its groups.
bool passt(const QString& wert, const char* muster, QRegularExpressionMatch* treffer = nullptr) {
  const QRegularExpression re(QRegularExpression::anchoredPattern(QString::fromLatin1(muster)));
  const QRegularExpressionMatch m = re.match(wert);
  if (treffer) *treffer = m;
  return m.hasMatch();
}

}  // namespace

// a.option carries the two leading dashes, which the +2 skips.
QString optionsname(const Einstellungsart& a) { return QString::fromLatin1(a.option + 2); }

QCommandLineOption einstellungsoption(const Einstellungsart& a) {
  const QString hilfe = QString::fromStdString(hilfetext(a.einstellung));
  // A setting without a value name becomes a plain flag.
  if (!a.wertname) return QCommandLineOption(optionsname(a), hilfe);
  return QCommandLineOption(optionsname(a), hilfe, QString::fromStdString(text(*a.wertname)));
}

std::optional<QString> einstellung_lesen(const Einstellungsart& a, const QString& w, Einstellungen& e) {
  if (auto f = wert_lesen(a.einstellung, w.toStdString(), e, a.option)) return QString::fromStdString(*f);
  return std::nullopt;
}

std::optional<QString> skala_lesen(const QString& w, Real& skala) {
  QRegularExpressionMatch m;
  // Works in hundredths, so no floating-point comparison decides the range. "1,5" gives 100 + 50 =
  // 150; "2" gives 200, since an empty second group is padded to "00"; "0.05" gives 5. Anything
  // else, such as "10" with two digits before the decimal, gives -1.
  const int hundertstel =
      passt(w, "([0-9])(?:[.,]([0-9]{1,2}))?", &m)
          ? m.captured(1).toInt() * 100 + m.captured(2).leftJustified(2, QLatin1Char('0')).toInt()
          : -1;
  // 50 to 400 hundredths is 0.5 to 4, both ends allowed.
  if (hundertstel < 50 || hundertstel > 400)
    return QStringLiteral("--skala: »%1« ist nicht erlaubt; erlaubt sind Faktoren von 0.5 bis 4 "
                          "mit höchstens zwei Nachkommastellen, etwa 1.5 oder 2").arg(w);
  skala = hundertstel / 100.0L;
  return std::nullopt;
}

std::optional<QString> ziel_pruefen(const char* option, const QString& datei) {
  if (datei.isEmpty()) return QStringLiteral("%1: der Dateiname fehlt").arg(QLatin1String(option));
  // Standard output needs no file checks.
  if (datei == QLatin1String("-")) return std::nullopt;
  // The parser takes the next argument as the value even when it is an option.
  if (datei.startsWith(QLatin1Char('-')))
    return QStringLiteral("%1: der Dateiname fehlt; »%2« wird nicht als Dateiname genommen "
                          "(eine Datei, deren Name mit - beginnt, als ./%2 angeben)")
        .arg(QLatin1String(option), datei);
  // A file that does not exist yet passes; only its folder must exist.
  const QFileInfo info(datei);
  if (info.isDir())
    return QStringLiteral("%1: »%2« ist ein Ordner, keine Datei").arg(QLatin1String(option), datei);
  // absolutePath resolves a relative name against the working folder, so "out.png" checks that
  // folder.
  const QFileInfo ordner(info.absolutePath());
  if (!ordner.exists())
    return QStringLiteral("%1: den Ordner »%2« gibt es nicht").arg(QLatin1String(option), ordner.filePath());
  if (!ordner.isDir())
    return QStringLiteral("%1: »%2« ist kein Ordner").arg(QLatin1String(option), ordner.filePath());
  return std::nullopt;
}

std::optional<QString> format_bestimmen(const QString& datei, const std::optional<QString>& angabe,
                                        Bildformat& format) {
  // The extension is read even when --format is given, because the two must then agree.
  const std::optional<Bildformat> endung = bildformat(datei);  // none for "-"
  if (!angabe) {
    if (!endung)
      return QStringLiteral("--bild: »%1« hat keine erlaubte Endung; erlaubt sind .png, .bmp, .pdf und .svg, "
                            "oder das Format mit --format png|bmp|pdf|svg angeben")
          .arg(datei);
    format = *endung;
    return std::nullopt;
  }
  const std::optional<Bildformat> f = bildformat_aus_name(*angabe);
  if (!f) return QStringLiteral("--format: »%1« ist nicht erlaubt; erlaubt sind png, bmp, pdf, svg").arg(*angabe);
  // With value_or, a name without a known extension accepts any --format, as "-" with --format
  // pdf. "x.png" with --format svg is refused.
  if (endung.value_or(*f) != *f)
    return QStringLiteral("--format: »%1« widerspricht der Endung von »%2«; eine der beiden weglassen")
        .arg(*angabe, datei);
  format = *f;
  return std::nullopt;
}
