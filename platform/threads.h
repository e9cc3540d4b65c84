// Threads with a name (shown by debuggers and top) and a chosen stack size.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace ctplatform {

// An owned, joinable thread. Unlike std::thread it lets the caller pick the stack size,
// which the parameter construction needs (deep recursion in large initialisers).
class NamedThread {
 public:
  NamedThread() = default;
  ~NamedThread();  // joins when still joinable
  NamedThread(NamedThread&&) noexcept;
  NamedThread& operator=(NamedThread&&) noexcept;
  NamedThread(const NamedThread&) = delete;
  NamedThread& operator=(const NamedThread&) = delete;

  // Starts `body` on a new thread. `name` is cut to the 15 bytes Linux keeps.
  // stack_size 0 keeps the system default. Returns false (and stays empty) when the
  // thread could not be created.
  bool start(std::string name, std::size_t stack_size, std::function<void()> body);
  bool joinable() const { return running_; }
  void join();

  struct Start;  // what the new thread receives (defined in the source file)

 private:
  unsigned long handle_ = 0;
  bool running_ = false;
};

// Runs `body` on a new named thread with `stack_size` bytes of stack and waits for it.
// Returns false when the thread could not be started or `body` threw; the caller then
// decides what to do (usually run the work on its own thread).
bool run_on_thread_and_join(const std::string& name, std::size_t stack_size, const std::function<void()>& body);

// Names the calling thread.
void set_current_thread_name(const std::string& name);

}  // namespace ctplatform
