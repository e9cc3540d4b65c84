/*
 * Carries the pitch edits between three places: the shared record's per-slot arrays, the stored
 * state fields, and the editor's undo and redo stacks. The arrays mark an untouched slot with NaN
 * or 0, while stored lists and snapshots hold only the touched slots, so restoring one means
 * emptying the arrays first. Timing moves have no array here and go straight through the
 * "pitch-shifts" field. An edit follows one order: push the undo step, change the slots, then
 * store the lists that changed.
 */
#include "kavo/editor/pages/pitch_edit/pitch_edit_data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>

#include "kavo/core/instance_registry.h"
#include "kavo/editor/builders/builders.h"
#include "kavo/editor/param_lookup.h"

namespace kavo::editor {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;
// Marks a slot without an offset or level edit. Zero cannot do that job, because a finite 0 is
// kept by the snapshot as an edit.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
using ShiftList = std::vector<std::tuple<std::uint32_t, float>>;

analysis::SharedAnalysis* record(const EditorState& st) { return st.shared ? st.shared->analysis.get() : nullptr; }

template <typename T, std::size_t N>
std::vector<T> copy_of(const analysis::AtomicArray<T, N>& a) {
  return take::track_copy(a);
}

// Every slot back to empty; the snapshot's entries written over that.
void write_snapshot(analysis::SharedAnalysis& a, const PitchEditSnapshot& s) {
  // The clearing pass has to come first: a snapshot names only touched slots, so an edit made
  // after it was taken would otherwise survive the undo.
  for (std::size_t i = 0; i < kPitchSlots; ++i) {
    a.take_pitch_offset[i].store(kNaN, kRelaxed);
    a.take_level_edit[i].store(kNaN, kRelaxed);
    a.take_breaks[i].store(0, kRelaxed);
    a.take_word_fx[i].store(0, kRelaxed);
  }
  // The bound check here and below keeps a slot number beyond the grid from being written outside
  // the arrays.
  for (const auto& [slot, mask] : s.fx)
    if (slot < kPitchSlots) a.take_word_fx[slot].store(mask, kRelaxed);
  for (const auto& [slot, v] : s.edits)
    if (slot < kPitchSlots) a.take_pitch_offset[slot].store(v, kRelaxed);
  for (const auto& [slot, v] : s.gains)
    if (slot < kPitchSlots) a.take_level_edit[slot].store(v, kRelaxed);
  for (std::uint32_t slot : s.cuts)
    if (slot < kPitchSlots) a.take_breaks[slot].store(1, kRelaxed);
}

}  // namespace

// The finite test comes before the maximum, so infinity gives 1 just as NaN does; 0.5 gives 1 and
// 120 stays 120.
float at_least_one(float v) { return std::isfinite(v) ? std::max(v, 1.0f) : 1.0f; }

std::uint32_t pitch_slot_of(std::uint64_t position, float rate, float tempo) {
  return take::frame_of(position, at_least_one(rate), at_least_one(tempo));
}

TakeView take_view(const analysis::SharedAnalysis& a) {
  return {a.take_start.load(kRelaxed), a.take_end.load(kRelaxed), a.take_rate.load(kRelaxed),
          a.take_tempo.load(kRelaxed)};
}

std::vector<take::TakeNote> pitch_notes(const analysis::SharedAnalysis& a, std::uint32_t first, std::uint32_t last) {
  // Both ends count as part of the range. The last slot is held to the grid, and a range that
  // begins after it gives no notes.
  last = std::min(last, kLastPitchSlot);
  if (first > last) return {};
  // Only the walked slots are read; the rest of the copies stay empty.
  thread_local std::vector<float> pitch(kPitchSlots);
  // The buffers outlive the call, one pair per thread, so the full-length allocation is not
  // repeated each time notes are cut.
  thread_local std::vector<std::uint8_t> breaks(kPitchSlots);
  // One slot past the range is copied too, so its values are current if the segmentation looks
  // there. With last = 10 the loop reads up to 11; at kLastPitchSlot there is no further slot and
  // the cap stops it.
  const std::uint32_t end = std::min<std::uint32_t>(last + 1, kLastPitchSlot);
  for (std::uint32_t i = first; i <= end; ++i) {
    pitch[i] = a.take_pitch[i].load(kRelaxed);
    breaks[i] = a.take_breaks[i].load(kRelaxed);
  }
  return take::segment_notes_for_edit(pitch, breaks, first, last);
}

