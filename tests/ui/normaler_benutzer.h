#pragma once
#include <QString>
#include <cerrno>
#include <cstring>
#include <unistd.h>

// Runs the enclosed code with the effective user "nobody" when the test runs
// as root, so that permissions count as they do for an ordinary user. The
// test must stop unless gewechselt(): a case meant for an ordinary user
// proves nothing when run on as root.
//   AlsNormalerBenutzer benutzer;
//   QVERIFY2(benutzer.gewechselt(), qPrintable(benutzer.fehler()));
class AlsNormalerBenutzer {
 public:
  AlsNormalerBenutzer() {
    if (geteuid() != 0) return;  // already an ordinary user
    if (setegid(65534) != 0) {
      fehler_ = QStringLiteral("setegid(nobody): %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
      return;
    }
    gruppe_ = true;
    if (seteuid(65534) != 0) {
      fehler_ = QStringLiteral("seteuid(nobody): %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
      return;
    }
    benutzer_ = true;
  }
  ~AlsNormalerBenutzer() {
    if ((benutzer_ && seteuid(0) != 0) || (gruppe_ && setegid(0) != 0)) qFatal("cannot return to root");
  }
  AlsNormalerBenutzer(const AlsNormalerBenutzer&) = delete;
  AlsNormalerBenutzer& operator=(const AlsNormalerBenutzer&) = delete;

  bool gewechselt() const { return fehler_.isEmpty() && geteuid() != 0; }
  QString fehler() const { return fehler_.isEmpty() ? QStringLiteral("noch root") : fehler_; }

 private:
  bool gruppe_ = false, benutzer_ = false;
  QString fehler_;
};
