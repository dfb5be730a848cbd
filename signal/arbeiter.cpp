#include "signal/arbeiter.h"

#include <algorithm>
#include <system_error>
#include <utility>

// Where the platform starts no thread (WebAssembly without threads, as a page
// on a plain web server runs it), the group keeps the helpers it got, down to
// none: the calling thread then runs every piece.
Arbeiter::Arbeiter(int helfer) {
  for (int i = 0; i < helfer; ++i) {
    try {
      helfer_.emplace_back([this] { helfen(); });
    } catch (const std::system_error&) {
      break;
    }
  }
}

Arbeiter::~Arbeiter() {
  {
    std::lock_guard lock(m_);
    ende_ = true;
  }
  start_.notify_all();
  for (std::thread& t : helfer_) t.join();
}

void Arbeiter::abarbeiten() {
  for (int i; (i = naechstes_.fetch_add(1)) < stuecke_;) {
    try {
      (*arbeit_)(i);
    } catch (...) {
      std::lock_guard lock(m_);
      if (!fehler_) fehler_ = std::current_exception();
    }
  }
}

// A helper joins a task only while it is still running: it registers under
// the lock, and the caller ends a task under the same lock once no helper is
// registered, so a helper that wakes late never sees a finished task.
void Arbeiter::helfen() {
  std::uint64_t gesehen = 0;
  for (;;) {
    {
      std::unique_lock lock(m_);
      start_.wait(lock, [&] { return ende_ || runde_ != gesehen; });
      if (ende_) return;
      gesehen = runde_;
      if (!arbeit_) continue;
      mitarbeitend_.fetch_add(1);
    }
    abarbeiten();
    mitarbeitend_.fetch_sub(1);
  }
}

void Arbeiter::verteilen(int stuecke, const std::function<void(int)>& arbeit,
                         const std::function<void()>& waehrenddessen) {
  std::lock_guard aufruf(aufruf_);
  {
    std::lock_guard lock(m_);
    arbeit_ = &arbeit;
    stuecke_ = stuecke;
    naechstes_.store(0);
    fehler_ = nullptr;
    ++runde_;
  }
  if (stuecke > 1 || waehrenddessen) start_.notify_all();
  std::exception_ptr eigener;
  if (waehrenddessen) {
    try {
      waehrenddessen();
    } catch (...) {
      eigener = std::current_exception();
    }
  }
  abarbeiten();
  // Every piece is taken; the helpers still inside finish the one they hold,
  // which is short, so the caller waits for them without sleeping.
  for (;;) {
    std::unique_lock lock(m_);
    if (mitarbeitend_.load() == 0) {
      arbeit_ = nullptr;
      break;
    }
    lock.unlock();
    std::this_thread::yield();
  }
  std::lock_guard lock(m_);
  if (eigener) std::rethrow_exception(eigener);
  if (fehler_) std::rethrow_exception(std::exchange(fehler_, nullptr));
}

Arbeiter& arbeiter() {
  static Arbeiter gruppe(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3));
  return gruppe;
}
