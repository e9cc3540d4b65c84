/*
 * Holds the rules behind the arp page: turning parameters, the step grid text and the state
 * published by the audio side into labels, status messages and button looks, and turning clicks
 * into writes. Reading functions take a const EditorState and tolerate missing parameters, absent
 * shared state and non-finite numbers. Writing functions find parameters by id, mostly record one
 * history step first so a batch counts as a single edit, and then set normalized values. Grid
 * edits work on a plain vector of steps which arp_write_steps turns back into the text of the
 * "arp-grid" field. Presets and styles combine both kinds of write and finish with a chat line.
 */
#include "kavo/editor/pages/arp/arp_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/picker_layout.h"
#include "kavo/editor/section_presets/arp_fill.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {

namespace {

// Indexed by pitch class with 0 as C, both for the key parameter and for note names, so the order
// must not change.
constexpr std::array<std::string_view, 12> kNoteNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// A parameter that cannot be found reads as off.
bool switch_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr && p->plain() > 0.5;
}

// Rounds to the nearest integer rather than truncating. The finite check comes first because
// lround has no defined result for NaN or infinity.
int plain_int(const EditorState& st, ParamRef id, int fallback) {
  const ctclap::Param* p = param_by_id(st, id);
  if (p == nullptr) return fallback;
  const double v = p->plain();
  return std::isfinite(v) ? static_cast<int>(std::lround(v)) : fallback;
}

