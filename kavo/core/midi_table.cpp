/*
 * Turns controller and note events into parameter changes or button press counts, by way of a
 * table with one link per slot. An event first completes a pending learn, then its slot's target
 * decides: negative means no link, kActionBase and up counts a press, anything between is a
 * parameter position. Controller values pass through apply_midi_cc, and both event paths write
 * through set_indexed_param. Stored maps are parsed into a plain MidiLinks first and then copied
 * into the live table, either directly by rebuild_midi_table or through PendingMidiLinks, whose
 * take never waits for the lock.
 */
#include "kavo/core/midi_table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kavo::core {

// Goes further than apply_midi_links: it also disarms learning and zeroes the press and event
// counters, which loading a map leaves alone.
void MidiLiveTable::reset_all() {
  for (std::size_t s = 0; s < kMidiSlots; ++s) {
    target[s].store(-1, std::memory_order_relaxed);
    presses[s].store(0, std::memory_order_relaxed);
    min[s].store(0.0f, std::memory_order_relaxed);
    max[s].store(1.0f, std::memory_order_relaxed);
    kind[s].store(0, std::memory_order_relaxed);
  }
  learn_target.store(-1, std::memory_order_relaxed);
  change_counter.store(0, std::memory_order_relaxed);
  last_event.store(0, std::memory_order_relaxed);
  last_event_counter.store(0, std::memory_order_relaxed);
  takeover.store(0, std::memory_order_relaxed);
}

void reset_pickups(PickupTable& p) { p.fill(PickupState{}); }

TargetClass target_class(const ctclap::Param& p) {
  switch (p.kind()) {
    case ctclap::ParamKind::Bool:
      return TargetClass::toggle;
    case ctclap::ParamKind::Int:
      return TargetClass::stepped;
    case ctclap::ParamKind::Float:
      break;
  }
  return TargetClass::continuous;
}

// Counts the steps between values, not the values: a range of -12 to 12 has 24 steps and 25
// values. The subtraction is done in 64 bits so that two far-apart limits cannot overflow it.
std::optional<int> step_count(const ctclap::Param& p) {
  switch (p.kind()) {
    case ctclap::ParamKind::Bool:
      return 1;
    case ctclap::ParamKind::Int: {
      const auto& ip = static_cast<const ctclap::IntParam&>(p);
      return static_cast<int>(static_cast<std::int64_t>(ip.max()) - ip.min());
    }
    case ctclap::ParamKind::Float:
      break;
  }
  return std::nullopt;
}

// Rounds to the nearest step: 0.5 gives 63.5 and so 64, the first value apply_midi_cc treats as on
// for a toggle.
std::uint8_t to_7bit(float v) {
  if (!(v > 0.0f)) return 0;  // NaN and everything at or below 0
  const float r = std::round(v * 127.0f);
  return static_cast<std::uint8_t>(std::min(r, 127.0f));
}

namespace {
int clamp_number(int n) { return std::clamp(n, 0, 127); }
}  // namespace

// Packs the value into the low byte, the number into the next one and a mark for the event type
// above them. Note 60 at full velocity gives 0x20000 + 60 * 256 + 127 = 0x23C7F; controllers use
// 0x10000 instead, so the two cannot be confused.
std::uint32_t note_event_word(int note, float velocity) {
  return static_cast<std::uint32_t>(clamp_number(note)) * 256u + to_7bit(velocity) + 0x20000u;
}

std::uint32_t controller_event_word(int number, float value) {
  return static_cast<std::uint32_t>(clamp_number(number)) * 256u + to_7bit(value) + 0x10000u;
}

