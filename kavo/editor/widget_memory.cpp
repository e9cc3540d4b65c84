/*
 * Stores small per-widget floats and flags in a flat table searched linearly, and spreads wheel
 * turns over frames. The knob helpers at the end hash the widget id with a fixed text and use the
 * result as the table key, so one widget can own several entries. Reads and writes must use the
 * same text to meet.
 */
#include "kavo/editor/widget_memory.h"

#include <cmath>

namespace kavo::editor {

std::uint32_t derive_id(std::uint32_t seed, std::string_view text) noexcept {
  // FNV-1a over the seed's bytes, then the text.
  std::uint32_t h = 2166136261u;
  for (int i = 0; i < 4; ++i) {
    h ^= (seed >> (8 * i)) & 0xFFu;
    h *= 16777619u;
  }
  for (const char c : text) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  // A hash of 0 becomes 1, so a derived id is never 0.
  return h == 0 ? 1u : h;
}

std::size_t WidgetMemory::find(std::uint32_t key, Kind kind) const noexcept {
  for (std::size_t i = 0; i < used_; ++i) {
    if (entries_[i].key == key && entries_[i].kind == kind) return i;
  }
  return entries_.size();
}

void WidgetMemory::put(std::uint32_t key, Kind kind, float v) noexcept {
  if (const std::size_t i = find(key, kind); i < entries_.size()) {
    entries_[i].value = v;
    return;
  }
  Entry* slot = nullptr;
  for (std::size_t i = 0; i < used_ && slot == nullptr; ++i) {
    if (entries_[i].kind == Kind::none) slot = &entries_[i];
  }
  // Places freed by clear_flag are reused first; used_ only grows, which keeps the search in find
  // short.
  if (slot == nullptr && used_ < entries_.size()) slot = &entries_[used_++];
  if (slot == nullptr) {
    // With the table full, next_ walks the places in turn and wraps, so the entry overwritten here
    // is lost and later reads as absent.
    slot = &entries_[next_];
    next_ = (next_ + 1) % entries_.size();
  }
  *slot = Entry{key, kind, v};
}

std::optional<float> WidgetMemory::value(std::uint32_t key) const noexcept {
  const std::size_t i = find(key, Kind::value);
  return i < entries_.size() ? std::optional<float>(entries_[i].value) : std::nullopt;
}

void WidgetMemory::set_value(std::uint32_t key, float v) noexcept { put(key, Kind::value, v); }

bool WidgetMemory::flag(std::uint32_t key) const noexcept { return find(key, Kind::flag) < entries_.size(); }

void WidgetMemory::set_flag(std::uint32_t key) noexcept { put(key, Kind::flag, 1.0f); }

void WidgetMemory::clear_flag(std::uint32_t key) noexcept {
  if (const std::size_t i = find(key, Kind::flag); i < entries_.size()) entries_[i].kind = Kind::none;
}

float WheelSmoothing::advance(std::int64_t frame_number, float lines) noexcept {
  // A second call in the same frame gets the same step again, and its lines are ignored.
  if (frame_number == frame) return this_frame;
  frame = frame_number;
  if (std::isfinite(lines)) pending += lines * kWheelPointsPerLine;
  if (!std::isfinite(pending)) pending = 0.0f;
  // One line is 50 points and leaves as 25, 12.5, 6.25, 3.125, 1.5625 and 1.5625: at the last step
  // half would be under 1, so the whole rest goes.
  const float half = pending * 0.5f;
  const float step = std::fabs(half) >= 1.0f ? half : pending;
  pending -= step;
  this_frame = step;
  return step;
}

std::optional<float> acc_value(const KnobMemory& m, std::uint32_t widget) noexcept {
  return m.values.value(derive_id(widget, "acc"));
}
void set_acc_value(KnobMemory& m, std::uint32_t widget, float v) noexcept {
  m.values.set_value(derive_id(widget, "acc"), v);
}
std::optional<float> sacc_value(const KnobMemory& m, std::uint32_t widget) noexcept {
  return m.values.value(derive_id(widget, "sacc"));
}
void set_sacc_value(KnobMemory& m, std::uint32_t widget, float accumulated, float steps_taken) noexcept {
  // With 1.3 accumulated and 1 step taken, 0.3 stays for the next turn.
  m.values.set_value(derive_id(widget, "sacc"), accumulated - steps_taken);
}
bool scrolled_flag(const KnobMemory& m, std::uint32_t widget) noexcept {
  return m.values.flag(derive_id(widget, "scrolled"));
}
void set_scrolled_flag(KnobMemory& m, std::uint32_t widget) noexcept {
  m.values.set_flag(derive_id(widget, "scrolled"));
}
void clear_scrolled_flag(KnobMemory& m, std::uint32_t widget) noexcept {
  m.values.clear_flag(derive_id(widget, "scrolled"));
}

}  // namespace kavo::editor
