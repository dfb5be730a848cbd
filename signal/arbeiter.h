#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed group of helper threads that lives as long as its owner: no thread
// is started per task. verteilen() runs the pieces of a task on the calling
// thread and the helpers, each piece taken by whichever thread is free next,
// and returns when every piece has finished. The caller starts at once and
// never waits for a helper to wake: a helper that wakes late takes what is
// left, or nothing. Which thread runs a piece never changes what it computes.
class Arbeiter {
 public:
  // Starts that many helpers, or as many as the platform allows.
  explicit Arbeiter(int helfer);
  ~Arbeiter();  // lets the helpers finish their piece and joins them
  Arbeiter(const Arbeiter&) = delete;
  Arbeiter& operator=(const Arbeiter&) = delete;

  // How many threads share a task: the helpers and the calling thread.
  int stuecke() const { return static_cast<int>(helfer_.size()) + 1; }

  // Runs arbeit(stueck) once for each stueck = 0 … stuecke − 1. The calling
  // thread first runs waehrenddessen (if given) while the helpers start on
  // the pieces, then joins them. An exception from any piece or from
  // waehrenddessen is passed on to the caller once every piece has ended.
  // Callers from several threads take turns.
  void verteilen(int stuecke, const std::function<void(int stueck)>& arbeit,
                 const std::function<void()>& waehrenddessen = {});

 private:
  void helfen();
  // Takes pieces of the current task until none is left.
  void abarbeiten();

  std::mutex aufruf_;  // one verteilen() at a time
  std::mutex m_;
  std::condition_variable start_;
  const std::function<void(int)>* arbeit_ = nullptr;  // while a task runs
  int stuecke_ = 0;
  std::atomic<int> naechstes_{0};  // the next piece to take
  std::atomic<int> mitarbeitend_{0};  // helpers inside the current task
  std::uint64_t runde_ = 0;           // counts the tasks handed out
  bool ende_ = false;
  std::exception_ptr fehler_;
  std::vector<std::thread> helfer_;
};

// The program's group: one helper for each core beyond the first, at most 3.
Arbeiter& arbeiter();
