#include "ui/bilder/ausgabe.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "signal/texte/meldungen.h"
#include "ui/qtext.h"

namespace {

// Symbolic links followed in a row before giving up, as the kernel does.
constexpr int HOECHSTENS_VERKNUEPFUNGEN = 40;

QByteArray ordner_von(const QByteArray& pfad) {
  const qsizetype s = pfad.lastIndexOf('/');
  if (s < 0) return QByteArrayLiteral(".");
  return s == 0 ? QByteArrayLiteral("/") : pfad.left(s);
}

QByteArray name_von(const QByteArray& pfad) { return pfad.mid(pfad.lastIndexOf('/') + 1); }

// Where the link at pfad points, relative links taken from pfad's folder;
// nothing if pfad is no link.
std::optional<QByteArray> verknuepfung_folgen(const QByteArray& pfad) {
  char puffer[PATH_MAX];
  const ssize_t n = ::readlink(pfad.constData(), puffer, sizeof puffer);
  if (n < 0 || n == static_cast<ssize_t>(sizeof puffer)) return std::nullopt;
  const QByteArray ziel(puffer, n);
  if (ziel.startsWith('/')) return ziel;
  return ordner_von(pfad) + '/' + ziel;
}

// The descriptor of this process a path names, through any links:
// /dev/stdout, /dev/fd/3, /proc/self/fd/3, /proc/<our pid>/fd/3. Another
// process's descriptor gives -2; any other path nothing.
std::optional<int> deskriptor_des_pfads(QByteArray pfad) {
  static const QRegularExpression muster(
      QStringLiteral("^/proc/([0-9]+)(?:/task/[0-9]+)?/fd/([0-9]+)$"));
  for (int i = 0; i < HOECHSTENS_VERKNUEPFUNGEN; ++i) {
    // The folder with its links resolved (/proc/self becomes /proc/<pid>),
    // the last part as it is.
    char ordner[PATH_MAX];
    if (!::realpath(ordner_von(pfad).constData(), ordner)) return std::nullopt;
    const QByteArray voll = QByteArray(ordner) + (std::strcmp(ordner, "/") ? "/" : "") + name_von(pfad);
    const QRegularExpressionMatch m = muster.match(QString::fromLocal8Bit(voll));
    if (m.hasMatch()) {
      if (m.captured(1).toLongLong() != ::getpid()) return -2;
      bool ok = false;
      const int fd = m.captured(2).toInt(&ok);
      return ok ? std::optional<int>(fd) : std::nullopt;
    }
    const auto weiter = verknuepfung_folgen(voll);
    if (!weiter) return std::nullopt;
    pfad = *weiter;
  }
  return std::nullopt;
}

// The place a regular file of that name is written to: links followed, so
// that a link stays a link and its target takes the new content.
QByteArray ort_der_datei(QByteArray pfad) {
  for (int i = 0; i < HOECHSTENS_VERKNUEPFUNGEN; ++i) {
    const auto weiter = verknuepfung_folgen(pfad);
    if (!weiter) break;
    pfad = *weiter;
  }
  return pfad;
}

// Writes all of daten to fd; 0 or the errno of the failure.
int alles_schreiben(int fd, const char* daten, qint64 laenge) {
  while (laenge > 0) {
    const ssize_t n = ::write(fd, daten, static_cast<size_t>(laenge));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    daten += n;
    laenge -= n;
  }
  return 0;
}

// While it lives, a pipe whose reader has gone fails the write with EPIPE
// instead of ending the program: SIGPIPE is held back in this thread, and one
// raised meanwhile is taken away before the old mask returns.
class OhneSigpipe {
 public:
  OhneSigpipe() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t wartend;
    sigpending(&wartend);
    schon_wartend_ = sigismember(&wartend, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &alt_);
  }
  ~OhneSigpipe() {
    sigset_t wartend;
    sigpending(&wartend);
    if (!schon_wartend_ && sigismember(&wartend, SIGPIPE) == 1) {
      const timespec sofort{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &sofort) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &alt_, nullptr);
  }
  OhneSigpipe(const OhneSigpipe&) = delete;
  OhneSigpipe& operator=(const OhneSigpipe&) = delete;

 private:
  sigset_t pipe_, alt_;
  bool schon_wartend_ = false;
};

}  // namespace

