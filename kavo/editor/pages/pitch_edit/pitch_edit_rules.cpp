/*
 * Turns pointer and wheel input on the piano roll into view changes and into edits of the captured
 * take. The take lives in per-slot atomic tracks, 16 slots to a beat: sung pitch, pitch offset,
 * level, cuts and word effects. A frame pairs a view with the notes cut from those tracks; hit
 * tests on it pick the notes that a tool writes back to, while selection, drags and view sit in
 * the page state. Drags need their start call first, since it records the anchor and the notes
 * that later moves work from. Undo is pushed before the first write, and the returned flags name
 * the changed tracks.
 */
#include "kavo/editor/pages/pitch_edit/pitch_edit_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace kavo::editor {

namespace {

// Each slot is loaded and stored on its own with no ordering between slots, so a reader running
// alongside a write can meet a note whose slots are only partly updated.
constexpr auto kRelaxed = std::memory_order_relaxed;
// Stored in the offset and level tracks to mean "no edit here". Zero can't serve, because an
// offset of 0 is a real edit, so readers test with isfinite.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// A fitted view taller than this would let the centre's bounds cross.
constexpr float kWholeHalf = (kRollHighest - kRollLowest) * 0.5f;
// The longest note looked for from a selected start slot: far past any sung note.
constexpr std::uint32_t kLongestNote = 4096;

// Null until shared state and its analysis exist; the editing tools return early on that.
analysis::SharedAnalysis* record(const EditorState& st) { return st.shared ? st.shared->analysis.get() : nullptr; }

// Takes a signed 64-bit value so that a negative slot is caught and becomes 0 before the cast to
// unsigned could wrap it to a huge one.
std::uint32_t clamp_slot(std::int64_t s) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(s, 0, kLastPitchSlot));
}

// The range includes last. The second test stops at the end of the track if last lies beyond it.
void fill_slots(analysis::AtomicArray<float, kPitchSlots>& track, std::uint32_t first, std::uint32_t last, float v) {
  for (std::uint32_t s = first; s <= last && s < kPitchSlots; ++s) track[s].store(v, kRelaxed);
}

// The note that a selected start slot names: the first note cut from that slot on.
std::optional<take::TakeNote> note_from(const analysis::SharedAnalysis& a, std::uint64_t slot) {
  // Selections hold 64-bit slots, so the range is checked before narrowing; otherwise a large
  // value could wrap onto an unrelated slot.
  if (slot > kLastPitchSlot) return std::nullopt;
  const auto s = static_cast<std::uint32_t>(slot);
  const auto notes = pitch_notes(a, s, std::min(kLastPitchSlot, s + kLongestNote));
  // A selected slot may no longer start a note after cuts have changed. Demanding an exact start
  // drops it instead of handing back a later note.
  if (notes.empty() || notes.front().first != s) return std::nullopt;
  return notes.front();
}

// The half height now in force: the user's own once fixed, else the fit, cut to the whole range.
// Callers must read it before they set pitch_fixed.
float current_half(const PitchEditState& pe, const PitchFit& fit) {
  return pe.pitch_fixed ? pe.pitch_half : std::min(fit.half, kWholeHalf);
}

}  // namespace

const std::array<ToolRow, kToolCount>& pitch_tools() {
  static constexpr std::array<ToolRow, kToolCount> kRows = {{
      {"Select / move",
       "SELECT: click a note to select it (shift-click adds), drag notes up/down to retune, drag on empty space to "
       "box-select, Delete resets the selected notes"},
      {"Draw", "DRAW: paint the pitch you want over the sung line"},
      {"Erase", "ERASE: drag over notes to remove your pitch and volume changes there"},
      {"Mute", "MUTE: click a note to silence it (click again to bring it back); drag across to mute several"},
      {"Slice",
       "SLICE: click inside a note to cut it in two, so each part can be tuned on its own; click a cut line to "
       "remove it"},
      {"Volume",
       "VOLUME: drag a note up/down to make it louder or quieter (shift = fine); double-click resets to 0 dB"},
      {"Hand", "HAND: drag to move around the editor (time and pitch). Middle mouse button does this with any tool"},
      {"Zoom", "ZOOM: click to zoom in where you click, right-click to zoom out"},
      {"Listen", "LISTEN: click a note to hear just that note with your edits"},
  }};
  return kRows;
}

// Row order is the bit order of the effect masks: word_fx_label and apply_word_fx both pair row i
// with bit 1 << i. Moving a row would change what masks already stored mean.
const std::array<WordFxRow, kWordFxCount>& word_fx_rows() {
  static constexpr std::array<WordFxRow, kWordFxCount> kRows = {{
      {"ECHO THROW", "THROW", "a ping-pong echo that keeps ringing after the word"},
      {"REVERB WASH", "WASH", "a huge shimmering reverb tail on the word"},
      {"STUTTER", "STUTTER", "repeats the word's last 1/16"},
      {"TAPE STOP", "TAPE", "the word slows down to a stop"},
      {"FILTER", "FILTER", "the word goes dark, like it is in the next room"},
      {"PHONE", "PHONE", "telephone / walkie-talkie sound on the word"},
      {"MONSTER", "MONSTER", "the word drops an octave"},
      {"ROBOT", "ROBOT", "metallic robot voice on the word"},
      {"CHIPMUNK", "CHIPMUNK", "the word jumps an octave up"},
  }};
  return kRows;
}