// Works out the new normalized value for one controller event, or nothing when the parameter
// should stay put. A nonzero kind reads the value as a relative step and ignores the takeover
// mode; kind 0 reads it as a position. lo may be greater than hi, which reverses the direction, so
// clamping uses the sorted pair because std::clamp needs its limits in order.
std::optional<float> apply_midi_cc(TargetClass cls, std::optional<int> steps, std::uint8_t kind, TakeoverMode takeover,
                                   std::uint8_t value, std::uint8_t previous, float current, float lo, float hi,
                                   PickupState& pickup) {
  const float c = current;
  const float lo_s = std::min(lo, hi);
  const float hi_s = std::max(lo, hi);
  const int v = value;
  if (kind != 0) {
    int d = 0;
    // The three kinds encode one step down differently: 127 in kind 1, 65 in kind 2 and 63 in kind
    // 3. One step up is 1, 1 and 65.
    switch (kind) {
      case 1:
        d = v < 64 ? v : v - 128;
        break;
      case 2:
        d = v < 64 ? v : 64 - v;
        break;
      case 3:
        d = v - 64;
        break;
      default:
        return std::nullopt;
    }
    if (d == 0) return std::nullopt;
    switch (cls) {
      case TargetClass::continuous:
        // The sign of hi - lo already reverses an inverted range here, while the stepped case
        // below has to flip its sign by hand.
        return std::clamp(c + (hi - lo) * static_cast<float>(d) / 127.0f, lo_s, hi_s);
      case TargetClass::stepped: {
        float s = d > 0 ? 1.0f : -1.0f;
        if (lo > hi) s = -s;
        const int n = std::max(steps.value_or(1), 1);
        // One event moves one step however large d is, so a fast turn cannot skip values: with 4
        // steps, 0.5 becomes 0.75.
        return std::clamp(c + s / static_cast<float>(n), lo_s, hi_s);
      }
      case TargetClass::toggle:
        return d > 0 ? hi : lo;
    }
    return std::nullopt;
  }
  if (cls == TargetClass::toggle) return v < 64 ? lo : hi;

  const float t = static_cast<float>(v) / 127.0f;
  const float p = static_cast<float>(previous) / 127.0f;
  if (takeover == TakeoverMode::value_scaling) {
    // Guards the division below against an empty range.
    if (std::abs(hi - lo) < 1e-6f) return lo;
    const float pos = std::clamp((c - lo) / (hi - lo), 0.0f, 1.0f);
    float tt = t;
    // Once the controller and the parameter are within 0.01 of each other, the parameter simply
    // follows the controller.
    if (std::abs(t - pos) < 0.01f) {
      tt = t;
    } else if (t > p && p < 1.0f) {
      // Spreads the parameter's remaining way over the controller's remaining way, so both arrive
      // at the end together. With the parameter at 0.2, a move from 64 to 96 covers 32 of the 63
      // steps left and gives 0.2 + 0.8 * 32 / 63, about 0.61.
      tt = (1.0f - pos) * (t - p) / (1.0f - p) + pos;
    } else if (t < p && p > 0.0f) {
      // The same rule towards the bottom: with the parameter at 0.2, a move from 64 to 32 halves
      // both and gives 0.1.
      tt = pos - (p - t) * pos / p;
    } else if (t == p) {
      return std::nullopt;
    }
    return lo + (hi - lo) * std::clamp(tt, 0.0f, 1.0f);
  }
  const float target = lo + t * (hi - lo);
  if (takeover == TakeoverMode::pick_up) {
    // A parameter that is no longer where this controller left it was moved by something else, so
    // the controller has to catch it again. A NaN last means nothing has been written yet and
    // skips the test.
    if (!std::isnan(pickup.last) && std::abs(c - pickup.last) > 0.004f) pickup.engaged = false;
    if (!pickup.engaged) {
      // The product is zero or negative when the previous and the new position lie on opposite
      // sides of the parameter. With the parameter at 0.5, a move from 60 to 70 goes from about
      // 0.47 to 0.55 and catches it, though neither position is within 0.015.
      const bool crossed = (lo + p * (hi - lo) - c) * (target - c) <= 0.0f;
      if (crossed || std::abs(target - c) < 0.015f) {
        pickup.engaged = true;
      } else {
        return std::nullopt;
      }
    }
    pickup.last = target;
    return target;
  }
  return target;
}

