#pragma once
#include <QtTest>
#include <unistd.h>

// Runs the enclosed code with the effective user "nobody" when the test runs
// as root, so that permissions count as they do for an ordinary user.
class AlsNormalerBenutzer {
 public:
  AlsNormalerBenutzer() : aktiv_(geteuid() == 0) {
    if (aktiv_) {
      QVERIFY(setegid(65534) == 0);
      QVERIFY(seteuid(65534) == 0);
    }
  }
  ~AlsNormalerBenutzer() {
    if (aktiv_) {
      if (seteuid(0) != 0 || setegid(0) != 0) qFatal("cannot return to root");
    }
  }
  AlsNormalerBenutzer(const AlsNormalerBenutzer&) = delete;
  AlsNormalerBenutzer& operator=(const AlsNormalerBenutzer&) = delete;

 private:
  bool aktiv_;
};