// Takes the value in the parameter's own units and converts it. An unknown id is skipped silently,
// and no history step is recorded here, so a caller that wants the write undoable records one
// beforehand.
void write_plain(EditorState& st, ctclap::ParamSetter& setter, ParamRef id, double plain) {
  ctclap::Param* p = param_by_id(st, id);
  if (p == nullptr) return;
  set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

// A published float that is not a number reads as nothing.
float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

// Must stay ascending and 0.2 apart: the 0.11 tolerance in arp_level_step and arp_level_number is
// just over half that spacing, so a value between two levels always matches one.
constexpr std::array<float, 5> kLevels{0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

void say(EditorState& st, std::string text) { st.assistant_chat.push_back(ChatLine{0, std::move(text)}); }

// clang-format off
constexpr std::array<NoteFeelPreset, 15> kNoteFeel{{
    {"Natural", "The arp's own feel: medium notes, no slides", 60, 60, 2, 200, 100, 12, ArpSlideMode::none, false},
    {"Tight Staccato", "Very short, clipped notes", 22, 1, 1, 80, 60, 8, ArpSlideMode::none, true},
    {"Short Hits", "Short notes with a little space", 40, 1, 2, 150, 90, 15, ArpSlideMode::none, true},
    {"Even Legato", "Each note held right up to the next", 95, 1, 3, 200, 100, 40, ArpSlideMode::none, false},
    {"Long Hold", "Notes held and ringing over each other", 100, 1, 5, 300, 100, 250, ArpSlideMode::keep, false},
    {"Soft Slide", "Every other note slides gently into place", 90, 45, 4, 200, 100, 40, ArpSlideMode::every_other, false},
    {"Smooth Slide", "Every note slides into the next, smooth and vocal", 100, 90, 4, 200, 100, 60, ArpSlideMode::every, false},
    {"Long Slide", "Slow slides between every note, like a singer bending", 100, 220, 5, 200, 100, 80, ArpSlideMode::every, false},
    {"Rubber Band", "Big, bouncy slides on every other note", 85, 150, 2, 200, 100, 40, ArpSlideMode::every_other, false},
    {"Scoop Into Notes", "Quick scoop up into each note, then held", 60, 35, 10, 200, 100, 30, ArpSlideMode::every, false},
    {"Plucked", "Every note hits and dies away fast", 100, 1, 1, 90, 0, 30, ArpSlideMode::none, true},
    {"Bell Ring", "Short strike that rings out", 50, 1, 1, 450, 0, 450, ArpSlideMode::none, true},
    {"Swell In", "Each note fades in and rings", 100, 1, 150, 300, 100, 200, ArpSlideMode::keep, false},
    {"Pad Hold", "Slow, soft, overlapping notes that drift together", 100, 120, 250, 400, 90, 600, ArpSlideMode::every_other, false},
    {"Gated Stutter", "Tiny chopped blips", 12, 1, 1, 40, 50, 5, ArpSlideMode::none, true},
}};
// clang-format on

// The arp's sound parameters a style starts from, in the order they are written.
struct BaseValue {
  ParamRef id;
  float plain;
};
// Written before the values of the style's own preset, so anything the preset also sets wins over
// these.
constexpr std::array<BaseValue, 10> kStyleBase{{{"arpsib", 100},
                                                {"arpmap", 1},
                                                {"arpgrd", 2},
                                                {"arpatk", 2},
                                                {"arpdec", 200},
                                                {"arpsus", 100},
                                                {"arprel", 12},
                                                {"arptone", 18000},
                                                {"arpeng", 0},
                                                {"arphold", 1}}};

// Counts UTF-8 characters, not bytes, by skipping continuation bytes (binary 10xxxxxx). A two-byte
// character therefore counts as one step of a pattern.
std::size_t letter_count(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++n;
  return n;
}

}  // namespace

// ---- controls ----

ArpSource arp_source(const EditorState& st) {
  // Clamped before the cast so an odd parameter value cannot produce a source outside 0 to 3. A
  // missing parameter reads as 1.
  return static_cast<ArpSource>(std::clamp(plain_int(st, "arpsrc", 1), 0, 3));
}

std::string arp_follow_voice_text(const EditorState& st) {
  // The clamp keeps the later lookup inside the twelve note names.
  const int key = std::clamp(plain_int(st, "key", 0), 0, 11);
  return fmt::format("Builds the chord on the note you sing, in {} (Tune's key and scale)",
                     kNoteNames[static_cast<std::size_t>(key)]);
}

// Entry k stands for the value p.min() + k. arp_picker_index and arp_pick rely on the same
// mapping, so the three must change together.
std::vector<std::string> arp_picker_entries(const ctclap::IntParam& p) {
  std::vector<std::string> out;
  if (p.max() < p.min()) return out;
  out.reserve(static_cast<std::size_t>(p.max() - p.min()) + 1);
  for (std::int32_t v = p.min(); v <= p.max(); ++v) out.push_back(p.plain_text(v));
  return out;
}

std::size_t arp_picker_index(const ctclap::IntParam& p, std::size_t count) {
  if (count == 0) return 0;
  // Widened to 64 bits so the subtraction cannot overflow. The early return for an empty list is
  // needed too, since the clamp below would otherwise get an upper bound under its lower one.
  const std::int64_t k = static_cast<std::int64_t>(p.value()) - p.min();
  return static_cast<std::size_t>(std::clamp<std::int64_t>(k, 0, static_cast<std::int64_t>(count) - 1));
}

// The inverse of arp_picker_index: entry k becomes p.min() + k, capped at the maximum so an index
// past the list picks the last value.
void arp_pick(EditorState& st, ctclap::ParamSetter& setter, ctclap::IntParam& p, std::size_t k) {
  frame_entries(st).record_history_step(st);
  const auto v = static_cast<std::int32_t>(std::min<std::int64_t>(p.min() + static_cast<std::int64_t>(k), p.max()));
  set_param_normalized(st, setter, p, choice_normalized(v, p.min(), p.max()));
}

// Decides on the plain value but writes a normalized one, where 0 and 1 are the two ends of the
// range.
void arp_toggle(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p) {
  frame_entries(st).record_history_step(st);
  set_param_normalized(st, setter, p, p.plain() > 0.5 ? 0.0f : 1.0f);
}

// ---- transport ----

ArpTransport arp_transport(const EditorState& st) {
  // Without shared state, stopped and running keep their defaults. The loads are relaxed and
  // independent, so the two may come from slightly different moments.
  ArpTransport t;
  t.free = switch_on(st, "arpfree");
  t.on = switch_on(st, "arp_on");
  if (st.shared) {
    t.stopped = st.shared->settings.arp_stop.load(std::memory_order_relaxed) != 0;
    // A negative published step means no step is playing.
    t.running = st.shared->published.arp_step.load(std::memory_order_relaxed) >= 0;
  }
  return t;
}

// When the arp runs free, the button is always lit and its label switches between PLAY and STOP.
// When it follows the DAW, the label stays PLAY and the button blinks while the arp is on but no
// step is running.
ArpPlayLook arp_play_look(const ArpTransport& t, double seconds) {
  ArpPlayLook look;
  if (t.free) {
    look.reads_stop = t.on && !t.stopped;
    look.label = look.reads_stop ? kArpStopLabel : kArpPlayLabel;
    look.selected = true;
    return look;
  }
  look.label = kArpPlayLabel;
  look.blinking = t.on && !t.running;
  if (look.blinking) {
    // Two blinks per second, lit for the first half of each. At 10.3 s twice is 20.6, whose
    // fraction 0.6 is past the half, so the button is unlit.
    const double twice = 2.0 * seconds;
    look.selected = std::isfinite(twice) && twice - std::floor(twice) < 0.5;
  }
  return look;
}

std::string_view arp_play_help(const ArpPlayLook& look) {
  if (look.reads_stop)
    return "STOP: pauses the arp; KAVO ARP stays on with all its settings (click PLAY to start it again from step 1)";
  return "PLAY: the arp runs right here in the plugin, from step 1, at the song tempo, even while your DAW is stopped "
         "(great for trying it out live)";
}

// STOP only raises the shared stop flag and leaves every parameter alone, which is why the arp
// keeps its settings. Any other click lowers the flag, brings "arpfree" in line with the button
// pressed and switches the arp on if it was off.
void arp_transport_click(EditorState& st, ctclap::ParamSetter& setter, ArpTransportButton button) {
  const ArpTransport t = arp_transport(st);
  const bool play = button == ArpTransportButton::play;
  // The time passed is irrelevant, as reads_stop depends only on the transport. Using
  // arp_play_look keeps the click in step with the label the user saw.
  if (play && arp_play_look(t, 0.0).reads_stop) {
    if (st.shared) st.shared->settings.arp_stop.store(1, std::memory_order_relaxed);
    return;
  }
  if (st.shared) st.shared->settings.arp_stop.store(0, std::memory_order_relaxed);
  // The PLAY button needs free running on and the other button needs it off. When the mode already
  // matches, neither a history step nor a write is made.
  if (play != t.free) {
    if (ctclap::Param* p = param_by_id(st, "arpfree")) {
      frame_entries(st).record_history_step(st);
      set_param_normalized(st, setter, *p, play ? 1.0f : 0.0f);
    }
  }
  if (!t.on)
    if (ctclap::Param* p = param_by_id(st, "arp_on")) set_param_normalized(st, setter, *p, 1.0f);
}

// ---- status ----

bool arp_steps_all_hold(const ArpSteps& steps, int count) {
  // Must come before the clamp, whose bounds would be reversed for an empty list.
  if (steps.empty()) return false;
  const auto n = static_cast<std::size_t>(std::clamp<int>(count, 1, static_cast<int>(steps.size())));
  int on = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Steps that are off are ignored: with steps 1 and 5 on and both tied the answer is true,
    // however many silent steps lie between. A single tied step is not enough, hence the minimum
    // of two.
    if (!steps[i].on) continue;
    if (!steps[i].tie) return false;
    ++on;
  }
  return on >= 2;
}

