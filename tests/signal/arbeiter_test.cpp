#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "signal/arbeiter.h"

// Every part runs exactly once per task, each on a thread of its own, part 0
// on the caller's; task after task, with no wake-up lost.
TEST(Arbeiter, EveryPartRunsOnceOnItsOwnThread) {
  for (int helfer : {0, 1, 3}) {
    Arbeiter gruppe(helfer);
    ASSERT_EQ(gruppe.teile(), helfer + 1);
    for (int runde = 0; runde < 500; ++runde) {
      std::vector<std::atomic<int>> laeufe(static_cast<std::size_t>(gruppe.teile()));
      std::vector<std::thread::id> faeden(static_cast<std::size_t>(gruppe.teile()));
      gruppe.verteilen([&](int teil) {
        ++laeufe[static_cast<std::size_t>(teil)];
        faeden[static_cast<std::size_t>(teil)] = std::this_thread::get_id();
      });
      for (auto& l : laeufe) ASSERT_EQ(l.load(), 1) << "helpers " << helfer << " task " << runde;
      ASSERT_EQ(faeden[0], std::this_thread::get_id());
      ASSERT_EQ(std::set<std::thread::id>(faeden.begin(), faeden.end()).size(), faeden.size());
    }
  }
}

// An exception in any part reaches the caller after every part has ended, and
// the group works on afterwards.
TEST(Arbeiter, AnExceptionInAPartReachesTheCaller) {
  Arbeiter gruppe(2);
  for (int werfer = 0; werfer < gruppe.teile(); ++werfer) {
    std::atomic<int> beendet = 0;
    EXPECT_THROW(gruppe.verteilen([&](int teil) {
      ++beendet;
      if (teil == werfer) throw std::out_of_range("Teil");
    }),
                 std::out_of_range);
    EXPECT_EQ(beendet.load(), gruppe.teile());
  }
  std::atomic<int> danach = 0;
  gruppe.verteilen([&](int) { ++danach; });
  EXPECT_EQ(danach.load(), gruppe.teile());
}

// Callers on several threads take turns.
TEST(Arbeiter, CallersOnSeveralThreadsTakeTurns) {
  Arbeiter gruppe(2);
  std::atomic<int> gleichzeitig = 0, hoechstens = 0, summe = 0;
  auto rufer = [&] {
    for (int i = 0; i < 200; ++i)
      gruppe.verteilen([&](int teil) {
        if (teil == 0) {
          const int jetzt = ++gleichzeitig;
          int h = hoechstens.load();
          while (jetzt > h && !hoechstens.compare_exchange_weak(h, jetzt)) {
          }
        }
        ++summe;
        if (teil == 0) --gleichzeitig;
      });
  };
  std::thread a(rufer), b(rufer);
  a.join();
  b.join();
  EXPECT_EQ(hoechstens.load(), 1);
  EXPECT_EQ(summe.load(), 2 * 200 * gruppe.teile());
}