QString fehlergrund(int fehlernummer) {
  switch (fehlernummer) {
    case ENOSPC: return qtext(MeldungsText::grund_kein_platz);
    case EDQUOT: return qtext(MeldungsText::grund_quota);
    case EFBIG: return qtext(MeldungsText::grund_zu_gross);
    case EACCES: return qtext(MeldungsText::grund_keine_berechtigung);
    case EPERM: return qtext(MeldungsText::grund_nicht_erlaubt);
    case EROFS: return qtext(MeldungsText::grund_schreibgeschuetzt);
    case ENOENT: return qtext(MeldungsText::grund_gibt_es_nicht);
    case ENOTDIR: return qtext(MeldungsText::grund_kein_ordner);
    case EISDIR: return qtext(MeldungsText::grund_ist_ordner);
    case ENAMETOOLONG: return qtext(MeldungsText::grund_name_zu_lang);
    case ELOOP: return qtext(MeldungsText::grund_verknuepfungen);
    case EEXIST: return qtext(MeldungsText::grund_gibt_es_schon);
    case EIO: return qtext(MeldungsText::grund_ein_ausgabe);
    case ENXIO: return qtext(MeldungsText::grund_geraet_unerreichbar);
    case ENODEV: return qtext(MeldungsText::grund_kein_geraet);
    case EPIPE: return qtext(MeldungsText::grund_pipe_ohne_leser);
    case EBADF: return qtext(MeldungsText::grund_deskriptor);
    case ETXTBSY: return qtext(MeldungsText::grund_wird_ausgefuehrt);
    case EBUSY: return qtext(MeldungsText::grund_belegt);
    case EXDEV: return qtext(MeldungsText::grund_anderes_dateisystem);
    case EMFILE:
    case ENFILE: return qtext(MeldungsText::grund_zu_viele_dateien);
    case ENOMEM: return qtext(MeldungsText::grund_kein_speicher);
    case EAGAIN: return qtext(MeldungsText::grund_nimmt_gerade_nichts);
    case EINVAL: return qtext(MeldungsText::grund_nimmt_nichts);
    case ESTALE: return qtext(MeldungsText::grund_netzlaufwerk);
    case ENOTCONN:
    case ECONNRESET: return qtext(MeldungsText::grund_verbindung);
    case EOPNOTSUPP: return qtext(MeldungsText::grund_nicht_unterstuetzt);
    default: break;
  }
  const char* name = strerrorname_np(fehlernummer);
  return qtext(MeldungsText::grund_systemfehler, name ? QString::fromLatin1(name) : QString::number(fehlernummer));
}

// ---------------------------------------------------------------------------

Dateikanal::~Dateikanal() { schliessen(); }

bool Dateikanal::fehlschlag(int nummer) {
  fehlernummer_ = nummer;
  setErrorString(fehlergrund(nummer));
  return false;
}

bool Dateikanal::neu_anlegen(const QString& pfad) {
  schliessen();
  const int fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                        0666);
  if (fd < 0) return fehlschlag(errno);
  uebernehmen(fd);
  return true;
}

