#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>

// The one way the program writes its files: data, figures, and whatever else
// it hands to a path.
//
// - A regular file, or a name not taken yet, is written in full beside its
//   place and renamed into it only when everything has worked: a failure
//   leaves an older file as it was and no partial file.
// - An existing target that is not a regular file (a character device such as
//   /dev/null, a FIFO, a terminal) and a path naming an open descriptor
//   (/dev/stdout, /dev/fd/N, /proc/self/fd/N, whatever it leads to) are opened
//   and written in place, never replaced and never removed. "-" is standard
//   output.
//
// Every failure comes with a German reason (fehlergrund()).

// The reason for a failed system call, in German whatever the system's
// language, from its errno: no space left, no permission, read-only file
// system, and so on.
QString fehlergrund(int fehlernummer);

// How a target that is not a regular file behaves while it is written.
enum class Schreibweise {
  // As any Unix tool: opening a FIFO waits for its reader, and a pipe whose
  // reader has gone ends the program (SIGPIPE).
  befehlszeile,
  // The window must neither freeze nor end: a FIFO without a reader and a
  // pipe whose reader has gone are failures with a reason.
  fenster,
};

// A descriptor written straight through, without a buffer of its own: each
// failed write or close leaves its errno in fehlernummer() and the German
// reason in errorString().
class Dateikanal : public QIODevice {
 public:
  Dateikanal() = default;
  ~Dateikanal() override;
  Dateikanal(const Dateikanal&) = delete;
  Dateikanal& operator=(const Dateikanal&) = delete;

  // Creates pfad as a new, empty file, exclusively: if anything of that name
  // exists (a dangling link too) it fails with EEXIST and replaces nothing.
  bool neu_anlegen(const QString& pfad);
  // Writes into the descriptor fd from now on and closes it in the end.
  void uebernehmen(int fd);
  // Closes the descriptor; false with the reason where the system reports a
  // failure only then (a full network file system).
  bool schliessen();
  void close() override { schliessen(); }
  bool isSequential() const override { return true; }
  int fehlernummer() const { return fehlernummer_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* daten, qint64 laenge) override;

 private:
  bool fehlschlag(int nummer);
  int fd_ = -1;
  int fehlernummer_ = 0;
};

// One target written in two steps, so that a caller with several targets
// replaces nothing before all of them are ready: first vorbereiten() for
// each, then abschliessen() for each, those written in place (an_ort()) first.
class Ausgabe {
 public:
  explicit Ausgabe(QString pfad, Schreibweise weise = Schreibweise::befehlszeile);
  ~Ausgabe();  // a prepared file not put in its place goes
  Ausgabe(const Ausgabe&) = delete;
  Ausgabe& operator=(const Ausgabe&) = delete;

  // Finds out how the target is written and, for a regular file or a new
  // name, writes daten in full beside it. A target written in place is not
  // touched yet. False and grund() on failure.
  bool vorbereiten(const QByteArray& daten);
  // Puts the prepared file in its place, or writes daten into the target in
  // place (a FIFO may wait here for its reader). False and grund() on failure.
  bool abschliessen();

  // Whether the target is written in place; known after vorbereiten().
  bool an_ort() const { return an_ort_; }
  // The German reason of the failure.
  const QString& grund() const { return grund_; }

 private:
  bool fehlschlag(int nummer);
  bool an_ort_schreiben();
  void vorlaeufige_entfernen();

  QString pfad_;
  Schreibweise weise_;
  bool an_ort_ = false;
  int deskriptor_ = -1;      // in place: a descriptor of this process to write into
  bool ist_datei_ = false;   // in place: the target is a regular file (reached by a descriptor path)
  QByteArray daten_;         // in place: what abschliessen() writes
  QByteArray ziel_;          // atomic: where the file goes, links followed
  QByteArray vorlaeufig_;    // atomic: the file written beside it
  QString grund_;
};

// Both steps for a single target. False and grund on failure.
bool ausgabe_schreiben(const QString& pfad, const QByteArray& daten, QString& grund,
                       Schreibweise weise = Schreibweise::befehlszeile);

// Whether two paths lead to the same target, so that writing both would mix
// or lose data: the same name, or the same existing file, FIFO, pipe or
// socket ("-" is standard output). Character devices such as /dev/null take
// any number of writers and do not count.
bool gleiches_ziel(const QString& a, const QString& b);
