#include "signal/arbeiter.h"

#include <algorithm>
#include <utility>

Arbeiter::Arbeiter(int helfer) {
  for (int teil = 1; teil <= helfer; ++teil) helfer_.emplace_back([this, teil] { helfen(teil); });
}

Arbeiter::~Arbeiter() {
  {
    std::lock_guard lock(m_);
    ende_ = true;
  }
  start_.notify_all();
  for (std::thread& t : helfer_) t.join();
}

void Arbeiter::helfen(int teil) {
  std::uint64_t gesehen = 0;
  for (;;) {
    const std::function<void(int)>* arbeit;
    {
      std::unique_lock lock(m_);
      start_.wait(lock, [&] { return ende_ || runde_ != gesehen; });
      if (ende_) return;
      gesehen = runde_;
      arbeit = arbeit_;
    }
    std::exception_ptr fehler;
    try {
      (*arbeit)(teil);
    } catch (...) {
      fehler = std::current_exception();
    }
    std::lock_guard lock(m_);
    if (fehler && !fehler_) fehler_ = fehler;
    if (--offen_ == 0) fertig_.notify_one();
  }
}

void Arbeiter::verteilen(const std::function<void(int)>& arbeit) {
  std::lock_guard aufruf(aufruf_);
  {
    std::lock_guard lock(m_);
    arbeit_ = &arbeit;
    offen_ = static_cast<int>(helfer_.size());
    fehler_ = nullptr;
    ++runde_;
  }
  start_.notify_all();
  std::exception_ptr eigener;
  try {
    arbeit(0);
  } catch (...) {
    eigener = std::current_exception();
  }
  std::unique_lock lock(m_);
  fertig_.wait(lock, [&] { return offen_ == 0; });
  arbeit_ = nullptr;
  if (eigener) std::rethrow_exception(eigener);
  if (fehler_) std::rethrow_exception(std::exchange(fehler_, nullptr));
}

Arbeiter& arbeiter() {
  static Arbeiter gruppe(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3));
  return gruppe;
}