bool store_pitch_gains(EditorState& st, std::span<const float> gains) {
  std::vector<std::tuple<std::uint32_t, float>> list;
  for (const auto& [i, v] : sparse_pitch_list(gains)) list.emplace_back(i, v);
  return st.edit_field<std::vector<std::tuple<std::uint32_t, float>>>("pitch-gains",
                                                                      [&](auto& v) { v = std::move(list); });
}

bool store_pitch_cuts(EditorState& st, std::span<const std::uint8_t> cuts) {
  // A cut carries nothing but its place, so the list holds bare slot numbers in rising order.
  std::vector<std::uint32_t> list;
  for (std::size_t i = 0; i < cuts.size(); ++i)
    if (cuts[i] != 0) list.push_back(static_cast<std::uint32_t>(i));
  return st.edit_field<std::vector<std::uint32_t>>("pitch-cuts", [&](auto& v) { v = std::move(list); });
}

bool store_pitch_fx(EditorState& st, std::span<const std::uint16_t> fx) {
  std::vector<std::tuple<std::uint32_t, std::uint16_t>> list;
  for (std::size_t i = 0; i < fx.size(); ++i)
    if (fx[i] != 0) list.emplace_back(static_cast<std::uint32_t>(i), fx[i]);
  return st.edit_field<std::vector<std::tuple<std::uint32_t, std::uint16_t>>>("pitch-fx",
                                                                              [&](auto& v) { v = std::move(list); });
}

bool store_pitch_capture(EditorState& st, std::span<const float> pitch) {
  std::vector<std::tuple<std::uint32_t, float>> list;
  for (std::size_t i = 0; i < pitch.size(); ++i) {
    // Written as a negated comparison so that NaN is skipped along with zero and negative pitches;
    // the second test drops infinity.
    if (!(pitch[i] > 0.0f) || !std::isfinite(pitch[i])) continue;
    // Pitches are stored to two decimals: 60.126 becomes 6012.6, rounds to 6013 and is saved as
    // 60.13.
    const double hundredths = std::round(static_cast<double>(pitch[i]) * 100.0);
    list.emplace_back(static_cast<std::uint32_t>(i), static_cast<float>(hundredths / 100.0));
  }
  return st.edit_field<std::vector<std::tuple<std::uint32_t, float>>>("pitch-capture",
                                                                      [&](auto& v) { v = std::move(list); });
}

void store_pitch_lists(EditorState& st, PitchLists which) {
  const analysis::SharedAnalysis* a = record(st);
  if (a == nullptr) return;
  // The lists are taken from the arrays as they stand now, so the slots must be changed before
  // this is called. An unflagged list keeps its stored contents.
  if (which.edits) store_pitch_list(st, copy_of(a->take_pitch_offset));
  if (which.gains) store_pitch_gains(st, copy_of(a->take_level_edit));
  if (which.cuts) store_pitch_cuts(st, copy_of(a->take_breaks));
  if (which.fx) store_pitch_fx(st, copy_of(a->take_word_fx));
}

bool capture_on(const EditorState& st) { return st.shared && st.shared->capture_request.load(kRelaxed) != 0; }

void set_capture(EditorState& st, bool on) {
  if (!st.shared) return;
  // The exchange returns the earlier setting, so the pitch is stored just on the change from on to
  // off; a second call with off stores nothing.
  const bool was = st.shared->capture_request.exchange(on ? 1 : 0, kRelaxed) != 0;
  if (was && !on && st.shared->analysis) store_pitch_capture(st, copy_of(st.shared->analysis->take_pitch));
}