// Gives the slot to the control waiting to be learned, if there is one. The exchange takes the
// request and disarms it in one step, so only one event can win it. The new link starts with the
// full range and absolute values.
bool learn_slot(MidiLiveTable& table, std::size_t slot, bool reset_pickup, PickupTable* pickups) {
  if (slot >= kMidiSlots) return false;
  const std::int32_t old = table.learn_target.exchange(-1, std::memory_order_acq_rel);
  if (old < 0) return false;
  // One control has at most one link.
  for (auto& t : table.target) {
    std::int32_t expected = old;
    // Old links are cleared before the new one is stored, since the slot may already hold this
    // same target. The compare leaves a slot alone if its target has meanwhile become something
    // else.
    t.compare_exchange_strong(expected, -1, std::memory_order_acq_rel);
  }
  table.target[slot].store(old, std::memory_order_relaxed);
  table.min[slot].store(0.0f, std::memory_order_relaxed);
  table.max[slot].store(1.0f, std::memory_order_relaxed);
  table.kind[slot].store(0, std::memory_order_relaxed);
  // Starts out engaged, so in pick-up mode a freshly learned controller moves its parameter at
  // once instead of having to catch it first.
  if (reset_pickup && pickups != nullptr && slot < kNoteSlotBase) {
    (*pickups)[slot] = PickupState{std::numeric_limits<float>::quiet_NaN(), true};
  }
  table.change_counter.fetch_add(1, std::memory_order_acq_rel);
  return true;
}

void set_indexed_param(std::span<const IndexedParam> index, std::size_t position, double normalized,
                       const ParamChangeHook& hook) {
  if (position >= index.size() || index[position].param == nullptr) return;
  // This test has to come before the clamp, because std::clamp hands a NaN straight through.
  if (std::isnan(normalized)) return;
  index[position].param->set_normalized(std::clamp(normalized, 0.0, 1.0));
  hook(position);
}

namespace {
bool valid_position(std::span<const IndexedParam> index, std::int32_t t) {
  return t >= 0 && t < kActionBase && static_cast<std::size_t>(t) < index.size() &&
         index[static_cast<std::size_t>(t)].param != nullptr;
}
}  // namespace

// Handles a press on a slot and returns whether the slot has a link, even if that link points at
// no usable parameter. Learning runs before the target is read, so the press that creates a link
// also acts on it.
bool midi_live_event(MidiLiveTable& table, std::span<const IndexedParam> index, std::size_t slot,
                     const ParamChangeHook& hook) {
  if (slot >= kMidiSlots) return false;
  learn_slot(table, slot, false, nullptr);
  const std::int32_t t = table.target[slot].load(std::memory_order_acquire);
  if (t >= kActionBase) {
    table.presses[slot].fetch_add(1, std::memory_order_acq_rel);
    return true;
  }
  if (t < 0) return false;
  if (!valid_position(index, t)) return true;
  const auto pos = static_cast<std::size_t>(t);
  const ctclap::Param& p = *index[pos].param;
  double next = 0.0;
  if (index[pos].id == "throw") {
    next = 1.0;  // the throw lasts as long as the key is held
  } else {
    const double c = p.normalized();
    switch (target_class(p)) {
      case TargetClass::continuous: {
        const double lo = table.min[slot].load(std::memory_order_relaxed);
        const double hi = table.max[slot].load(std::memory_order_relaxed);
        // Jumps to whichever limit is farther away: with limits 0.2 and 0.8, a parameter at 0.7
        // goes to 0.2, and the next press takes it to 0.8.
        next = std::abs(c - hi) < std::abs(c - lo) ? lo : hi;
        break;
      }
      case TargetClass::stepped: {
        const int n = std::max(step_count(p).value_or(1), 1);
        const double r = std::round(c * n);
        // Moves up one step and wraps to the bottom after the top: with 4 steps, 0.5 goes to 0.75
        // and 1.0 goes to 0. The slot's limits play no part here.
        next = r >= n ? 0.0 : (r + 1.0) / n;
        break;
      }
      case TargetClass::toggle:
        next = c >= 0.5 ? 0.0 : 1.0;
        break;
    }
  }
  set_indexed_param(index, pos, next, hook);
  return true;
}