// Collects everything arp_status_message needs into one plain struct, so the message itself can be
// worked out without touching the editor state. Without shared state the published fields keep
// their defaults.
ArpStatusInputs arp_status_inputs(const EditorState& st, const ArpSteps& stored) {
  ArpStatusInputs in;
  const ArpTransport t = arp_transport(st);
  in.on = t.on;
  in.stopped = t.stopped;
  in.free = t.free;
  in.running = t.running;
  in.all_hold = arp_steps_all_hold(stored, plain_int(st, "arpsn", 16));
  in.source = arp_source(st);
  in.latch = switch_on(st, "arplat");
  if (st.shared) {
    const core::Published& pub = st.shared->published;
    in.input_peak = finite_or_zero(pub.arp_input_peak.load(std::memory_order_relaxed));
    in.voiced = finite_or_zero(pub.arp_voiced.load(std::memory_order_relaxed));
    in.level = finite_or_zero(pub.arp_gate.load(std::memory_order_relaxed));
    // A bit set in either of the two words means that some note is held.
    in.notes_held =
        (pub.held_notes[0].load(std::memory_order_relaxed) | pub.held_notes[1].load(std::memory_order_relaxed)) != 0;
    in.note_count = pub.arp_sounding.load(std::memory_order_relaxed);
    for (std::size_t k = 0; k < in.notes.size() && k < pub.arp_notes.size(); ++k)
      in.notes[k] = pub.arp_notes[k].load(std::memory_order_relaxed);
  }
  return in;
}

