#pragma once
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed group of helper threads that lives as long as its owner: no thread
// is started per task. verteilen() runs a task in several parts, part 0 on the
// calling thread and the others on the helpers, and returns only when every
// part has finished. Which thread runs a part never changes what it computes.
class Arbeiter {
 public:
  explicit Arbeiter(int helfer);
  ~Arbeiter();  // lets the helpers finish their part and joins them
  Arbeiter(const Arbeiter&) = delete;
  Arbeiter& operator=(const Arbeiter&) = delete;

  // How many parts verteilen() runs: the helpers and the calling thread.
  int teile() const { return static_cast<int>(helfer_.size()) + 1; }

  // Runs arbeit(teil) for teil = 0 … teile() − 1 at the same time. An
  // exception from any part is passed on to the caller once all have ended.
  // Callers from several threads take turns.
  void verteilen(const std::function<void(int teil)>& arbeit);

 private:
  void helfen(int teil);

  std::mutex aufruf_;  // one verteilen() at a time
  std::mutex m_;
  std::condition_variable start_, fertig_;
  const std::function<void(int)>* arbeit_ = nullptr;
  std::uint64_t runde_ = 0;  // counts the tasks handed out
  int offen_ = 0;            // helper parts of the current task still running
  bool ende_ = false;
  std::exception_ptr fehler_;
  std::vector<std::thread> helfer_;
};

// The program's group: one helper for each core beyond the first, at most 3.
Arbeiter& arbeiter();