// Searches by id, the first match winning; an id that is not in the index keeps -1, which
// valid_position later refuses.
QuickPositions find_quick_positions(std::span<const IndexedParam> index) {
  QuickPositions q;
  q.fill(-1);
  for (std::size_t k = 0; k < kQuickIds.size(); ++k) {
    for (std::size_t i = 0; i < index.size(); ++i) {
      if (index[i].id == kQuickIds[k]) {
        q[k] = static_cast<std::int32_t>(i);
        break;
      }
    }
  }
  return q;
}

// Two runs of controller numbers lead to the same eight places, so 24 and 73 both give 3. The
// result indexes ControllerContext's quick positions.
int instant_layout_control(int number) {
  if (number >= 21 && number <= 28) return number - 21;
  if (number >= 70 && number <= 77) return number - 70;
  return -1;
}

// Records the event, completes a pending learn and then applies the value by the slot's link. The
// number is clamped to 0..127 and NaN counts as 0. The value is stored before any early return, so
// unlinked controllers keep their current value too.
void midi_controller_event(ControllerContext& ctx, int number, float value) {
  const int k = clamp_number(number);
  const float v = std::isnan(value) ? 0.0f : value;
  auto& table = ctx.table;
  table.last_event.store(controller_event_word(k, v), std::memory_order_relaxed);
  // The counter goes up after the word is stored, so a reader that loads the new count with
  // acquire order also sees this event's word or a later one.
  table.last_event_counter.fetch_add(1, std::memory_order_acq_rel);

  // The previous value has to be read before it is overwritten: takeover and the button's rising
  // edge both compare against it.
  const float prev = ctx.cc_values[static_cast<std::size_t>(k)];
  const float stored = std::clamp(v, 0.0f, 1.0f);
  ctx.cc_values[static_cast<std::size_t>(k)] = stored;
  if (k == 1 && ctx.mod_wheel != nullptr) *ctx.mod_wheel = stored;

  const auto slot = static_cast<std::size_t>(k);
  learn_slot(table, slot, true, &ctx.pickups);
  const auto takeover =
      static_cast<TakeoverMode>(std::min<std::uint8_t>(table.takeover.load(std::memory_order_relaxed), 2));
  const std::int32_t t = table.target[slot].load(std::memory_order_acquire);

  std::optional<float> out;
  std::size_t pos = 0;
  // The instant layout serves only slots without a link of their own, and uses absolute values
  // over the full range.
  if (t < 0) {
    const int control = instant_layout_control(k);
    if (!ctx.instant_layout || control < 0) return;
    const std::int32_t q = ctx.quick[static_cast<std::size_t>(control)];
    if (!valid_position(ctx.index, q)) return;
    pos = static_cast<std::size_t>(q);
    const ctclap::Param& p = *ctx.index[pos].param;
    out = apply_midi_cc(target_class(p), step_count(p), 0, takeover, to_7bit(v), to_7bit(prev),
                        static_cast<float>(p.normalized()), 0.0f, 1.0f, ctx.pickups[slot]);
  } else if (t >= kActionBase) {
    // A button fires once per rise through the middle.
    if (v >= 0.5f && prev < 0.5f) table.presses[slot].fetch_add(1, std::memory_order_acq_rel);
    return;
  } else if (!valid_position(ctx.index, t)) {
    return;
  } else {
    pos = static_cast<std::size_t>(t);
    const ctclap::Param& p = *ctx.index[pos].param;
    out = apply_midi_cc(target_class(p), step_count(p), table.kind[slot].load(std::memory_order_relaxed), takeover,
                        to_7bit(v), to_7bit(prev), static_cast<float>(p.normalized()),
                        table.min[slot].load(std::memory_order_relaxed),
                        table.max[slot].load(std::memory_order_relaxed), ctx.pickups[slot]);
  }
  if (out) set_indexed_param(ctx.index, pos, std::clamp(*out, 0.0f, 1.0f), ctx.hook);
}

