// The editor's way to change parameters: begin, set, end of one gesture.
//
//   auto& s = plugin.setter();
//   s.begin(p);  s.set(p, -6.0);  s.set(p, -6.5);  s.end(p);
//
// Values are plain (the parameter's own unit). Each call updates the parameter object at
// once (so audio and editor agree) and queues an event for the host; the framework sends
// the queue as CLAP output events from process or flush. Main thread only.
#pragma once

#include "clap/param.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ctclap {

class ParamTable;

struct QueuedParamEvent {
  enum class Type : std::uint8_t { Begin, Value, End };
  Type type = Type::Value;
  std::uint32_t index = 0;  // position in the parameter table
  double host_value = 0.0;
};

// Single producer (main thread), single consumer (whoever sends the host events: process
// or flush, which never run at the same time). Room for two writes of a whole parameter set
// (begin, value and end for each of a few thousand parameters) between two host calls: an
// undo or a preset load the host hears only in part would leave its automation and its
// gestures wrong.
class ParamEventQueue {
 public:
  static constexpr std::uint32_t kCapacity = 16384;  // a power of two: the counters wrap cleanly
  ParamEventQueue();
  bool push(const QueuedParamEvent& e);
  bool pop(QueuedParamEvent& e);

 private:
  // Left unwritten until used: the room is large and most of it stays untouched.
  struct Slot {
    QueuedParamEvent::Type type;
    std::uint32_t index;
    double host_value;
  };
  std::unique_ptr<Slot[]> slots_;
  std::atomic<std::uint32_t> head_{0};  // next to read
  std::atomic<std::uint32_t> tail_{0};  // next to write
};

class ParamSetter {
 public:
  ParamSetter(const ParamTable& table, ParamEventQueue& queue, std::function<void()> request_flush);
  void begin(Param& p);
  void set(Param& p, double plain);
  void set_normalized(Param& p, double normalized);
  void end(Param& p);
  // begin + set + end.
  void set_once(Param& p, double plain);
  // Ends every gesture still open: an editor closed in the middle of a drag must not
  // leave the host waiting for an end it will never get.
  void end_all();
  bool gesture_open(const Param& p) const;

 private:
  void push(QueuedParamEvent::Type t, Param& p);
  std::vector<Param*> open_;
  const ParamTable& table_;
  ParamEventQueue& queue_;
  std::function<void()> request_flush_;
};

}  // namespace ctclap
