/*
 * Starts, names and joins pthreads through a small owning handle. start hands the name and body to
 * the new thread in a heap-allocated Start, which thread_main takes over and frees. running_ stays
 * true after the body has ended, until join, so a finished thread must still be joined before the
 * object can start another.
 */
#include "platform/threads.h"

#include <pthread.h>

#include <exception>
#include <utility>

namespace ctplatform {

struct NamedThread::Start {
  std::string name;
  std::function<void()> body;
};

namespace {

void* thread_main(void* arg) {
  std::unique_ptr<NamedThread::Start> s(static_cast<NamedThread::Start*>(arg));
  set_current_thread_name(s->name);
  try {
    s->body();
  } catch (...) {
    // Nothing may leave a thread body; callers learn about failures through their own state.
  }
  return nullptr;
}

}  // namespace

void set_current_thread_name(const std::string& name) {
  // Linux takes 15 bytes plus the terminator and refuses a longer name outright instead of cutting
  // it.
  std::string cut = name.substr(0, 15);
  pthread_setname_np(pthread_self(), cut.c_str());
}

NamedThread::~NamedThread() { join(); }

NamedThread::NamedThread(NamedThread&& o) noexcept
    : handle_(std::exchange(o.handle_, 0)), running_(std::exchange(o.running_, false)) {}

NamedThread& NamedThread::operator=(NamedThread&& o) noexcept {
  if (this != &o) {
    // Waits for the thread held so far, since overwriting its handle would leave nothing to join
    // it by.
    join();
    handle_ = std::exchange(o.handle_, 0);
    running_ = std::exchange(o.running_, false);
  }
  return *this;
}

bool NamedThread::start(std::string name, std::size_t stack_size, std::function<void()> body) {
  if (running_) return false;
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  if (stack_size > 0 && pthread_attr_setstacksize(&attr, stack_size) != 0) {
    pthread_attr_destroy(&attr);
    return false;
  }
  auto* s = new Start{std::move(name), std::move(body)};
  pthread_t t{};
  int rc = pthread_create(&t, &attr, &thread_main, s);
  pthread_attr_destroy(&attr);
  // No thread exists to take over s, so it is freed here.
  if (rc != 0) {
    delete s;
    return false;
  }
  handle_ = static_cast<unsigned long>(t);
  running_ = true;
  return true;
}

void NamedThread::join() {
  if (!running_) return;
  pthread_join(static_cast<pthread_t>(handle_), nullptr);
  running_ = false;
  handle_ = 0;
}

bool run_on_thread_and_join(const std::string& name, std::size_t stack_size, const std::function<void()>& body) {
  bool finished = false;
  NamedThread t;
  const bool started = t.start(name, stack_size, [&] {
    body();  // an exception leaves `finished` false
    finished = true;
  });
  if (!started) return false;
  // After the join the plain bool can be read without a race, and the captured references are no
  // longer in use.
  t.join();
  return finished;
}

}  // namespace ctplatform
