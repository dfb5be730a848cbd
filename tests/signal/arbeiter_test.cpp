#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "signal/arbeiter.h"

namespace {

// Whether the platform starts threads: WebAssembly built without them does not.
bool faeden_da() {
  try {
    std::thread([] {}).join();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace

// Every piece runs exactly once per task, task after task, with no wake-up
// lost, for tasks with no, one, a few and many pieces. Where the platform
// starts no thread, the calling thread alone runs them.
TEST(Arbeiter, EveryPieceRunsExactlyOnce) {
  for (int helfer : {0, 1, 3}) {
    Arbeiter gruppe(helfer);
    ASSERT_EQ(gruppe.stuecke(), faeden_da() ? helfer + 1 : 1);
    for (int runde = 0; runde < 400; ++runde) {
      const int stuecke = std::vector<int>{0, 1, 2, 7, 300}[static_cast<std::size_t>(runde % 5)];
      std::vector<std::atomic<int>> laeufe(static_cast<std::size_t>(stuecke));
      gruppe.verteilen(stuecke, [&](int i) { ++laeufe[static_cast<std::size_t>(i)]; });
      for (int i = 0; i < stuecke; ++i)
        ASSERT_EQ(laeufe[static_cast<std::size_t>(i)].load(), 1)
            << "helpers " << helfer << " task " << runde << " piece " << i;
    }
  }
}

// The helpers really share the work: a piece that waits until another piece
// runs on a different thread is released, whichever thread took it.
TEST(Arbeiter, HelpersTakePiecesOfTheTask) {
  if (!faeden_da()) GTEST_SKIP() << "no threads on this platform";
  Arbeiter gruppe(1);
  for (int runde = 0; runde < 20; ++runde) {
    std::atomic<std::thread::id> erster_faden{};
    std::atomic<bool> anderer_faden = false;
    gruppe.verteilen(2, [&](int) {
      std::thread::id leer{};
      if (erster_faden.compare_exchange_strong(leer, std::this_thread::get_id())) {
        const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!anderer_faden && std::chrono::steady_clock::now() < bis) std::this_thread::yield();
      } else {
        anderer_faden = std::this_thread::get_id() != erster_faden.load();
      }
    });
    ASSERT_TRUE(anderer_faden) << "task " << runde << " ran on one thread only";
  }
}

// An exception in any piece reaches the caller after every piece has ended,
// and the group works on afterwards.
TEST(Arbeiter, AnExceptionInAPieceReachesTheCaller) {
  Arbeiter gruppe(2);
  for (int werfer : {0, 5, 49}) {
    std::atomic<int> beendet = 0;
    EXPECT_THROW(gruppe.verteilen(50,
                                  [&](int i) {
                                    ++beendet;
                                    if (i == werfer) throw std::out_of_range("Stück");
                                  }),
                 std::out_of_range);
    EXPECT_EQ(beendet.load(), 50);
  }
  std::atomic<int> danach = 0;
  gruppe.verteilen(10, [&](int) { ++danach; });
  EXPECT_EQ(danach.load(), 10);
}

// Callers on several threads take turns: the pieces of one caller's task
// never run alongside those of the other's.
TEST(Arbeiter, CallersOnSeveralThreadsTakeTurns) {
  if (!faeden_da()) GTEST_SKIP() << "no threads on this platform";
  Arbeiter gruppe(2);
  std::atomic<int> laufend[2] = {0, 0};
  std::atomic<int> ueberschneidungen = 0, summe = 0;
  auto rufer = [&](int wer) {
    for (int i = 0; i < 200; ++i)
      gruppe.verteilen(4, [&](int) {
        ++laufend[wer];
        if (laufend[1 - wer] != 0) ++ueberschneidungen;
        ++summe;
        --laufend[wer];
      });
  };
  std::thread a(rufer, 0), b(rufer, 1);
  a.join();
  b.join();
  EXPECT_EQ(ueberschneidungen.load(), 0);
  EXPECT_EQ(summe.load(), 2 * 200 * 4);
}
