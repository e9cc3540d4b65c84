/*
 * Moves time knobs between milliseconds and note values, and classifies text typed on a synced
 * knob. A knob's slot holds a note index, or a negative number for milliseconds mode; the division
 * table and the tempo turn an index into a length. Both mode changes record their undo step before
 * touching anything. Leaving sync reads the slot, converts it and hands the time to the
 * milliseconds setter, which writes the parameter first and clears the slot last.
 */
#include "kavo/editor/tempo_sync.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "kavo/core/snapshot.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {
namespace {

using settings::kSyncDivisions;
using settings::kSyncSlots;

// Spelled out because std::isspace depends on the locale and is undefined for negative char
// values, which UTF-8 bytes can be.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool equal_upper(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

}  // namespace

double sync_tempo(float host_bpm) noexcept {
  // A host that sends no tempo reads as 0; one that sends garbage must not turn every synced
  // time into "nan".
  if (!std::isfinite(host_bpm) || host_bpm <= 1.0f) return 120.0;
  return host_bpm;
}

double editor_tempo(const EditorState& st) noexcept {
  return sync_tempo(st.shared ? st.shared->host_tempo.load(std::memory_order_relaxed) : 0.0f);
}

std::optional<std::int32_t> slot_note_value(std::int32_t slot) noexcept {
  if (slot < 0) return std::nullopt;
  return std::min(slot, kLastNoteValue);
}

std::string_view note_value_name(std::int32_t m) noexcept {
  return kSyncDivisions[static_cast<std::size_t>(std::clamp(m, 0, kLastNoteValue))].name;
}

float division_time_ms(std::int32_t m, double tempo) noexcept {
  // NaN is replaced before the clamp, which would pass it through.
  const auto t =
      static_cast<float>(std::clamp(std::isnan(tempo) ? 120.0 : tempo, settings::kMinTempo, settings::kMaxTempo));
  const auto beats =
      static_cast<float>(kSyncDivisions[static_cast<std::size_t>(std::clamp(m, 0, kLastNoteValue))].beats);
  // 60000 ms per minute over beats per minute: one beat at 120 BPM is 500 ms.
  return beats * 60000.0f / t;
}

std::int32_t nearest_division(float ms, double tempo) noexcept {
  std::int32_t best = 0;
  for (std::int32_t i = 1; i <= kLastNoteValue; ++i) {
    // The strict comparison keeps the lower index on a tie. A NaN time makes every comparison
    // false and yields index 0.
    if (std::fabs(division_time_ms(i, tempo) - ms) < std::fabs(division_time_ms(best, tempo) - ms)) best = i;
  }
  return best;
}

// An index past the table gets 0 for both limits, so such a knob shows 0 ms.
float knob_min_ms(std::size_t knob) noexcept { return knob < kSyncSlots.size() ? kSyncSlots[knob].floor_ms : 0.0f; }
float knob_max_ms(std::size_t knob) noexcept { return knob < kSyncSlots.size() ? kSyncSlots[knob].cap_ms : 0.0f; }

bool above_knob_range(std::size_t knob, float ms) noexcept { return ms > knob_max_ms(knob) + kRangeSlackMs; }
bool below_knob_range(std::size_t knob, float ms) noexcept { return ms < knob_min_ms(knob) - kRangeSlackMs; }

float shown_sync_ms(std::size_t knob, float ms) noexcept {
  return std::min(std::max(ms, knob_min_ms(knob)), knob_max_ms(knob));
}

std::int32_t sync_slot(const EditorState& st, std::size_t knob) noexcept {
  if (!st.shared || knob >= kMsSyncKnobCount) return -1;
  // Row 0 belongs to the main chain and copy n uses row n + 1; a copy index past the end is held
  // to the last copy.
  const std::size_t chain =
      st.copy_slot ? 1 + std::min<std::size_t>(*st.copy_slot, settings::kCopyCount - 1) : std::size_t{0};
  return st.shared->settings.sync_maps[chain][knob].load(std::memory_order_relaxed);
}

void enter_sync(EditorState& st, std::size_t knob, const ctclap::Param& p) {
  if (knob >= kMsSyncKnobCount) return;
  record_history_step(st);
  const double plain = p.plain();
  // A parameter value that is not finite counts as the knob's minimum, so the search always has a
  // real time to compare.
  const float ms = std::isfinite(plain) ? static_cast<float>(plain) : knob_min_ms(knob);
  set_sync_mode(st, knob, nearest_division(ms, editor_tempo(st)));
}

void leave_sync(EditorState& st, ctclap::ParamSetter& setter, std::size_t knob, ctclap::Param& p) {
  if (knob >= kMsSyncKnobCount) return;
  record_history_step(st);
  // Must be read before the setter below puts -1 in the slot. A slot already in milliseconds mode
  // counts as note value 0.
  const std::int32_t m = slot_note_value(sync_slot(st, knob)).value_or(0);
  set_sync_milliseconds(st, setter, knob, p, division_time_ms(m, editor_tempo(st)));
}

void set_sync_milliseconds(EditorState& st, ctclap::ParamSetter& setter, std::size_t knob, ctclap::Param& p, float ms) {
  // NaN is refused here because the clamp would let it through; infinities go on and end at a
  // limit.
  if (knob >= kMsSyncKnobCount || std::isnan(ms)) return;
  const float t = std::clamp(ms, knob_min_ms(knob), knob_max_ms(knob));
  const double n = plain_to_normalized(p, t);
  set_param_normalized(st, setter, p, static_cast<float>(std::clamp(std::isfinite(n) ? n : 0.0, 0.0, 1.0)));
  set_sync_mode(st, knob, -1);
}

SyncTextEntry sync_text_entry(std::string_view text) noexcept {
  std::string_view t = trimmed(text);
  for (std::int32_t m = 0; m <= kLastNoteValue; ++m) {
    if (equal_upper(t, note_value_name(m))) return TypedNoteValue{m};
  }
  while (t.size() >= 2 && upper(t[t.size() - 2]) == 'M' && upper(t.back()) == 'S') t.remove_suffix(2);
  // Removes the space before the unit: "250 ms" is "250 " by now, and the leftover space would
  // fail the whole-text check below.
  t = trimmed(t);
  // from_chars takes no leading plus, so one is dropped; "+-5" and "++5" keep theirs and are
  // rejected.
  if (t.size() > 1 && t.front() == '+' && t[1] != '-' && t[1] != '+') t.remove_prefix(1);
  float v = 0.0f;
  // Fixed format stops at an exponent, so "1e3" leaves text over and is refused, as is "2,5". A
  // negative time does pass and is left for the setter's clamp.
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::monostate{};
  return TypedTime{v};
}

}  // namespace kavo::editor