// Rounds to the nearest semitone and puts note 60 at C4: 60 % 12 is 0 and 60 / 12 - 1 is 4. The
// double modulo keeps the name index from going negative. The note must be finite, which
// arp_status_message checks before calling.
std::string arp_note_name(float note) {
  const auto n = static_cast<long>(std::lround(note));
  const long pc = ((n % 12) + 12) % 12;
  return fmt::format("{}{}", kNoteNames[static_cast<std::size_t>(pc)], n / 12 - 1);
}

// The order of the tests is the priority of the messages: the first condition that holds is the
// one shown, so a stopped arp is reported before a silent input, and a silent input before a
// stopped DAW.
std::string arp_status_message(const ArpStatusInputs& in) {
  if (!in.on) return "OFF: switch it on (top left) or pick a preset";
  if (in.stopped)
    return "STOPPED: KAVO ARP is on and keeps its settings. Click PLAY (or PLAY IN DAW) to start it again.";
  if (in.all_hold)
    return "Every step is on HOLD, so the arp holds ONE note. Click the word HOLD (left of the grid) to clear the row.";
  // Written as a negated comparison so NaN also counts as silence. The threshold is about -50 dB
  // and matches the one in arp_vocal_label.
  if (!(in.input_peak >= 0.003f))
    return "No vocal is reaching the arp: play or sing your vocal (check the track's input / that your DAW is playing "
           "it).";
  if (!in.free && !in.running) return "Your DAW is stopped: press play there, or click PLAY to run the arp here";
  // Notes that are not numbers are left out; with none left the set reads as empty.
  std::string names;
  // The count comes straight from published state, so it is limited before it is used to index the
  // notes.
  const int shown = std::clamp(in.note_count, 0, 4);
  for (int k = 0; k < shown; ++k) {
    const float n = in.notes[static_cast<std::size_t>(k)];
    if (!std::isfinite(n)) continue;
    if (!names.empty()) names += " + ";
    names += arp_note_name(n);
  }
  const bool none = names.empty();
  // With latch on, the arp may go on playing after the keys are released, so the code falls
  // through to the note names. With latch off, having no held notes is reported even if something
  // is still sounding.
  if (in.source == ArpSource::midi && !in.notes_held) {
    if (!in.latch) return "Waiting for MIDI notes (route a MIDI track to CT KAVO)";
    if (none) return "Play your vocal: the arp starts with it";
  }
  if (none)
    return in.source == ArpSource::follow_voice ? "Waiting for you to sing..."
                                                : "Play your vocal: the arp starts with it";
  return "NOW: " + names;
}

// Maps -60 dB to empty and 0 dB to full. A peak of 0.1 is -20 dB and gives about 0.67. The tiny
// floor keeps log10 away from zero and lands far below the clamp.
float arp_vocal_fill(float peak) {
  const float p = std::isfinite(peak) ? std::max(peak, 0.00001f) : 0.00001f;
  return std::clamp(1.0f + 20.0f * std::log10(p) / 60.0f, 0.0f, 1.0f);
}

std::string_view arp_vocal_label(float peak, float voiced) {
  if (!(peak >= 0.003f)) return "VOCAL IN: nothing";
  return voiced > 0.5f ? "VOCAL IN: sung (pitch found)" : "VOCAL IN: rap / breath (no pitch)";
}

// The page must be more than 580 units wide: 460 from the left edge plus 120 from the right.
bool arp_status_fits(float page_left, float page_right) { return page_right - 120.0f > page_left + 460.0f; }

// ---- the step grid ----