// Reads the button code from a target such as "act:<code>:<rest>", where everything from the
// second colon on is ignored. Nothing is returned for other text, and build_midi_links then looks
// that text up as a parameter id.
std::optional<std::int32_t> parse_action_target(std::string_view target) {
  constexpr std::string_view prefix = "act:";
  if (target.size() < prefix.size() || target.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view code = target.substr(prefix.size());
  if (const auto colon = code.find(':'); colon != std::string_view::npos) code = code.substr(0, colon);
  if (code.empty()) return std::nullopt;
  bool negative = false;
  if (code.front() == '+' || code.front() == '-') {
    negative = code.front() == '-';
    code.remove_prefix(1);
  }
  if (code.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char ch : code) {
    if (ch < '0' || ch > '9') return std::nullopt;
    magnitude = magnitude * 10 + (ch - '0');
    // Stopping here keeps a long run of digits from overflowing the 64-bit sum.
    if (magnitude > 2147483648LL) return std::nullopt;
  }
  const std::int64_t n = negative ? -magnitude : magnitude;
  // Only button codes: a number in parameter range would otherwise let the controller move
  // whatever parameter sits at that position.
  if (n < kActionBase || n >= kActionBase + (std::int64_t{1} << 23)) return std::nullopt;
  return static_cast<std::int32_t>(n);
}

namespace {
nlohmann::json parse_or_null(const std::string* text) {
  if (text == nullptr) return nullptr;
  // With exceptions turned off, unreadable text yields a discarded value that is neither array nor
  // number, so callers treat it like an absent one.
  return nlohmann::json::parse(*text, nullptr, false);
}

// A slot number as the map stores it: a whole number 0..255.
std::optional<std::size_t> slot_of(const nlohmann::json& j) {
  // Fractional numbers are refused, even 3.0. An unsigned number too large for 64 signed bits
  // turns negative and fails the range test.
  if (j.is_number_unsigned() || j.is_number_integer()) {
    const auto n = j.get<std::int64_t>();
    if (n >= 0 && n < static_cast<std::int64_t>(kMidiSlots)) return static_cast<std::size_t>(n);
  }
  return std::nullopt;
}

float unit_clamp(const nlohmann::json& j, float fallback) {
  if (!j.is_number()) return fallback;
  const double d = j.get<double>();
  if (std::isnan(d)) return fallback;
  return static_cast<float>(std::clamp(d, 0.0, 1.0));
}
}  // namespace

MidiLinks::MidiLinks() {
  target.fill(-1);
  min.fill(0.0f);
  max.fill(1.0f);
  kind.fill(0);
}

// Builds the links without touching the live table, so parsing and its allocations can happen away
// from the audio thread. Bad entries are skipped one by one, and for a repeated slot the last
// usable entry wins.
MidiLinks build_midi_links(std::span<const IndexedParam> index, const StoredMidiMap& stored) {
  MidiLinks links;

  const nlohmann::json opts = parse_or_null(stored.opts);
  if (opts.is_array()) {
    for (const auto& e : opts) {
      if (!e.is_array() || e.size() < 4) continue;
      const auto slot = slot_of(e[0]);
      if (!slot) continue;
      // The limits are not sorted: a minimum above the maximum is kept and makes the controller
      // work in reverse.
      links.min[*slot] = unit_clamp(e[1], 0.0f);
      links.max[*slot] = unit_clamp(e[2], 1.0f);
      std::uint8_t kind = 0;
      // A negative, fractional or non-numeric kind becomes 0, absolute, and anything above 3
      // becomes 3.
      if (e[3].is_number_unsigned())
        kind = static_cast<std::uint8_t>(std::min<std::uint64_t>(e[3].get<std::uint64_t>(), 3));
      links.kind[*slot] = kind;
    }
  }

  // An unreadable takeover chooses value scaling, the gentlest rule.
  const nlohmann::json tk = parse_or_null(stored.takeover);
  if (tk.is_number_unsigned())
    links.takeover = static_cast<std::uint8_t>(std::min<std::uint64_t>(tk.get<std::uint64_t>(), 2));

  const nlohmann::json map = parse_or_null(stored.map);
  if (map.is_array()) {
    for (const auto& e : map) {
      if (!e.is_array() || e.size() < 2 || !e[1].is_string()) continue;
      const auto slot = slot_of(e[0]);
      if (!slot) continue;
      const auto& text = e[1].get_ref<const std::string&>();
      if (const auto code = parse_action_target(text)) {
        links.target[*slot] = *code;
        continue;
      }
      // An id that is not in the index leaves the slot's target as it was, which is -1 unless an
      // earlier entry set it.
      for (std::size_t i = 0; i < index.size(); ++i) {
        if (index[i].id == text) {
          links.target[*slot] = static_cast<std::int32_t>(i);
          break;
        }
      }
    }
  }
  return links;
}

// The pickup states are plain data, so this must not overlap with event handling. They are reset
// because they describe how the controllers stood under the old links.
void apply_midi_links(MidiLiveTable& table, PickupTable& pickups, const MidiLinks& links) noexcept {
  for (std::size_t s = 0; s < kMidiSlots; ++s) {
    table.target[s].store(links.target[s], std::memory_order_relaxed);
    table.min[s].store(links.min[s], std::memory_order_relaxed);
    table.max[s].store(links.max[s], std::memory_order_relaxed);
    table.kind[s].store(links.kind[s], std::memory_order_relaxed);
  }
  table.takeover.store(links.takeover, std::memory_order_relaxed);
  reset_pickups(pickups);
}

void rebuild_midi_table(MidiLiveTable& table, PickupTable& pickups, std::span<const IndexedParam> index,
                        const StoredMidiMap& stored) {
  // Drops a pending learn so that the next event cannot overwrite a link just loaded.
  // PendingMidiLinks::take leaves such a request armed.
  table.learn_target.store(-1, std::memory_order_relaxed);
  apply_midi_links(table, pickups, build_midi_links(index, stored));
}

PendingMidiLinks::PendingMidiLinks() : links_(std::make_unique<MidiLinks>()) {}

// Replaces a set that has not been taken yet, so only the newest one reaches the table. The
// storage is made in the constructor, and this copies into it.
void PendingMidiLinks::post(const MidiLinks& links) {
  std::lock_guard lock(mutex_);
  *links_ = links;
  ready_.store(true, std::memory_order_release);
}

// Returns false without waiting when nothing is posted or the lock is busy; the ready flag then
// stays set and a later call picks the links up.
bool PendingMidiLinks::take(MidiLiveTable& table, PickupTable& pickups) noexcept {
  if (!ready_.load(std::memory_order_acquire)) return false;
  std::unique_lock lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock() || !ready_.load(std::memory_order_relaxed)) return false;
  apply_midi_links(table, pickups, *links_);
  // Cleared while the lock is still held, so a post arriving just after the copy cannot have its
  // flag wiped.
  ready_.store(false, std::memory_order_relaxed);
  // The editor writes the table back to the stored map when this counter moves.
  table.change_counter.fetch_add(1, std::memory_order_acq_rel);
  return true;
}

}  // namespace kavo::core