PitchEditSnapshot pitch_edit_snapshot(const EditorState& st) {
  PitchEditSnapshot s;
  if (const analysis::SharedAnalysis* a = record(st)) {
    // Walking the slots in rising order gives equal states equal lists, which push_pitch_undo
    // relies on when it compares snapshots. Without a record the four lists stay empty and just
    // the timing moves are filled in.
    for (std::size_t i = 0; i < kPitchSlots; ++i) {
      const auto slot = static_cast<std::uint32_t>(i);
      if (const float v = a->take_pitch_offset[i].load(kRelaxed); std::isfinite(v)) s.edits.emplace_back(slot, v);
      if (const float v = a->take_level_edit[i].load(kRelaxed); std::isfinite(v)) s.gains.emplace_back(slot, v);
      if (a->take_breaks[i].load(kRelaxed) != 0) s.cuts.push_back(slot);
      if (const std::uint16_t m = a->take_word_fx[i].load(kRelaxed); m != 0) s.fx.emplace_back(slot, m);
    }
  }
  s.shifts = read_word_shifts(st);
  return s;
}

void push_pitch_undo(EditorState& st) {
  PitchEditState& pe = page_state<PitchEditState>(st);
  PitchEditSnapshot now = pitch_edit_snapshot(st);
  if (pe.undo.empty() || !(pe.undo.back() == now)) {
    // The oldest step makes room before the new one is added, so the stack stops at
    // kPitchUndoDepth steps.
    if (pe.undo.size() >= kPitchUndoDepth) pe.undo.erase(pe.undo.begin());
    pe.undo.push_back(std::move(now));
  }
  // Redo is emptied even when no step was added, since the caller is about to change the state
  // those steps lead on from.
  pe.redo.clear();
}

void pitch_undo_redo(EditorState& st, bool redo) {
  PitchEditState& pe = page_state<PitchEditState>(st);
  auto& from = redo ? pe.redo : pe.undo;
  auto& to = redo ? pe.undo : pe.redo;
  analysis::SharedAnalysis* a = record(st);
  // Leaves before either stack is touched, so a step is not lost when there is no record to write
  // it to.
  if (from.empty() || a == nullptr) return;
  PitchEditSnapshot target = std::move(from.back());
  from.pop_back();
  // The present state goes to the opposite stack before the arrays are overwritten; that is what
  // lets the same step be taken back the other way.
  to.push_back(pitch_edit_snapshot(st));
  write_snapshot(*a, target);
  st.edit_field<ShiftList>("pitch-shifts", [&](ShiftList& v) { v = std::move(target.shifts); });
  // write_snapshot may have changed any of the arrays, so all four lists are stored again. The
  // timing moves were saved just above.
  store_pitch_lists(st, {true, true, true, true});
}

ShiftList read_word_shifts(const EditorState& st) {
  return st.read_field<ShiftList>("pitch-shifts").value_or(ShiftList{});
}

float word_shift_of(std::span<const std::tuple<std::uint32_t, float>> shifts, std::uint32_t slot) {
  // The first entry for the slot decides. A missing entry and a non-finite value both count as no
  // move.
  for (const auto& [s, v] : shifts)
    if (s == slot) return std::isfinite(v) ? v : 0.0f;
  return 0.0f;
}

void apply_word_shifts(EditorState& st, std::span<const WordShift> shifts, bool relative) {
  push_pitch_undo(st);
  // The map keeps one move per slot and sorts them, so the stored list comes out in rising slot
  // order.
  std::map<std::uint32_t, float> by_slot;
  for (const auto& [slot, v] : read_word_shifts(st))
    if (std::isfinite(v)) by_slot[slot] = v;
  for (const WordShift& w : shifts) {
    // A relative move adds to what the slot holds by now, so two entries for one slot add up. From
    // 0.24 s, adding 0.02 gives 0.26, which is held to 0.25.
    double v =
        relative ? (by_slot.contains(w.slot) ? static_cast<double>(by_slot[w.slot]) : 0.0) + w.seconds : w.seconds;
    // A non-finite result becomes 0 and then falls under the threshold below, which removes the
    // slot's move.
    if (!std::isfinite(v)) v = 0.0;
    const auto f = static_cast<float>(std::clamp(v, -kMaxWordShift, kMaxWordShift));
    if (std::fabs(f) < 0.0005f) {
      by_slot.erase(w.slot);
    } else {
      by_slot[w.slot] = f;
    }
  }
  ShiftList list;
  for (const auto& [slot, v] : by_slot) list.emplace_back(slot, v);
  st.edit_field<ShiftList>("pitch-shifts", [&](ShiftList& v) { v = std::move(list); });
}

