#include "ui/kommandozeile/optionen.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

namespace {

bool passt(const QString& wert, const char* muster, QRegularExpressionMatch* treffer = nullptr) {
  const QRegularExpression re(QRegularExpression::anchoredPattern(QString::fromLatin1(muster)));
  const QRegularExpressionMatch m = re.match(wert);
  if (treffer) *treffer = m;
  return m.hasMatch();
}

}  // namespace

std::optional<QString> signal_lesen(const QString& w, Einstellungen& e) {
  if (w == QLatin1String("eine")) e.signal = Signalart::eine_frequenz;
  else if (w == QLatin1String("rechteck")) e.signal = Signalart::rechteck_band;
  else if (w == QLatin1String("dreieck")) e.signal = Signalart::dreieck_band;
  else return QStringLiteral("--signal: »%1« ist nicht erlaubt; erlaubt sind eine, rechteck, dreieck").arg(w);
  return std::nullopt;
}

std::optional<QString> f_ein_lesen(const QString& w, Einstellungen& e) {
  const int khz = passt(w, "[0-9]{1,2}") ? w.toInt() : -1;
  if (khz < 5 || khz > 80 || khz % 5 != 0)
    return QStringLiteral("--f-ein: »%1« ist nicht erlaubt; erlaubt sind 5, 10, 15 … 80 (kHz)").arg(w);
  e.fein_position = khz / 5;
  return std::nullopt;
}

std::optional<QString> f_sperr_lesen(const QString& w, Einstellungen& e) {
  QRegularExpressionMatch m;
  // The decimal point or the German decimal comma.
  const int ganz = passt(w, "([0-9]{1,2})[.,]50?", &m) ? m.captured(1).toInt() : -1;
  if (ganz < 1 || ganz > 80)
    return QStringLiteral("--f-sperr: »%1« ist nicht erlaubt; erlaubt sind 1.5, 2.5 … 80.5 (kHz), "
                          "auch mit Komma").arg(w);
  e.fsperr_position = ganz;
  return std::nullopt;
}

std::optional<QString> t_max_lesen(const QString& w, Einstellungen& e) {
  const int n = passt(w, "[0-9]{1,3}") ? w.toInt() : -1;
  for (std::size_t i = 0; i < TMAX_FAKTOREN.size(); ++i)
    if (TMAX_FAKTOREN[i] == n) {
      e.tmax_index = static_cast<int>(i);
      return std::nullopt;
    }
  return QStringLiteral("--t-max: »%1« ist nicht erlaubt; erlaubt sind 5, 10, 20, 40, 60, 80, 100, 120 (Abtastperioden)").arg(w);
}

std::optional<QString> phasen_lesen(const QString& w, Einstellungen& e) {
  const QString fehler = QStringLiteral(
      "--phasen: »%1« ist nicht erlaubt; erlaubt sind bis zu zehn ganze Grad 0 … 179, durch Kommas getrennt").arg(w);
  const QStringList teile = w.split(QLatin1Char(','));
  if (teile.size() > 10) return fehler;
  std::vector<int> grad;
  for (const QString& t : teile) {
    const int d = passt(t, "[0-9]{1,3}") ? t.toInt() : -1;
    if (d < 0 || d > 179) return fehler;
    grad.push_back(d);
  }
  e.phasen_grad = grad;
  return std::nullopt;
}

std::optional<QString> skala_lesen(const QString& w, Real& skala) {
  QRegularExpressionMatch m;
  const int hundertstel =
      passt(w, "([0-9])(?:[.,]([0-9]{1,2}))?", &m)
          ? m.captured(1).toInt() * 100 + m.captured(2).leftJustified(2, QLatin1Char('0')).toInt()
          : -1;
  if (hundertstel < 50 || hundertstel > 400)
    return QStringLiteral("--skala: »%1« ist nicht erlaubt; erlaubt sind Faktoren von 0.5 bis 4 "
                          "mit höchstens zwei Nachkommastellen, etwa 1.5 oder 2").arg(w);
  skala = hundertstel / 100.0L;
  return std::nullopt;
}

std::optional<QString> ziel_pruefen(const char* option, const QString& datei) {
  if (datei.isEmpty()) return QStringLiteral("%1: der Dateiname fehlt").arg(QLatin1String(option));
  if (datei == QLatin1String("-")) return std::nullopt;
  // The parser takes the next argument as the value even when it is an option.
  if (datei.startsWith(QLatin1Char('-')))
    return QStringLiteral("%1: der Dateiname fehlt; »%2« wird nicht als Dateiname genommen "
                          "(eine Datei, deren Name mit - beginnt, als ./%2 angeben)")
        .arg(QLatin1String(option), datei);
  const QFileInfo info(datei);
  if (info.isDir())
    return QStringLiteral("%1: »%2« ist ein Ordner, keine Datei").arg(QLatin1String(option), datei);
  const QFileInfo ordner(info.absolutePath());
  if (!ordner.exists())
    return QStringLiteral("%1: den Ordner »%2« gibt es nicht").arg(QLatin1String(option), ordner.filePath());
  if (!ordner.isDir())
    return QStringLiteral("%1: »%2« ist kein Ordner").arg(QLatin1String(option), ordner.filePath());
  return std::nullopt;
}

std::optional<QString> format_bestimmen(const QString& datei, const std::optional<QString>& angabe,
                                        Bildformat& format) {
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
  if (endung.value_or(*f) != *f)
    return QStringLiteral("--format: »%1« widerspricht der Endung von »%2«; eine der beiden weglassen")
        .arg(*angabe, datei);
  format = *f;
  return std::nullopt;
}
