#include "clap/param_setter.h"

#include "clap/param_map.h"

#include <algorithm>

namespace ctclap {

ParamEventQueue::ParamEventQueue() : slots_(std::make_unique_for_overwrite<Slot[]>(kCapacity)) {}

bool ParamEventQueue::push(const QueuedParamEvent& e) {
  const std::uint32_t t = tail_.load(std::memory_order_relaxed);
  const std::uint32_t h = head_.load(std::memory_order_acquire);
  if (t - h >= kCapacity) return false;  // full: the value is already set, only the host hears later
  slots_[t % kCapacity] = {e.type, e.index, e.host_value};
  tail_.store(t + 1, std::memory_order_release);
  return true;
}

bool ParamEventQueue::pop(QueuedParamEvent& e) {
  const std::uint32_t h = head_.load(std::memory_order_relaxed);
  const std::uint32_t t = tail_.load(std::memory_order_acquire);
  if (h == t) return false;
  const Slot& s = slots_[h % kCapacity];
  e.type = s.type;
  e.index = s.index;
  e.host_value = s.host_value;
  head_.store(h + 1, std::memory_order_release);
  return true;
}

ParamSetter::ParamSetter(const ParamTable& table, ParamEventQueue& queue, std::function<void()> request_flush)
    : table_(table), queue_(queue), request_flush_(std::move(request_flush)) {}

void ParamSetter::push(QueuedParamEvent::Type t, Param& p) {
  const long i = table_.index_of(&p);
  if (i < 0) return;  // not a host parameter: nothing to tell the host
  queue_.push({t, static_cast<std::uint32_t>(i), p.host_value()});
  if (request_flush_) request_flush_();
}

void ParamSetter::begin(Param& p) {
  // A second begin without an end would nest gestures, which CLAP does not allow.
  if (gesture_open(p)) return;
  open_.push_back(&p);
  push(QueuedParamEvent::Type::Begin, p);
}

void ParamSetter::set(Param& p, double plain) {
  p.set_plain(plain);
  push(QueuedParamEvent::Type::Value, p);
}

void ParamSetter::set_normalized(Param& p, double normalized) {
  p.set_normalized(normalized);
  push(QueuedParamEvent::Type::Value, p);
}

void ParamSetter::end(Param& p) {
  const auto it = std::find(open_.begin(), open_.end(), &p);
  if (it == open_.end()) return;  // an end without its begin would confuse the host
  open_.erase(it);
  push(QueuedParamEvent::Type::End, p);
}

void ParamSetter::end_all() {
  while (!open_.empty()) end(*open_.back());
}

bool ParamSetter::gesture_open(const Param& p) const {
  return std::find(open_.begin(), open_.end(), &p) != open_.end();
}

void ParamSetter::set_once(Param& p, double plain) {
  begin(p);
  set(p, plain);
  end(p);
}

}  // namespace ctclap