void Dateikanal::uebernehmen(int fd) {
  schliessen();
  fd_ = fd;
  fehlernummer_ = 0;
  setErrorString(QString());
  QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool Dateikanal::schliessen() {
  if (fd_ < 0) return fehlernummer_ == 0;
  QIODevice::close();
  const int fd = std::exchange(fd_, -1);
  // Linux frees the descriptor even when close fails; it is never retried.
  if (::close(fd) != 0 && errno != EINTR) return fehlschlag(errno);
  return fehlernummer_ == 0;
}

qint64 Dateikanal::writeData(const char* daten, qint64 laenge) {
  if (const int fehler = alles_schreiben(fd_, daten, laenge)) {
    fehlschlag(fehler);
    return -1;
  }
  return laenge;
}

// ---------------------------------------------------------------------------

Ausgabe::Ausgabe(QString pfad, Schreibweise weise) : pfad_(std::move(pfad)), weise_(weise) {}

Ausgabe::~Ausgabe() { vorlaeufige_entfernen(); }

bool Ausgabe::fehlschlag(int nummer) {
  grund_ = fehlergrund(nummer);
  return false;
}

void Ausgabe::vorlaeufige_entfernen() {
  if (!vorlaeufig_.isEmpty()) ::unlink(vorlaeufig_.constData());
  vorlaeufig_.clear();
}

bool Ausgabe::vorbereiten(const QByteArray& daten) {
  const QByteArray pfad = QFile::encodeName(pfad_);
  if (pfad_ == QLatin1String("-")) {
    an_ort_ = true;
    deskriptor_ = STDOUT_FILENO;
  } else if (const auto fd = deskriptor_des_pfads(pfad)) {
    an_ort_ = true;
    deskriptor_ = *fd;  // -2: another process's, opened by its path
  } else {
    struct stat st {};
    if (::stat(pfad.constData(), &st) != 0) {
      if (errno != ENOENT) return fehlschlag(errno);
    } else if (S_ISDIR(st.st_mode)) {
      return fehlschlag(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
      an_ort_ = true;
    }
  }
  if (an_ort_) {
    if (deskriptor_ == -2) {
      struct stat st {};
      ist_datei_ = ::stat(pfad.constData(), &st) == 0 && S_ISREG(st.st_mode);
    }
    daten_ = daten;
    return true;
  }

  // A new file beside the target, under a hidden name of its own, created
  // with the usual permissions (the user's umask applies) or the old file's.
  ziel_ = ort_der_datei(pfad);
  struct stat alt {};
  const bool gibt_es = ::stat(ziel_.constData(), &alt) == 0;
  const QByteArray anfang = ordner_von(ziel_) + "/." + name_von(ziel_).left(200) + '.';
  int fd = -1;
  for (int versuch = 0; fd < 0 && versuch < 100; ++versuch) {
    QByteArray name = anfang;
    for (int i = 0; i < 6; ++i) name += "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)];
    fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) vorlaeufig_ = name;
    else if (errno != EEXIST) return fehlschlag(errno);
  }
  if (fd < 0) return fehlschlag(EEXIST);
  int fehler = 0;
  if (gibt_es && ::fchmod(fd, alt.st_mode & 07777) != 0) fehler = errno;
  if (!fehler) fehler = alles_schreiben(fd, daten.constData(), daten.size());
  // On disk before it takes the old file's place; a file system that cannot
  // sync (EINVAL) is no failure.
  if (!fehler && ::fsync(fd) != 0 && errno != EINVAL) fehler = errno;
  if (::close(fd) != 0 && !fehler && errno != EINTR) fehler = errno;
  if (fehler) {
    vorlaeufige_entfernen();
    return fehlschlag(fehler);
  }
  return true;
}

bool Ausgabe::abschliessen() {
  if (an_ort_) return an_ort_schreiben();
  if (vorlaeufig_.isEmpty()) return fehlschlag(EBADF);  // nothing prepared
  if (::rename(vorlaeufig_.constData(), ziel_.constData()) != 0) {
    const int fehler = errno;
    vorlaeufige_entfernen();
    return fehlschlag(fehler);
  }
  vorlaeufig_.clear();
  return true;
}

bool Ausgabe::an_ort_schreiben() {
  int fd = -1;
  if (deskriptor_ >= 0) {
    // Our own descriptor: written at its own position, as the shell set it
    // up (appending with >>, after what went before).
    fd = ::fcntl(deskriptor_, F_DUPFD_CLOEXEC, 0);
  } else {
    // A FIFO waits here for its reader, unless the window must not wait.
    int art = O_WRONLY | O_CLOEXEC | O_NOCTTY | (ist_datei_ ? O_TRUNC : 0);
    if (weise_ == Schreibweise::fenster) art |= O_NONBLOCK;
    do fd = ::open(QFile::encodeName(pfad_).constData(), art);
    while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENXIO && weise_ == Schreibweise::fenster) {
      struct stat st {};
      if (::stat(QFile::encodeName(pfad_).constData(), &st) == 0 && S_ISFIFO(st.st_mode)) {
        grund_ = qtext(MeldungsText::grund_pipe_wartet_nicht);
        return false;
      }
    }
    if (fd >= 0 && (art & O_NONBLOCK)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  }
  if (fd < 0) return fehlschlag(errno);
  int fehler = 0;
  if (weise_ == Schreibweise::fenster) {
    const OhneSigpipe ohne;
    fehler = alles_schreiben(fd, daten_.constData(), daten_.size());
  } else {
    fehler = alles_schreiben(fd, daten_.constData(), daten_.size());
  }
  if (::close(fd) != 0 && !fehler && errno != EINTR) fehler = errno;
  if (fehler) return fehlschlag(fehler);
  return true;
}

bool ausgabe_schreiben(const QString& pfad, const QByteArray& daten, QString& grund, Schreibweise weise) {
  Ausgabe a(pfad, weise);
  const bool gut = a.vorbereiten(daten) && a.abschliessen();
  if (!gut) grund = a.grund();
  return gut;
}

bool gleiches_ziel(const QString& a, const QString& b) {
  const auto status = [](const QString& pfad, struct stat& st) {
    return pfad == QLatin1String("-") ? ::fstat(STDOUT_FILENO, &st) == 0
                                      : ::stat(QFile::encodeName(pfad).constData(), &st) == 0;
  };
  struct stat sa {}, sb {};
  const bool da_a = status(a, sa), da_b = status(b, sb);
  if ((da_a && S_ISCHR(sa.st_mode)) || (da_b && S_ISCHR(sb.st_mode))) return false;
  if (a == b) return true;
  if (a != QLatin1String("-") && b != QLatin1String("-") &&
      QDir::cleanPath(QDir::current().absoluteFilePath(a)) == QDir::cleanPath(QDir::current().absoluteFilePath(b)))
    return true;
  return da_a && da_b && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