ArpSteps arp_default_steps() {
  ArpSteps out(kArpSteps);
  // Every fourth step, starting with the first, is accented at full level.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = {true, i % 4 == 0 ? 1.0f : 0.75f, 0, 0, false, false};
  return out;
}

// The result always has exactly kArpSteps entries, whatever was stored: longer grids are cut and
// shorter ones padded, so the grid can index any step without checks.
ArpSteps arp_working_steps(const std::optional<ArpSteps>& stored) {
  ArpSteps out = stored ? *stored : arp_default_steps();
  if (out.size() > kArpSteps) out.resize(kArpSteps);
  while (out.size() < kArpSteps) out.push_back({true, 0.8f, 0, 0, false, false});
  return out;
}

int arp_step_count(const EditorState& st) { return std::clamp(plain_int(st, "arpsn", 16), 1, 32); }

// Wraps the published step into the visible row: step 35 with a count of 16 lights index 3. The
// count is clamped to at least 1, so the modulo never divides by zero.
std::optional<int> arp_playing_step(std::int64_t published_step, bool on, int count) {
  if (!on || published_step < 0) return std::nullopt;
  const std::int64_t n = std::clamp(count, 1, 32);
  return static_cast<int>(published_step % n);
}

int arp_pitch(const model::ArpStep& s) { return s.oct * 12 + s.semi; }

// Puts the whole pitch into semi and clears oct, so arp_pitch reads the same number back. An
// octave of 1 with 3 semitones, set again as 15, is stored as semi 15.
void arp_set_pitch(model::ArpStep& s, int pitch) {
  s.oct = 0;
  s.semi = static_cast<std::int8_t>(std::clamp(pitch, -24, 24));
}

// The limits differ on purpose of range: the minus button stops at -12 and the plus button at 12,
// yet a stored pitch beyond them walks back one semitone at a time. From 20, minus gives 19
// instead of jumping to 12.
int arp_pitch_minus(int p) { return std::clamp(p - 1, -12, 24); }
int arp_pitch_plus(int p) { return std::clamp(p + 1, -24, 12); }

// Eight units of drag make one semitone, and the remainder is handed back to be added to the next
// movement, so slow drags are not lost. An accumulated 19 raises the pitch by 2 and leaves 3; -19
// lowers it by 2 and leaves -3.
ArpPitchDrag arp_pitch_drag(int pitch, float accumulated) {
  if (!std::isfinite(accumulated)) return {pitch, 0.0f};
  const float whole = std::trunc(accumulated / 8.0f);
  if (whole == 0.0f) return {pitch, accumulated};
  // Limited while still a float, because converting an out-of-range float to int is undefined.
  const int k = static_cast<int>(std::clamp(whole, -64.0f, 64.0f));
  return {std::clamp(pitch + k, -12, 12), accumulated - whole * 8.0f};
}

// Snaps a height share to the nearest entry of kLevels, so the lowest result is 0.2 and never
// silence. The small margin makes a tie keep the lower level: 0.5 gives 0.4.
float arp_level_from_height(float share) {
  const float h = std::isfinite(share) ? std::clamp(share, 0.05f, 1.0f) : 0.05f;
  float best = kLevels[0];
  for (const float l : kLevels)
    if (std::fabs(h - l) < std::fabs(h - best) - 1e-6f) best = l;
  return best;
}

float arp_level_step(float vel) {
  for (std::size_t i = 0; i < kLevels.size(); ++i)
    if (std::fabs(vel - kLevels[i]) <= 0.11f) return kLevels[(i + 1) % kLevels.size()];
  return 1.0f;
}

// Numbers the levels 1 to 5 with the same tolerance as arp_level_step, so 0.75 shows as 4. The
// loop leaves out the last level because the fallback already returns 5.
int arp_level_number(float vel) {
  for (std::size_t i = 0; i + 1 < kLevels.size(); ++i)
    if (std::fabs(vel - kLevels[i]) <= 0.11f) return static_cast<int>(i) + 1;
  return 5;
}