// Joins the short names of the set bits in row order, so mask 5 (bits 0 and 2) gives
// "THROW+STUTTER". Zero gives an empty text, and bits past the last row are ignored.
std::string word_fx_label(std::uint16_t mask) {
  std::string out;
  for (std::size_t i = 0; i < kWordFxCount; ++i) {
    if ((mask & (1u << i)) == 0) continue;
    if (!out.empty()) out += '+';
    out += word_fx_rows()[i].short_name;
  }
  return out;
}

// ---- the view ----

PitchFit fitted_pitch(const analysis::SharedAnalysis& a, std::uint32_t first, std::uint32_t last) {
  // Starting from crossed infinities lets the lo <= hi test below tell whether a single sung slot
  // was found.
  float lo = std::numeric_limits<float>::infinity(), hi = -lo;
  for (std::uint32_t s = first; s <= last && s < kPitchSlots; ++s) {
    const float p = a.take_pitch[s].load(kRelaxed);
    // Written as a negated comparison so that NaN is skipped along with zero and negative pitches.
    if (!(p > 0.0f) || !std::isfinite(p)) continue;
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
  if (!(lo <= hi)) {
    // With nothing sung in range, these bounds give a centre of 62 and a half height of 14.
    lo = 52.0f;
    hi = 72.0f;
  }
  // The centre is rounded to a whole pitch, and the half height gets 4 of margin with a floor of
  // 7. Pitches from 57 to 64 give a centre of 61 and a half of 7.5; a single held pitch gives 7.
  return {std::round((lo + hi) * 0.5f), std::max((hi - lo) * 0.5f + 4.0f, 7.0f)};
}

// Both ends are slots inside the track, the second one included. A view from beat 4 spanning 16
// beats gives slots 64 to 320.
std::pair<std::uint32_t, std::uint32_t> visible_slots(const PitchEditState& pe) {
  const auto slot = [](double beat) { return clamp_slot(static_cast<std::int64_t>(std::trunc(beat * 16.0))); };
  return {slot(pe.view_left), slot(static_cast<double>(pe.view_left) + pe.view_span)};
}

PitchView current_view(const PitchEditState& pe, const PitchFit& fit) {
  PitchView v{pe.view_left, pe.view_span, fit.centre, fit.half};
  if (pe.pitch_fixed) {
    v.centre = pe.pitch_centre;
    v.half = pe.pitch_half;
  }
  return v;
}

// std::clamp needs its low bound not above its high one. Cutting the half height to half the range
// ensures that; at the limit both bounds meet and the centre has one possible place.
float clamp_centre(float centre, float half) {
  const float h = std::min(half, kWholeHalf);
  return std::clamp(centre, kRollLowest + h, kRollHighest - h);
}

// Copies the fitted view into the page state so that the first manual gesture starts from the fit
// instead of stale numbers. It leaves pitch_fixed alone: the caller sets it after its own change,
// and from then on this does nothing.
void take_over_view(PitchEditState& pe, const PitchFit& fit) {
  if (pe.pitch_fixed) return;
  pe.pitch_centre = fit.centre;
  pe.pitch_half = std::min(fit.half, kWholeHalf);
}

void wheel_view(PitchEditState& pe, const PitchFit& fit, const WheelInput& in) {
  if (!(std::fabs(in.dx) > 0.1f || std::fabs(in.dy) > 0.1f)) return;
  if (in.ctrl) {
    // Zooming keeps the anchor beat at the same fraction of the width, or the middle if the
    // pointer gives no beat. With left 0, span 16, anchor 8 and a new span of 11.2, left becomes 8
    // - 11.2 * 8 / 16 = 2.4, and beat 8 is still halfway. Left is worked out first because it
    // needs the old span.
    const float anchor = in.pointer_beat.value_or(pe.view_left + pe.view_span * 0.5f);
    const float span = std::clamp(pe.view_span * (1.0f - 0.003f * in.dy), kMinSpan, kMaxSpan);
    pe.view_left = std::max(0.0f, anchor - span * (anchor - pe.view_left) / pe.view_span);
    pe.view_span = span;
  } else if (in.alt) {
    take_over_view(pe, fit);
    pe.pitch_half = std::clamp(pe.pitch_half * (1.0f - 0.003f * in.dy), kMinHalf, kMaxHalf);
    pe.pitch_centre = clamp_centre(pe.pitch_centre, pe.pitch_half);
    pe.pitch_fixed = true;
  } else if (in.shift || std::fabs(in.dx) > std::fabs(in.dy)) {
    // The stronger axis drives the scroll, so shift with a vertical wheel and a sideways swipe
    // share one path.
    const float d = std::fabs(in.dx) > std::fabs(in.dy) ? in.dx : in.dy;
    pe.view_left = std::max(0.0f, pe.view_left - 0.004f * pe.view_span * d);
    // Without this, following the playhead would pull the view back from where the user scrolled.
    pe.follow = false;
  } else {
    take_over_view(pe, fit);
    // The step scales with the zoom: at a half height of 7, a dy of 50 moves the centre by 1 pitch
    // step, and at 14 by 2.
    pe.pitch_centre = clamp_centre(pe.pitch_centre + pe.pitch_half * 0.02f * in.dy / 7.0f, pe.pitch_half);
    pe.pitch_fixed = true;
  }
}

// Pages instead of scrolling smoothly. The view stays put while the playhead is in its first 90%,
// then jumps to leave it 10% in from the left: with left 0 and span 16, reaching beat 14.4 moves
// left to 12.8. A non-finite beat is ignored.
void follow_playhead(PitchEditState& pe, float beat) {
  if (!std::isfinite(beat)) return;
  if (beat < pe.view_left || beat >= pe.view_left + 0.9f * pe.view_span)
    pe.view_left = std::max(0.0f, beat - 0.1f * pe.view_span);
}

// In time the clicked beat stays under the pointer, as in the ctrl wheel zoom, but in pitch the
// view centres on the click. The old span must still be in place when left is computed.
void zoom_in_at(PitchEditState& pe, const PitchFit& fit, float beat, float pitch) {
  const float span = std::max(pe.view_span / 1.6f, kMinSpan);
  pe.view_left = std::max(0.0f, beat - span * (beat - pe.view_left) / pe.view_span);
  pe.view_span = span;
  pe.pitch_half = std::max(current_half(pe, fit) / 1.3f, kMinHalf);
  pe.pitch_centre = clamp_centre(pitch, pe.pitch_half);
  pe.pitch_fixed = true;
}

void zoom_out(PitchEditState& pe, const PitchFit& fit) {
  // Read before the zoom marks the view as fixed, so an automatic view widens around its fitted
  // centre and not around leftover values.
  const float centre = pe.pitch_fixed ? pe.pitch_centre : fit.centre;
  const float span = std::min(pe.view_span * 1.6f, kMaxSpan);
  // Half of the added span goes to the left, which keeps the middle still: span 16 to 25.6 moves
  // left from 20 to 15.2. Near the start, left stops at 0 and the growth goes to the right.
  pe.view_left = std::max(0.0f, pe.view_left - (span - pe.view_span) * 0.5f);
  pe.view_span = span;
  pe.pitch_half = std::min(current_half(pe, fit) * 1.3f, kMaxHalf);
  pe.pitch_centre = clamp_centre(centre, pe.pitch_half);
  pe.pitch_fixed = true;
}

// dx and dy are the whole distance since the press, applied to the anchor taken then, so repeated
// calls don't add up. Dragging right lowers left and dragging down raises the centre, which makes
// the content follow the hand. An axis with no size is skipped to avoid dividing by zero.
void pan_view(PitchEditState& pe, const PitchFit& fit, const PitchPan& anchor, float dx, float dy, float roll_w,
              float roll_h) {
  take_over_view(pe, fit);
  if (roll_w > 0.0f) pe.view_left = std::max(0.0f, anchor.left - dx / roll_w * pe.view_span);
  if (roll_h > 0.0f) pe.pitch_centre = clamp_centre(anchor.centre + dy / roll_h * 2.0f * pe.pitch_half, pe.pitch_half);
  pe.pitch_fixed = true;
  pe.follow = false;
}

// The length the horizontal bar stands for: the later of the take's end and its last sung slot,
// plus 16 beats of room. 60 seconds at tempo 120 are 120 beats, giving 136. It never ends before
// the view's right edge, so the thumb always has a place.
float song_beats(const analysis::SharedAnalysis& a, const PitchEditState& pe) {
  const TakeView t = take_view(a);
  const double end_beats = static_cast<double>(t.end) / at_least_one(t.rate) * at_least_one(t.tempo) / 60.0;
  double last = 0.0;
  for (std::size_t s = kPitchSlots; s-- > 0;) {
    if (a.take_pitch[s].load(kRelaxed) > 0.0f) {
      last = static_cast<double>(s) / 16.0;
      break;
    }
  }
  const double length = std::max(end_beats, last) + 16.0;
  return static_cast<float>(std::max(length, static_cast<double>(pe.view_left) + pe.view_span));
}

// The thumb is at least 24 long to stay grabbable, yet no longer than the track. For a track of
// 800, a song of 128 and a span of 32, its size is 200; with left at 48 it starts at 600 * 48 / 96
// = 300. The floor of 0.001 covers a view as wide as the song.
BarThumb hbar_thumb(float track, float song, const PitchEditState& pe) {
  const float whole = std::max(song, 64.0f);
  const float size = std::min(std::max(track * pe.view_span / whole, 24.0f), std::max(track, 0.0f));
  const float free = track - size;
  const float start = std::min(free * pe.view_left / std::max(whole - pe.view_span, 0.001f), free);
  return {std::max(start, 0.0f), size};
}

// Inverse of hbar_thumb that puts the thumb's middle under the pointer. With the track of 800,
// song of 128 and span of 32 used there, a press at 400 gives (400 - 100) / 600 * 96 = 48.
float hbar_press_left(float pointer_from_start, float track, float song, const PitchEditState& pe) {
  const float whole = std::max(song, 64.0f);
  const BarThumb t = hbar_thumb(track, song, pe);
  const float free = track - t.size;
  return std::clamp((pointer_from_start - t.size * 0.5f) / std::max(free, 1.0f) * (whole - pe.view_span), 0.0f, whole);
}

float hbar_drag_left(const PitchBarDrag& d, float dx, float track, float song, const PitchEditState& pe) {
  const float whole = std::max(song, 64.0f);
  const BarThumb t = hbar_thumb(track, song, pe);
  const float free = track - t.size;
  // Counts from the value at the grab, so the thumb doesn't jump to the pointer. The clamp below
  // reaches beyond the song's end, which lets a long drag scroll into empty time.
  const float left = d.value + dx * std::max(whole - pe.view_span, 0.0f) / std::max(free, 1.0f);
  return std::clamp(left, 0.0f, std::max(4096.0f - pe.view_span, 0.0f));
}

BarThumb vbar_thumb(float track, const PitchView& v) {
  const float whole = kRollHighest - kRollLowest;
  const float size = std::min(std::max(track * 2.0f * v.half / whole, 24.0f), std::max(track, 0.0f));
  // Measured from the top, as high pitches are drawn there: a view touching the highest pitch
  // gives 0. The clamp holds the thumb in the track when a fitted view reaches outside the range.
  const float frac = std::clamp((kRollHighest - v.hi()) / std::max(whole - 2.0f * v.half, 0.001f), 0.0f, 1.0f);
  return {frac * (track - size), size};
}

float vbar_drag_centre(const PitchBarDrag& d, float dy, float track, const PitchView& v) {
  const float whole = kRollHighest - kRollLowest;
  const BarThumb t = vbar_thumb(track, v);
  // The sign is flipped because moving the thumb down must lower the centre.
  return clamp_centre(d.value - dy * (whole - 2.0f * v.half) / std::max(track - t.size, 1.0f), v.half);
}

// ---- the roll ----

float x_of_beat(const RollBox& box, const PitchView& v, double beat) {
  return box.l + static_cast<float>((beat - v.left) / v.span) * box.w();
}
float y_of_pitch(const RollBox& box, const PitchView& v, float pitch) {
  return box.b - (pitch - v.lo()) / (v.hi() - v.lo()) * box.h();
}
float beat_at(const RollBox& box, const PitchView& v, float x) {
  // The floor on the width keeps the result finite while the roll has no width yet.
  return (x - box.l) / std::max(box.w(), 1e-3f) * v.span + v.left;
}
std::uint32_t slot_at(const RollBox& box, const PitchView& v, float x) {
  // Clamped while still a double, since casting an out-of-range double to an integer is undefined.
  // A point left of beat 0 ends at slot 0, as does a non-finite one.
  const double s = std::trunc(static_cast<double>(beat_at(box, v, x)) * 16.0);
  return std::isfinite(s) ? clamp_slot(static_cast<std::int64_t>(std::clamp(s, -1.0, 65536.0))) : 0;
}
float pitch_at(const RollBox& box, const PitchView& v, float y) {
  return v.lo() + (box.b - y) / std::max(box.h(), 1e-3f) * (v.hi() - v.lo());
}

// Averages only the slots that carry an edit: a note of four slots with +2 on two of them gives 2,
// not 1. The flag separates "no edit" from an average of 0.
std::pair<float, bool> mean_edit(const analysis::SharedAnalysis& a, std::uint32_t first, std::uint32_t last) {
  double sum = 0.0;
  std::uint32_t count = 0;
  for (std::uint32_t s = first; s <= last && s < kPitchSlots; ++s) {
    const float e = a.take_pitch_offset[s].load(kRelaxed);
    if (!std::isfinite(e)) continue;
    sum += e;
    ++count;
  }
  return count == 0 ? std::pair{0.0f, false} : std::pair{static_cast<float>(sum / count), true};
}

std::vector<FrameNote> frame_notes(const analysis::SharedAnalysis& a, std::uint32_t first, std::uint32_t last,
                                   std::span<const std::tuple<std::uint32_t, float>> shifts) {
  std::vector<FrameNote> out;
  for (const take::TakeNote& n : pitch_notes(a, first, last)) {
    FrameNote f;
    f.n = n;
    std::tie(f.mean_edit, f.has_edit) = mean_edit(a, n.first, n.last);
    // Level and effects are read from the first slot alone and stand for the whole note, which
    // fits the note tools because they write every slot of a note alike.
    f.gain = a.take_level_edit[n.first].load(kRelaxed);
    if (!std::isfinite(f.gain)) f.gain = kNaN;
    f.muted = std::isfinite(f.gain) && f.gain <= -100.0f;
    f.move_s = word_shift_of(shifts, n.first);
    f.fx = a.take_word_fx[n.first].load(kRelaxed);
    out.push_back(f);
  }
  return out;
}

// The box before any timing shift. The last slot is included, hence the + 1: slots 16 to 19 cover
// beats 1.0 to 1.25.
StoredRect note_home_rect(const RollFrame& f, const FrameNote& n) {
  const float y = y_of_pitch(f.box, f.view, n.n.mean + n.mean_edit);
  return {x_of_beat(f.box, f.view, n.n.first / 16.0), y - 6.0f, x_of_beat(f.box, f.view, (n.n.last + 1.0) / 16.0),
          y + 6.0f};
}

StoredRect note_rect(const RollFrame& f, const FrameNote& n) {
  StoredRect r = note_home_rect(f, n);
  // The shift is kept in seconds and drawn in beats: 0.25 s at tempo 120 is half a beat. Mapping
  // view.left plus that distance and taking off the box edge leaves a pure pixel offset, negative
  // for a word moved earlier.
  const double d = static_cast<double>(n.move_s) * at_least_one(f.tempo) / 60.0;
  const float dx = x_of_beat(f.box, f.view, f.view.left + d) - f.box.l;
  r.min_x += dx;
  r.max_x += dx;
  return r;
}

// Tests the shifted boxes, so a moved word is hit where it is drawn. Three extra pixels above and
// below ease the aim, and where notes overlap the first in the list wins.
std::optional<std::size_t> note_at_point(const RollFrame& f, float x, float y) {
  for (std::size_t i = 0; i < f.notes.size(); ++i) {
    const StoredRect r = note_rect(f, f.notes[i]);
    if (x >= r.min_x && x <= r.max_x && y >= r.min_y - 3.0f && y <= r.max_y + 3.0f) return i;
  }
  return std::nullopt;
}

// A cut must be within 3 slots and under 4 pixels away. Zoomed in, the pixel limit decides; zoomed
// out, the slot limit does. The scan runs from the left and takes the first match.
std::optional<std::uint32_t> slice_at(const analysis::SharedAnalysis& a, const RollFrame& f, float x) {
  const std::int64_t s = slot_at(f.box, f.view, x);
  for (std::int64_t k = std::max<std::int64_t>(s - 3, 0); k <= std::min<std::int64_t>(s + 3, kLastPitchSlot); ++k) {
    if (a.take_breaks[static_cast<std::size_t>(k)].load(kRelaxed) == 0) continue;
    if (std::fabs(x_of_beat(f.box, f.view, static_cast<double>(k) / 16.0) - x) < 4.0f)
      return static_cast<std::uint32_t>(k);
  }
  return std::nullopt;
}

// ---- the tools ----

void select_click(PitchEditState& pe, const RollFrame& f, float x, float y, bool shift) {
  const auto hit = note_at_point(f, x, y);
  if (!hit) {
    pe.selection.clear();
    return;
  }
  const std::uint64_t slot = f.notes[*hit].n.first;
  if (shift) {
    select_toggle(pe, slot);
  } else {
    pe.selection.assign(1, slot);
  }
}

void select_drag_start(EditorState& st, const RollFrame& f, float x, float y, bool shift) {
  PitchEditState& pe = page_state<PitchEditState>(st);
  const auto hit = note_at_point(f, x, y);
  if (!hit) {
    pe.box = std::pair{x, y};
    if (!shift) pe.selection.clear();
    return;
  }
  const std::uint64_t slot = f.notes[*hit].n.first;
  // Grabbing an unselected note makes it the selection, or joins it with shift, while grabbing a
  // selected one keeps the group so they move together. This must precede the loop that gathers
  // the notes to drag.
  if (!is_selected(pe, slot)) {
    if (!shift) pe.selection.clear();
    pe.selection.push_back(slot);
  }
  push_pitch_undo(st);
  PitchMoveDrag drag;
  drag.anchor_y = y;
  for (const FrameNote& n : f.notes)
    if (is_selected(pe, n.n.first)) drag.notes.push_back({n.n.first, n.n.last, n.n.mean, n.mean_edit});
  pe.move_drag = std::move(drag);
}

void move_drag_to(EditorState& st, const RollFrame& f, float y) {
  PitchEditState& pe = page_state<PitchEditState>(st);
  analysis::SharedAnalysis* a = record(st);
  if (!pe.move_drag || a == nullptr) return;
  // Measured from the anchor and added to the pitches saved at the start, so each call sets a
  // final position and nothing accumulates.
  const float delta = pitch_at(f.box, f.view, y) - pitch_at(f.box, f.view, pe.move_drag->anchor_y);
  for (const PitchMoveNote& n : pe.move_drag->notes) {
    float target = n.pitch + n.mean_edit + delta;
    if (pe.snap) target = std::round(target);
    // Snapping rounds the resulting pitch, not the offset: a note at 60.3 dragged by 1.4 aims at
    // 61.7, snaps to 62 and stores 1.7. The whole note gets this one offset, replacing any drawn
    // curve.
    fill_slots(a->take_pitch_offset, n.first, n.last, target - n.pitch);
  }
}

// Only adds to the selection, so a note the box has touched stays selected when the box shrinks
// again.
void box_to(PitchEditState& pe, const RollFrame& f, float x, float y) {
  if (!pe.box) return;
  const StoredRect box{std::min(pe.box->first, x), std::min(pe.box->second, y), std::max(pe.box->first, x),
                       std::max(pe.box->second, y)};
  for (const FrameNote& n : f.notes) {
    const StoredRect r = note_rect(f, n);
    const bool meets = r.min_x <= box.max_x && box.min_x <= r.max_x && r.min_y <= box.max_y && box.min_y <= r.max_y;
    if (meets && !is_selected(pe, n.n.first)) pe.selection.push_back(n.n.first);
  }
}

void draw_at(EditorState& st, const RollFrame& f, float x, float y, bool snap) {
  analysis::SharedAnalysis* a = record(st);
  if (a == nullptr) return;
  float target = pitch_at(f.box, f.view, y);
  if (snap) target = std::round(target);
  const std::int64_t s = slot_at(f.box, f.view, x);
  // Painting one slot to each side helps bridge gaps between pointer samples. The offset is taken
  // from each slot's own sung pitch, which makes the result flat at the target; unsung slots are
  // left untouched.
  for (std::int64_t k = std::max<std::int64_t>(s - 1, 0); k <= std::min<std::int64_t>(s + 1, kLastPitchSlot); ++k) {
    const float sung = a->take_pitch[static_cast<std::size_t>(k)].load(kRelaxed);
    if (sung > 0.0f) a->take_pitch_offset[static_cast<std::size_t>(k)].store(target - sung, kRelaxed);
  }
}

void erase_at(EditorState& st, std::uint32_t slot) {
  analysis::SharedAnalysis* a = record(st);
  if (a == nullptr) return;
  // Clears five slots, so slot 10 covers 8 to 12. The test avoids unsigned wrap-around near the
  // start. Cuts and word effects stay.
  const std::uint32_t first = slot >= 2 ? slot - 2 : 0, last = std::min(slot + 2, kLastPitchSlot);
  fill_slots(a->take_pitch_offset, first, last, kNaN);
  fill_slots(a->take_level_edit, first, last, kNaN);
}

PitchLists mute_click(EditorState& st, const RollFrame& f, float x, float y) {
  analysis::SharedAnalysis* a = record(st);
  const auto hit = note_at_point(f, x, y);
  if (a == nullptr || !hit) return {};
  push_pitch_undo(st);
  const FrameNote& n = f.notes[*hit];
  // Unmuting returns the note to "no edit", so a volume set before the mute is not brought back.
  fill_slots(a->take_level_edit, n.n.first, n.n.last, n.muted ? kNaN : kMutedDb);
  // Flags in order: pitch offsets, levels, cuts, and the word effects that other tools store
  // through the fourth.
  return {false, true, false, false};
}

void mute_drag_over(EditorState& st, const RollFrame& f, float x, float y) {
  analysis::SharedAnalysis* a = record(st);
  const auto hit = note_at_point(f, x, y);
  if (a == nullptr || !hit) return;
  const FrameNote& n = f.notes[*hit];
  // Reads the live level, not the frame's muted flag, which may predate this drag. Notes already
  // muted are skipped, so sweeping back over one never turns it on again.
  const float g = a->take_level_edit[n.n.first].load(kRelaxed);
  if (!(std::isfinite(g) && g <= -100.0f)) fill_slots(a->take_level_edit, n.n.first, n.n.last, kMutedDb);
}

PitchLists slice_click(EditorState& st, const RollFrame& f, float x, float y) {
  analysis::SharedAnalysis* a = record(st);
  if (a == nullptr) return {};
  push_pitch_undo(st);
  // An existing cut is looked for first, so clicking on its line removes it instead of adding
  // another beside it.
  if (const auto mark = slice_at(*a, f, x)) {
    a->take_breaks[*mark].store(0, kRelaxed);
  } else if (note_at_point(f, x, y)) {
    a->take_breaks[slot_at(f.box, f.view, x)].store(1, kRelaxed);
  }
  return {false, false, true, false};
}

void volume_drag_start(EditorState& st, const RollFrame& f, float x, float y) {
  PitchEditState& pe = page_state<PitchEditState>(st);
  const auto hit = note_at_point(f, x, y);
  if (!hit) return;
  const FrameNote& grabbed = f.notes[*hit];
  PitchGainDrag drag;
  drag.anchor_y = y;
  // Dragging a selected note takes along the selected notes of this frame; an unselected one moves
  // alone and leaves the selection as it is.
  if (is_selected(pe, grabbed.n.first)) {
    for (const FrameNote& n : f.notes)
      if (is_selected(pe, n.n.first)) drag.notes.emplace_back(n.n.first, n.n.last);
  } else {
    drag.notes.emplace_back(grabbed.n.first, grabbed.n.last);
  }
  // A muted note starts from 0 dB, otherwise the drag would begin at the mute level and be clamped
  // to the bottom.
  drag.start_db = std::isfinite(grabbed.gain) && grabbed.gain > -100.0f ? grabbed.gain : 0.0f;
  push_pitch_undo(st);
  pe.gain_drag = std::move(drag);
}

float volume_drag_to(EditorState& st, float y, bool fine) {
  PitchEditState& pe = page_state<PitchEditState>(st);
  analysis::SharedAnalysis* a = record(st);
  if (!pe.gain_drag || a == nullptr) return 0.0f;
  const float k = fine ? 0.03f : 0.15f;
  // Doubling, rounding and halving gives steps of 0.5 dB: 23 pixels up from 0 is 3.45, doubled
  // 6.9, rounded 7, so 3.5 dB. With fine the same drag gives 0.5 dB.
  const double raw = (static_cast<double>(pe.gain_drag->anchor_y - y) * k + pe.gain_drag->start_db) * 2.0;
  const auto g = static_cast<float>(std::clamp(std::round(raw) / 2.0, -24.0, 12.0));
  // Each note in the drag gets the same level, based on the grabbed one. A result of 0 dB is
  // stored as "no edit".
  for (const auto& [first, last] : pe.gain_drag->notes)
    fill_slots(a->take_level_edit, first, last, std::fabs(g) < 0.01f ? kNaN : g);
  return g;
}

PitchLists volume_reset(EditorState& st, const RollFrame& f, float x, float y) {
  analysis::SharedAnalysis* a = record(st);
  const auto hit = note_at_point(f, x, y);
  if (a == nullptr || !hit) return {};
  push_pitch_undo(st);
  fill_slots(a->take_level_edit, f.notes[*hit].n.first, f.notes[*hit].n.last, kNaN);
  return {false, true, false, false};
}

// Moves the selected notes of the frame, or all of its notes when nothing is selected. The offset
// is taken from the sung mean, so it replaces earlier pitch edits.
PitchLists all_to_key(EditorState& st, const RollFrame& f, const dsp::NoteMask& scale) {
  analysis::SharedAnalysis* a = record(st);
  if (a == nullptr) return {};
  const PitchEditState& pe = page_state<PitchEditState>(st);
  push_pitch_undo(st);
  for (const FrameNote& n : f.notes) {
    if (!pe.selection.empty() && !is_selected(pe, n.n.first)) continue;
    const double pitch = n.n.mean;
    const auto q = static_cast<int>(std::round(pitch));
    std::optional<int> best;
    // Six steps either way cover all twelve pitch classes. Only classes whose mask entry is 0 are
    // candidates, and a tie keeps the lower one. A mean of 61.4 with 60 and 62 as candidates goes
    // to 62, an offset of 0.6. With no candidate, the nearest whole pitch is used.
    for (int c = q - 6; c <= q + 6; ++c) {
      // The double modulo keeps the index within 0 to 11 for a negative c as well.
      if (scale[static_cast<std::size_t>(((c % 12) + 12) % 12)] != 0) continue;
      if (!best || std::fabs(c - pitch) < std::fabs(*best - pitch)) best = c;
    }
    fill_slots(a->take_pitch_offset, n.n.first, n.n.last, static_cast<float>(best.value_or(q) - pitch));
  }
  return {true, false, false, false};
}

PitchLists clear_pitch_edits(EditorState& st) {
  analysis::SharedAnalysis* a = record(st);
  if (a == nullptr) return {};
  push_pitch_undo(st);
  fill_slots(a->take_pitch_offset, 0, kLastPitchSlot, kNaN);
  fill_slots(a->take_level_edit, 0, kLastPitchSlot, kNaN);
  for (std::size_t s = 0; s < kPitchSlots; ++s) {
    a->take_breaks[s].store(0, kRelaxed);
    a->take_word_fx[s].store(0, kRelaxed);
  }
  // Word effects are stored here at once, which is why the flags returned below leave the fourth
  // one false.
  store_pitch_lists(st, {false, false, false, true});
  st.edit_field<std::vector<std::tuple<std::uint32_t, float>>>("pitch-shifts", [](auto& v) { v.clear(); });
  // Without the cuts, a selected slot may no longer be the start of a note.
  page_state<PitchEditState>(st).selection.clear();
  return {true, true, true, false};
}

// Resets pitch, level and word effects on the selected notes of the frame. Cuts, timing shifts and
// the selection itself are kept.
PitchLists delete_selected(EditorState& st, const RollFrame& f) {
  analysis::SharedAnalysis* a = record(st);
  const PitchEditState& pe = page_state<PitchEditState>(st);
  if (a == nullptr || pe.selection.empty()) return {};
  push_pitch_undo(st);
  for (const FrameNote& n : f.notes) {
    if (!is_selected(pe, n.n.first)) continue;
    fill_slots(a->take_pitch_offset, n.n.first, n.n.last, kNaN);
    fill_slots(a->take_level_edit, n.n.first, n.n.last, kNaN);
    for (std::uint32_t s = n.n.first; s <= n.n.last; ++s) a->take_word_fx[s].store(0, kRelaxed);
  }
  store_pitch_lists(st, {false, false, false, true});
  return {true, true, false, false};
}

// ---- TIMING ----

const std::array<GridRow, 4>& timing_grids() {
  static const std::array<GridRow, 4> kRows = {
      {{"1/8", 0.5}, {"1/16", 0.25}, {"1/8T", 1.0 / 3.0}, {"1/16T", 1.0 / 6.0}}};
  return kRows;
}

const std::array<NudgeRow, 4>& timing_nudges() {
  // timing_request picks a row by kind - kNudge, so the order here must match the order of the
  // nudge kinds.
  static constexpr std::array<NudgeRow, 4> kRows = {
      {{"\u25c0 10", -10.0}, {"\u25c0 2", -2.0}, {"2 \u25b6", 2.0}, {"10 \u25b6", 10.0}}};
  return kRows;
}

std::string timing_title(std::size_t selected) {
  if (selected == 0) return "TIMING \u00b7 all words";
  return fmt::format("TIMING \u00b7 {} selected word{}", selected, selected == 1 ? "" : "s");
}

void timing_request(EditorState& st, std::uint8_t kind, const std::optional<std::vector<double>>& lead) {
  const std::vector<take::NoteOnset> words = word_onsets(st);
  if (words.empty()) {
    st.notices.emplace_back("Timing: capture a take first (CAPTURE, then play the song).");
    return;
  }
  std::vector<double> onsets;
  for (const take::NoteOnset& w : words) onsets.push_back(w.onset_s);
  // Pairs by position, so the caller must pass at least one value per word. The list holds every
  // captured word; the selection is not applied in this method.
  const auto shifts_of = [&](std::span<const double> seconds) {
    std::vector<WordShift> out;
    for (std::size_t i = 0; i < words.size(); ++i) out.push_back({words[i].first, seconds[i]});
    return out;
  };
  const PitchEditState& pe = page_state<PitchEditState>(st);
  if (kind == kResetTiming) {
    const std::vector<double> zero(words.size(), 0.0);
    apply_word_shifts(st, shifts_of(zero), false);
  } else if (kind >= kNudge && kind < kNudge + timing_nudges().size()) {
    if (pe.selection.empty()) {
      st.notices.emplace_back("Nudge: select the words to move first (SELECT tool).");
      return;
    }
    // The rows are in milliseconds and shifts in seconds, so 10 becomes 0.01. The flag is true for
    // nudges alone: a nudge is a step, while the other kinds work out a complete shift.
    const std::vector<double> by(words.size(), timing_nudges()[kind - kNudge].ms / 1000.0);
    apply_word_shifts(st, shifts_of(by), true);
  } else if (kind == kTighten) {
    const float tempo = st.shared ? at_least_one(st.shared->analysis->take_tempo.load(kRelaxed)) : 120.0f;
    // The cap keeps an out-of-range grid choice on the last row.
    const GridRow& grid = timing_grids()[std::min<std::size_t>(pe.timing_grid, timing_grids().size() - 1)];
    const double strength = std::clamp(pe.timing_strength / 100.0, 0.0, 1.0);
    // Tempo over 60 is beats per second: at 120 that is 2, so a 1/16 of 0.25 beat lasts 0.125 s.
    apply_word_shifts(st, shifts_of(take::quantize_to_grid(onsets, tempo / 60.0, grid.beats, strength)), false);
    st.notices.push_back(fmt::format("Tightened {} word(s) to {} at {}%. PREVIEW to hear it.", words.size(), grid.name,
                                     pe.timing_strength));
  } else if (kind == kAlign) {
    const std::vector<double> none;
    const std::vector<double> moves = take::snap_to_points(onsets, lead ? *lead : none, 0.08);
    // Shifts of up to a microsecond count as not moved, so rounding residue doesn't inflate the
    // number reported.
    const auto moved = std::ranges::count_if(moves, [](double m) { return std::fabs(m) > 0.000001; });
    apply_word_shifts(st, shifts_of(moves), false);
    st.notices.push_back(fmt::format("Aligned {} of {} word(s) to the lead. PREVIEW to hear it.", moved, words.size()));
  }
}

// ---- WORD FX ----

std::string word_fx_title(std::size_t selected) {
  if (selected == 0) return "Select words first (SELECT tool)";
  return fmt::format("Effect for {} selected word{}", selected, selected == 1 ? "" : "s");
}

void apply_word_fx(EditorState& st, std::optional<std::size_t> effect) {
  analysis::SharedAnalysis* a = record(st);
  const PitchEditState& pe = page_state<PitchEditState>(st);
  if (a == nullptr || pe.selection.empty() || (effect && *effect >= kWordFxCount)) return;
  push_pitch_undo(st);
  std::vector<take::TakeNote> notes;
  // Looks the notes up from their slots instead of a frame, so selected words scrolled out of view
  // are included. Slots that no longer start a note are dropped.
  for (std::uint64_t slot : pe.selection)
    if (const auto n = note_from(*a, slot)) notes.push_back(*n);
  std::uint16_t bit = 0;
  bool all_have = true;
  if (effect) {
    bit = static_cast<std::uint16_t>(1u << *effect);
    // Toggles as a group: the effect is removed only if every note has it, else it is added to
    // all. For masks 1 and 5 with bit 4, the first press gives 5 and 5, the next 1 and 1.
    for (const take::TakeNote& n : notes) all_have = all_have && (a->take_word_fx[n.first].load(kRelaxed) & bit) != 0;
  }
  for (const take::TakeNote& n : notes) {
    for (std::uint32_t s = n.first; s <= n.last; ++s) {
      const std::uint16_t m = a->take_word_fx[s].load(kRelaxed);
      // No effect chosen means clear them all; otherwise only the one bit changes and the slot's
      // other effects survive.
      const std::uint16_t next = !effect ? 0 : static_cast<std::uint16_t>(all_have ? (m & ~bit) : (m | bit));
      a->take_word_fx[s].store(next, kRelaxed);
    }
  }
  store_pitch_lists(st, {false, false, false, true});
}

// ---- texts ----

std::string pitch_status(const PitchEditState& pe, std::size_t notes, bool edits_on, std::string_view take_word) {
  // Four beats make a bar and bars count from 1, so a view from beat 8 spanning 16 reads "bar 3 to
  // 7".
  std::string s = fmt::format("view: bar {:.0f} to {:.0f} \u00b7 {} notes", pe.view_left / 4.0f + 1.0f,
                              (pe.view_left + pe.view_span) / 4.0f + 1.0f, notes);
  if (!pe.selection.empty()) s += fmt::format(" \u00b7 {} selected", pe.selection.size());
  s += edits_on ? " \u00b7 edits playing back" : " \u00b7 edits bypassed";
  if (!take_word.empty()) s += fmt::format(" \u00b7 {}", take_word);
  return s;
}

}  // namespace kavo::editor