std::vector<take::NoteOnset> word_onsets(EditorState& st) {
  const analysis::SharedAnalysis* a = record(st);
  if (a == nullptr) return {};
  const TakeView t = take_view(*a);
  if (t.empty()) return {};
  const float rate = at_least_one(t.rate), tempo = at_least_one(t.tempo);
  const std::vector<take::TakeNote> notes =
      pitch_notes(*a, pitch_slot_of(t.start, rate, tempo), pitch_slot_of(t.end, rate, tempo));
  std::vector<take::NoteOnset> words = take::notes_to_samples(notes, *a, tempo, rate);
  const PitchEditState& pe = page_state<PitchEditState>(st);
  // A word is matched to the selection by its note's first slot; an empty selection keeps the
  // whole list.
  if (!pe.selection.empty()) std::erase_if(words, [&](const take::NoteOnset& w) { return !is_selected(pe, w.first); });
  return words;
}

std::int32_t own_registry_slot(const EditorState& st) {
  return st.shared ? st.shared->published.registry_slot.load(kRelaxed) : 0;
}

void publish_lead_words(EditorState& st, double now_s) {
  const std::int32_t slot = own_registry_slot(st);
  const ctclap::Param* role = param_by_id(st, "busrole");
  if (slot < 1 || role == nullptr || std::lround(role->plain()) != 1 || !st.shared || !st.shared->analysis) return;
  PitchEditState& pe = page_state<PitchEditState>(st);
  const ShiftList shifts = read_word_shifts(st);
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  // The key holds the number of moves and not their values, so changing a move from 10 to 20 ms
  // leaves it equal and goes out with the next three-second refresh.
  const PitchEditPublishKey key{a.take_start.load(kRelaxed), a.take_end.load(kRelaxed), shifts.size(), capture_on(st)};
  if (pe.published && *pe.published == key && now_s - pe.published_at < 3.0) return;
  pe.published = key;
  pe.published_at = now_s;
  // The lead's list covers every word, whatever the lead has selected.
  std::vector<std::uint64_t> kept = std::move(pe.selection);
  // A moved-from vector is valid but not promised to be empty, so it is cleared before word_onsets
  // reads it.
  pe.selection.clear();
  const std::vector<take::NoteOnset> words = word_onsets(st);
  // Put back at once, so the user's selection is the same after publishing.
  pe.selection = std::move(kept);
  // The registry carries 64-bit integers, so each onset travels as the bit pattern of its double;
  // lead_word_onsets turns it back without loss.
  std::vector<std::uint64_t> out;
  out.reserve(words.size());
  for (const take::NoteOnset& w : words)
    out.push_back(std::bit_cast<std::uint64_t>(w.onset_s + static_cast<double>(word_shift_of(shifts, w.first))));
  // The slot number counts from 1 and the registry index from 0.
  core::instance_registry_put(static_cast<std::uint64_t>(slot - 1), std::move(out));
}

std::optional<std::vector<double>> lead_word_onsets(const EditorState& st) {
  const std::int32_t slot = own_registry_slot(st);
  // An instance without a slot passes false, with 0 merely filling the index argument.
  auto words = core::instance_registry_get(slot >= 1, slot >= 1 ? static_cast<std::size_t>(slot - 1) : 0);
  if (!words) return std::nullopt;
  std::vector<double> out;
  out.reserve(words->size());
  for (std::uint64_t w : *words) out.push_back(std::bit_cast<double>(w));
  return out;
}

bool is_selected(const PitchEditState& pe, std::uint64_t slot) {
  return std::find(pe.selection.begin(), pe.selection.end(), slot) != pe.selection.end();
}

void select_toggle(PitchEditState& pe, std::uint64_t slot) {
  // Removing a slot that is found and adding one that is not keeps this function from entering a
  // slot twice.
  const auto it = std::find(pe.selection.begin(), pe.selection.end(), slot);
  if (it != pe.selection.end()) {
    pe.selection.erase(it);
  } else {
    pe.selection.push_back(slot);
  }
}

}  // namespace kavo::editor