// Resets one row across all steps, including those beyond the current step count, and leaves the
// other rows as they are. The level becomes a flat 0.8, not the accented default.
void arp_reset_row(ArpSteps& steps, ArpRow row) {
  for (model::ArpStep& s : steps) {
    switch (row) {
      case ArpRow::on:
        s.on = true;
        break;
      case ArpRow::level:
        s.vel = 0.8f;
        break;
      case ArpRow::pitch:
        s.oct = 0, s.semi = 0;
        break;
      case ArpRow::hold:
        s.tie = false;
        break;
      case ArpRow::slide:
        s.glide = false;
        break;
    }
  }
}

// The meaning of value depends on the row: above 0.5 is on for the switch rows, the level is
// stored unchanged, and pitch is in semitones with any fraction dropped.
void arp_paint(model::ArpStep& s, ArpRow row, float value) {
  switch (row) {
    case ArpRow::on:
      s.on = value > 0.5f;
      break;
    case ArpRow::level:
      s.vel = value;
      break;
    case ArpRow::pitch:
      arp_set_pitch(s, std::isfinite(value) ? static_cast<int>(std::clamp(std::trunc(value), -24.0f, 24.0f)) : 0);
      break;
    case ArpRow::hold:
      s.tie = value > 0.5f;
      break;
    case ArpRow::slide:
      s.glide = value > 0.5f;
      break;
  }
}

// Replaces the whole field text and records no history step, which is left to the caller. If the
// field is missing or the steps cannot be turned into text, the stored grid stays untouched.
void arp_write_steps(EditorState& st, const ArpSteps& steps) {
  FieldCell* cell = st.field("arp-grid");
  if (cell == nullptr) return;
  auto text = compact_text(steps);
  if (!text) return;
  // A poisoned cell (a failure elsewhere while it was held) is replaced whole and accepted again.
  cell->edit([&](std::string& t) { t = std::move(*text); });
  if (cell->poisoned()) cell->clear_poison();
}

// Comparing first keeps an unchanged grid from adding an empty history step. The return value
// tells whether anything was handed on for writing.
bool arp_write_back(EditorState& st, const ArpSteps& working, const ArpSteps& before) {
  if (working == before) return false;
  frame_entries(st).record_history_step(st);
  arp_write_steps(st, working);
  return true;
}

void arp_apply_pattern(EditorState& st, ctclap::ParamSetter& setter, std::string_view pattern) {
  frame_entries(st).record_history_step(st);
  arp_write_steps(st, fill_arp_steps(pattern));
  // The step count follows the pattern length in letters, so a 16-letter pattern plays 16 steps.
  // It shares the history step recorded above with the grid.
  write_plain(st, setter, "arpsn", static_cast<double>(letter_count(pattern)));
}

void arp_step_count_by(EditorState& st, ctclap::ParamSetter& setter, int delta) {
  const int n = arp_step_count(st);
  const int next = std::clamp(n + delta, 1, 32);
  // At either end of the range the clamped count equals the current one and nothing is written.
  if (next != n) write_plain(st, setter, "arpsn", next);
}

// ---- NOTE FEEL ----

std::span<const NoteFeelPreset> note_feel_presets() { return kNoteFeel; }

// Needs an exact name match. The pointer refers to the static table, so it stays valid, and it is
// null for an unknown name.
const NoteFeelPreset* find_note_feel(std::string_view name) {
  for (const NoteFeelPreset& p : kNoteFeel)
    if (p.name == name) return &p;
  return nullptr;
}

std::string note_feel_hover(const NoteFeelPreset& p) {
  return fmt::format(
      "{}: {} (gate {:.0f}%, glide {:.0f} ms, attack {:.0f} ms, decay {:.0f} ms, sustain {:.0f}%, release {:.0f} ms)",
      p.name, p.description, p.gate, p.glide, p.attack, p.decay, p.sustain, p.release);
}

// Holds are cleared on every step, while slides change only on steps that are on.
void note_feel_steps(ArpSteps& steps, const NoteFeelPreset& p) {
  if (p.clear_holds)
    for (model::ArpStep& s : steps) s.tie = false;
  std::size_t k = 0;
  for (model::ArpStep& s : steps) {
    if (!s.on) continue;
    switch (p.slides) {
      case ArpSlideMode::keep:
        break;
      case ArpSlideMode::every:
        s.glide = true;
        break;
      case ArpSlideMode::every_other:
        // k counts only the steps that are on, so the alternation follows the notes heard. With
        // steps 1, 3 and 5 on, only step 3 slides.
        s.glide = k % 2 == 1;
        break;
      case ArpSlideMode::none:
        s.glide = false;
        break;
    }
    ++k;
  }
}

void apply_note_feel(EditorState& st, ctclap::ParamSetter& setter, const NoteFeelPreset& p) {
  frame_entries(st).record_history_step(st);
  write_plain(st, setter, "arpgat", p.gate);
  write_plain(st, setter, "arpgli", p.glide);
  write_plain(st, setter, "arpatk", p.attack);
  write_plain(st, setter, "arpdec", p.decay);
  write_plain(st, setter, "arpsus", p.sustain);
  write_plain(st, setter, "arprel", p.release);
  // A preset that keeps slides and does not clear holds, such as "Long Hold", has nothing to
  // change in the grid, so the field is left alone.
  if (p.slides != ArpSlideMode::keep || p.clear_holds) {
    FieldCell* cell = st.field("arp-grid");
    // A poisoned field is not edited in place: the feel is applied to the default steps, and
    // arp_write_steps then replaces the text and clears the poison.
    if (cell != nullptr && cell->poisoned()) {
      ArpSteps steps = arp_default_steps();
      note_feel_steps(steps, p);
      arp_write_steps(st, steps);
    } else {
      st.edit_field<ArpSteps>("arp-grid", [&](ArpSteps& steps) { note_feel_steps(steps, p); });
    }
  }
  say(st, fmt::format("KAVO ARP note feel: \"{}\" ({}).", p.name, p.description));
}

// Works out how many preset buttons fit. A width of 700 gives 4 columns and a room of 90 gives 3
// rows, so 12 per page and 2 pages for 15 presets. There is always at least one column and one
// row, so the division is sound even for tiny or non-finite sizes.
NoteFeelGrid note_feel_grid(float width, float room, int stored_page) {
  NoteFeelGrid g;
  const float cols = std::isfinite(width) ? std::floor((width - 70.0f) / 137.0f) : 1.0f;
  g.columns = static_cast<int>(std::clamp(cols, 1.0f, 64.0f));
  const float rows = std::isfinite(room) ? std::floor(std::max((room - 34.0f) / 26.0f, 0.0f)) : 0.0f;
  g.rows = static_cast<int>(std::min(rows, 64.0f)) + 1;
  g.per_page = g.columns * g.rows;
  const int count = static_cast<int>(kNoteFeel.size());
  g.pages = (count + g.per_page - 1) / g.per_page;
  // The stored page may date from a larger page count, so it is pulled back to the last page after
  // a resize.
  g.page = std::clamp(stored_page, 0, g.pages - 1);
  return g;
}

// ---- arp styles ----

void set_arp_defaults(ctclap::ParamSetter& setter, EditorState& st, const section_presets::ArpStyle& style) {
  // One history step covers the parameters and the grid. The write order matters: base values,
  // then the matching preset, then step count and on switch, so the later ones win.
  frame_entries(st).record_history_step(st);
  for (const BaseValue& b : kStyleBase) write_plain(st, setter, b.id, b.plain);
  // The style's own values are those of the section preset that carries its name.
  for (const section_presets::SectionPresetGroup& g : section_presets::factory_section_presets("KAVO ARP")) {
    // The first group containing the style's name supplies the values and ends the search. If no
    // group has it, the base values stand.
    const auto it = std::ranges::find(g.presets, style.name, &section_presets::SectionPresetDef::name);
    if (it == g.presets.end()) continue;
    for (const auto& [id, value] : it->values) write_plain(st, setter, ParamRef::parse(id), value);
    break;
  }
  // Comes after the preset so that the pattern's own length decides the step count.
  write_plain(st, setter, "arpsn", static_cast<double>(letter_count(style.pattern)));
  write_plain(st, setter, "arp_on", 1.0);
  arp_write_steps(st, fill_arp_steps(style.pattern));
  // The template closes the sentence itself.
  std::string_view description = style.description;
  if (description.ends_with('.')) description.remove_suffix(1);
  say(st, fmt::format("KAVO ARP: {} \u2014 {}.", style.name, description));
}

}  // namespace kavo::editor
