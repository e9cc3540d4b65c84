/*
 * Turns clicks on the harmony page into parameter writes, and parameter values into the labels,
 * colours and plot positions the page draws. Reads go through plain_of and most writes through
 * set_plain, so a missing parameter reads as 0 and a write to it is dropped. Voices count from 0
 * in the code and from 1 in parameter ids, while snapshot slots count from 1 everywhere. Edits
 * that change many parameters record a history step before their first write; styles, chord shapes
 * and voicings also pass over locked voices. The mirror works from a baseline kept in the page
 * state, which has to be refreshed after its own writes.
 */
#include "kavo/editor/pages/harmony/harmony_rules.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <initializer_list>

#include <fmt/format.h>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/core_shared.h"
#include "kavo/dsp/history_channels.h"
#include "kavo/dsp/scales.h"
#include "kavo/editor/builders/builders.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/harmony/harmony_state.h"
#include "kavo/editor/pages/space/space_rules.h"
#include "kavo/editor/pages/tune/tune_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/room_placement.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/presets/list_order.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor {

namespace {

// NaN and infinity become 0 here, because std::clamp passes NaN through and std::lround has no
// defined result for it. The rounding and clamping further down rely on this.
double finite(double v) { return std::isfinite(v) ? v : 0.0; }

// A missing parameter reads as 0, which the callers take as a switch that is off, a centred pan or
// an interval of 0.
double plain_of(const ctclap::Param* p) { return p != nullptr ? finite(p->plain()) : 0.0; }

// Takes the value in the parameter's own units and converts it to the normalized range for the
// setter. The null check here lets callers pass a lookup result straight in.
void set_plain(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param* p, double plain) {
  if (p != nullptr) set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

void set_plain_id(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, double plain) {
  set_plain(setter, st, param_by_id(st, id), plain);
}

void set_voice(ctclap::ParamSetter& setter, EditorState& st, ElementRef base, std::size_t voice, double plain) {
  set_plain(setter, st, harmony_voice_param(st, base, voice), plain);
}

// The channels are added as int, so 255 + 255 halves to 255 instead of wrapping. The result is
// opaque whatever alpha the inputs had.
Colour mean(Colour a, Colour b) {
  return {static_cast<std::uint8_t>((a.r + b.r) / 2), static_cast<std::uint8_t>((a.g + b.g) / 2),
          static_cast<std::uint8_t>((a.b + b.b) / 2), 255};
}

Colour slot(const Theme& t, Slot s) { return t.slots[static_cast<std::size_t>(s)]; }

std::string value_text(const ctclap::Param* p) {
  return p != nullptr ? p->plain_text(p->plain(), false) : std::string();
}

// The order is the column layout of HarmonyMirrorSnapshot: harmony_mirror_copy picks values by
// these positions, and position 4, the hback switch, is handled apart from the rest. Reordering
// the list means changing both functions.
constexpr std::array<ElementRef, 7> kMirrorIds{"hpan", "hlev", "hdel", "hfor", "hback", "hfb", "hz"};

}  // namespace

// Voice 0 is element 1 of the base id, so "hpan" with voice 0 is the parameter written hpan_1
// elsewhere. The result can be null; plain_of and set_plain accept that, other users must check.
ctclap::Param* harmony_voice_param(const EditorState& st, ElementRef base, std::size_t voice) {
  return param_by_id(st, ParamRef::element(base, static_cast<std::int32_t>(voice + 1)));
}

// The stored selection is capped at the last voice, so the result can index the seven-entry arrays
// whatever the page state holds.
std::size_t shown_harmony_voice(const EditorState& st) {
  return std::min<std::size_t>(page_state<HarmonyPageState>(st).selected_harmony_voice, kHarmonyVoiceCount - 1);
}

// ---- texts ----

bool harmony_voice_in_scale(const EditorState& st, std::size_t voice) {
  // The voice's own hsm decides first: 1 means scale steps, 2 means semitones, and other values
  // follow the page-wide hmode. With hsm 0 and hmode 1 the voice is in scale; with hsm 2 it counts
  // semitones even though hmode is 1.
  const auto mode = std::lround(plain_of(harmony_voice_param(st, "hsm", voice)));
  return mode == 1 || (mode != 2 && plain_of(param_by_id(st, "hmode")) >= 0.5);
}

// The same number means different distances in the two modes, so the text depends on the voice's
// mode: 2 is a named scale interval in one and "+2 st" in the other.
std::string harmony_interval_text(const EditorState& st, std::size_t voice, std::int32_t interval) {
  if (harmony_voice_in_scale(st, voice)) return dsp::interval_name(interval);
  return fmt::format("{:+d} st", interval);
}

std::string_view harmony_interval_caption(const EditorState& st, std::size_t voice) {
  return harmony_voice_in_scale(st, voice) ? "Interval (scale)" : "Interval (semitones)";
}

// Keeps the result to eight characters at most: names up to eight pass unchanged, longer ones keep
// seven and gain a dot, so "Mixolydian" becomes "Mixolyd.".
std::string short_scale_text(std::string_view scale) {
  if (scale == "Major") return "Maj";
  if (scale == "Minor") return "Min";
  if (scale.size() <= 8) return std::string(scale);
  return std::string(scale.substr(0, 7)) + ".";
}

std::string harmony_key_text(const EditorState& st) {
  return value_text(param_by_id(st, "key")) + " " + short_scale_text(value_text(param_by_id(st, "scale")));
}

std::string harmony_key_help(const EditorState& st) {
  return fmt::format("Harmonies follow the key: {} {} (set it on the TUNE tab)", value_text(param_by_id(st, "key")),
                     value_text(param_by_id(st, "scale")));
}

std::string harmony_lead_label(std::optional<float> lead_note) {
  if (!lead_note || !std::isfinite(*lead_note)) return "LEAD";
  // Clamping before rounding keeps the value well inside the range of long.
  const long n = std::lround(std::clamp(*lead_note, -1000.0f, 1000.0f));
  // C++ remainders take the sign of the dividend, so 12 is added before the second remainder to
  // keep the name index within 0 to 11. Note -1 gives -1, then 11.
  const long pc = ((n % 12) + 12) % 12;
  // Division truncates toward zero, so negative notes are shifted by 11 first to round down. Note
  // 60 gives 60 / 12 - 1 = 4, and note -1 gives -12 / 12 - 1 = -2.
  const long octave = (n >= 0 ? n / 12 : (n - 11) / 12) - 1;
  return fmt::format("{}{}", kNoteNames[static_cast<std::size_t>(pc)], octave);
}

// Zero, negative and non-finite readings all count as no note, as does missing analysis data;
// harmony_lead_label then falls back to the word LEAD.
std::optional<float> harmony_lead_note(const EditorState& st) {
  if (st.shared == nullptr || st.shared->analysis == nullptr) return std::nullopt;
  const float n = analysis::history_value(*st.shared->analysis, dsp::hist::kLeadNote, 0);
  if (!std::isfinite(n) || n <= 0.0f) return std::nullopt;
  return n;
}

// ---- voices ----

std::array<Colour, kHarmonyVoiceCount> harmony_voice_colours(const Theme& t) {
  // The first four voices use theme colours directly and the last three use halfway blends, so a
  // change of theme recolours all seven without a separate voice palette.
  const Colour a1 = slot(t, Slot::accent1), a2 = slot(t, Slot::accent2), a3 = slot(t, Slot::accent3);
  const Colour hi = slot(t, Slot::highlight), tx = slot(t, Slot::text);
  return {a1, a2, hi, a3, mean(a1, a2), mean(a3, hi), mean(a2, tx)};
}

// Solves 7 widths plus 6 gaps of 4 for the available space. For 500 units: 504 / 7 - 4 = 68, and 7
// * 68 + 6 * 4 is 500 again. The cap of 106 stops the buttons from stretching on a wide page.
float harmony_voice_button_width(float x0, float right) { return std::min((right - x0 + 4.0f) / 7.0f - 4.0f, 106.0f); }

std::string harmony_voice_button_label(const EditorState& st, std::size_t voice) {
  const auto interval = static_cast<std::int32_t>(std::lround(plain_of(harmony_voice_param(st, "hint", voice))));
  return fmt::format("{} {}", voice + 1, harmony_interval_text(st, voice, interval));
}

std::string harmony_voice_button_help(std::size_t voice, bool locked) {
  return fmt::format("Harmony voice {}{} \u00b7 click = select \u00b7 double-click = on/off", voice + 1,
                     locked ? " (locked: MIRROR leaves it alone)" : "");
}

// The mirror, the backing styles, the chord shapes and the voicings ask this before they write to
// a voice. A missing hlock parameter reads as unlocked.
bool harmony_voice_locked(const EditorState& st, std::size_t voice) {
  return plain_of(harmony_voice_param(st, "hlock", voice)) >= 0.5;
}

bool harmony_voice_on(const EditorState& st, std::size_t voice) {
  return plain_of(harmony_voice_param(st, "hon", voice)) >= 0.5;
}

void toggle_harmony_voice(ctclap::ParamSetter& setter, EditorState& st, std::size_t voice) {
  set_voice(setter, st, "hon", voice, harmony_voice_on(st, voice) ? 0.0 : 1.0);
}

void toggle_harmony_lock(ctclap::ParamSetter& setter, EditorState& st, std::size_t voice) {
  set_voice(setter, st, "hlock", voice, harmony_voice_locked(st, voice) ? 0.0 : 1.0);
}

bool harmony_motion_running(const EditorState& st) { return plain_of(param_by_id(st, "hmotion")) > 0.0; }

// Builds one dot per voice in room units, where pan, front / back and height run from -1 to 1
// instead of in percent. The position comes from the published live values while motion runs, and
// from the parameters otherwise; label, level, colour and on state come from the same sources in
// both cases.
std::array<HarmonyDot, kHarmonyVoiceCount> harmony_dots(const EditorState& st,
                                                        const std::array<Colour, kHarmonyVoiceCount>& colours) {
  std::array<HarmonyDot, kHarmonyVoiceCount> dots;
  // Without shared data there are no live positions to read, so the dots fall back to the
  // parameter positions even when hmotion is above 0.
  const bool moving = harmony_motion_running(st) && st.shared != nullptr;
  for (std::size_t v = 0; v < kHarmonyVoiceCount; ++v) {
    HarmonyDot& d = dots[v];
    const auto interval = static_cast<std::int32_t>(std::lround(plain_of(harmony_voice_param(st, "hint", v))));
    d.label = harmony_interval_text(st, v, interval);
    // Maps -30 dB to 0 and +6 dB to 1, so -10 dB gives 20 / 36, about 0.56. Levels outside that
    // range stick at the ends.
    d.level = static_cast<float>(std::clamp((plain_of(harmony_voice_param(st, "hlev", v)) + 30.0) / 36.0, 0.0, 1.0));
    d.colour = colours[v];
    d.on = harmony_voice_on(st, v);
    if (moving) {
      // Relaxed loads do not order the three coordinates against one another, so one frame may
      // pair x from one update with y from the next.
      const auto& live = st.shared->published.voice_positions[v];
      d.x = static_cast<float>(finite(live[0].load(std::memory_order_relaxed)));
      d.y = static_cast<float>(finite(live[1].load(std::memory_order_relaxed)));
      d.z = static_cast<float>(finite(live[2].load(std::memory_order_relaxed)));
      continue;
    }
    d.x = static_cast<float>(plain_of(harmony_voice_param(st, "hpan", v)) / 100.0);
    // hback overrides the hfb amount: a voice switched behind sits at y = -1 whatever hfb says.
    // hfb keeps its value and applies again once hback is off.
    const bool behind = plain_of(harmony_voice_param(st, "hback", v)) >= 0.5;
    d.y = behind ? -1.0f : static_cast<float>(plain_of(harmony_voice_param(st, "hfb", v)) / 100.0);
    d.z = static_cast<float>(plain_of(harmony_voice_param(st, "hz", v)) / 100.0);
  }
  return dots;
}

// ---- the HEIGHT side view ----

StoredRect height_plot_rect(float right, float v, float bottom) {
  // The plot is 114 wide and ends 14 short of the right edge. With right = 1000 it spans 872 to
  // 986.
  return {right - 128.0f, v + 74.0f, right - 14.0f, bottom - 40.0f};
}

// Front (y = 1) is drawn to the left and up (z = 1) towards the top; z is subtracted because
// screen y grows downwards. The factor 0.45 instead of 0.5 leaves a margin of 5 % at each edge. A
// plot 100 wide centred at 200 puts y = 1 at 155.
std::array<float, 2> height_dot_centre(const StoredRect& plot, float y, float z) {
  const float cx = (plot.min_x + plot.max_x) * 0.5f, cy = (plot.min_y + plot.max_y) * 0.5f;
  return {cx - 0.45f * plot.width() * std::clamp(y, -1.0f, 1.0f),
          cy - 0.45f * plot.height() * std::clamp(z, -1.0f, 1.0f)};
}

// The inverse of the z part of height_dot_centre. Both must use the same 0.45, or a dragged dot
// would drift away from the pointer. In a plot 100 tall centred at 200, a pointer at 177.5 gives
// 22.5 / 45 = 0.5.
float height_from_pointer(const StoredRect& plot, float pointer_y) {
  const float cy = (plot.min_y + plot.max_y) * 0.5f;
  const float h = 0.45f * plot.height();
  // Written as a negated test so that a NaN height fails it too, along with zero and negative
  // ones. It guards the division below.
  if (!(h > 0.0f) || !std::isfinite(pointer_y)) return 0.0f;
  return std::clamp((cy - pointer_y) / h, -1.0f, 1.0f);
}

// The height is shown in percent, so z = 0.5 reads "+50". The wide clamp only keeps the rounding
// in range; it does not limit the text to 100.
std::string height_dot_help(std::string_view label, float z) {
  return fmt::format(
      "Voice {}: height {:+d} \u00b7 drag up / down to raise or lower it \u00b7 double-click = back to the preset's "
      "height",
      label, std::lround(std::clamp(finite(z), -10.0, 10.0) * 100.0));
}

// A height from -1 to 1 is written as percent, matching the division by 100 in harmony_dots. No
// height means a return to the preset's value.
void write_harmony_height(ctclap::ParamSetter& setter, EditorState& st, std::size_t voice,
                          std::optional<float> height) {
  ctclap::Param* hz = harmony_voice_param(st, "hz", voice);
  // The voice becomes the selected one before the null check, so the panel follows the dot even if
  // the voice has no hz parameter.
  page_state<HarmonyPageState>(st).selected_harmony_voice = static_cast<std::uint8_t>(voice);
  if (hz == nullptr) return;
  if (!height) {
    // The reset records its own history step. The branch below records none, so a caller that
    // passes a height has to take care of the undo step itself.
    record_history_step(st);
    set_plain(setter, st, hz, preset_value(st, *hz));
    return;
  }
  set_plain(setter, st, hz, static_cast<double>(*height) * 100.0);
}

// ---- MIRROR L/R ----

HarmonyMirrorSnapshot read_harmony_snapshot(const EditorState& st) {
  // Seven values per voice lie in one flat array at voice * 7 + column. The third voice (index 2)
  // has its pan at 14 and its hback at 18.
  HarmonyMirrorSnapshot s{};
  for (std::size_t v = 0; v < kHarmonyVoiceCount; ++v) {
    for (std::size_t i = 0; i < kMirrorIds.size(); ++i) {
      auto x = static_cast<float>(plain_of(harmony_voice_param(st, kMirrorIds[i], v)));
      // Column 4 is the hback switch. Reducing it to 0 or 1 makes the later comparison react to a
      // change of state, not to a small shift of the raw value.
      if (i == 4) x = x > 0.5f ? 1.0f : 0.0f;
      s[v * 7 + i] = x;
    }
  }
  return s;
}

// Reads from the snapshot and not from the live parameters, so writes already made for another
// pair cannot leak in. Pan is the one value that changes sign: a source at -70 puts the target at
// 70.
void harmony_mirror_copy(ctclap::ParamSetter& setter, EditorState& st, const HarmonyMirrorSnapshot& s,
                         std::size_t source, std::size_t target) {
  const auto at = [&](std::size_t i) { return static_cast<double>(s[source * 7 + i]); };
  set_voice(setter, st, "hpan", target, -at(0));
  set_voice(setter, st, "hlev", target, at(1));
  set_voice(setter, st, "hdel", target, at(2));
  set_voice(setter, st, "hfor", target, at(3));
  set_voice(setter, st, "hfb", target, at(5));
  set_voice(setter, st, "hz", target, at(6));
  // Off as well as on: a pair never ends with one voice behind and its mirror in front.
  set_voice(setter, st, "hback", target, at(4) > 0.5 ? 1.0 : 0.0);
}

bool harmony_mirror_on(const EditorState& st) {
  // Read as its stored text, not through the record parser: this runs every frame.
  const FieldCell* cell = st.field("harm-mirror");
  // A missing or poisoned cell reads as off, and so does any text other than exactly "true".
  if (cell == nullptr || cell->poisoned()) return false;
  return cell->with_read([](const std::string& text) { return text == "true"; });
}

// Changes the stored switch and no voice parameter. Voices move later, when follow_harmony_mirror
// finds a difference from its baseline.
void flip_harmony_mirror(EditorState& st) {
  st.edit_field<bool>("harm-mirror", [](bool& on) { on = !on; });
}

// Compares the voices with the baseline of the previous call and copies a changed voice to its
// partner. Changes made while the user is not acting are not mirrored but still enter the
// baseline, so they do not set off a copy later. The first call has no valid baseline and just
// records one.
void follow_harmony_mirror(ctclap::ParamSetter& setter, EditorState& st, bool user_acting) {
  if (harmony_mirror_on(st) && user_acting && page_state<HarmonyPageState>(st).harmony_mirror_valid) {
    // Read once before any copy, so all pairs are judged by the state at the start of the call.
    const HarmonyMirrorSnapshot now = read_harmony_snapshot(st);
    const auto changed = [&](std::size_t v) {
      for (std::size_t i = 0; i < 7; ++i) {
        if (now[v * 7 + i] != page_state<HarmonyPageState>(st).harmony_mirror_snapshot[v * 7 + i]) return true;
      }
      return false;
    };
    // Voices are paired by index as 0 and 1, 2 and 3, 4 and 5. Index 6 has no partner and is left
    // out.
    for (const std::size_t a : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) {
      const std::size_t b = a + 1;
      // One locked voice stops the pair in both directions: it is neither overwritten nor used as
      // a source.
      if (harmony_voice_locked(st, a) || harmony_voice_locked(st, b)) continue;
      // If both voices of a pair changed since the last call, the lower-numbered one wins and its
      // values replace the other's.
      if (changed(a)) {
        harmony_mirror_copy(setter, st, now, a, b);
      } else if (changed(b)) {
        harmony_mirror_copy(setter, st, now, b, a);
      }
    }
  }
  // Read again after the copies, so that a partner's new values do not look like a user's move on
  // the next call and get copied back. It also runs with the mirror off, which is why switching it
  // on does not replay older changes.
  page_state<HarmonyPageState>(st).harmony_mirror_snapshot = read_harmony_snapshot(st);
  page_state<HarmonyPageState>(st).harmony_mirror_valid = true;
}

std::string harmony_mirror_help(bool on) {
  return fmt::format(
      "Mirror {}: harmony voices 1 & 2, 3 & 4 and 5 & 6 move as mirror images. Turning it on moves nothing; when you "
      "move one voice, its partner follows: pan opposite; same level, delay, formant, front / back and height. Voice "
      "7 stays in the middle. LOCK a voice to keep it out of the mirror.",
      on ? "ON" : "OFF");
}

// ---- backing styles ----

namespace {

// A voice that sings: interval in scale steps, pan, level dB, formant, delay.
constexpr BackingVoice sing(std::int32_t interval, float pan, float level, float formant, float delay) {
  // The leading 1 marks the entry as singing. Entries a style leaves out stay zeroed, and
  // apply_backing_style switches those voices off.
  return {1, interval, pan, level, formant, delay};
}

BackingStyle style(std::string_view name, std::string_view description, float humanize, float level, float tone,
                   float distance, float glue, std::initializer_list<BackingVoice> voices) {
  BackingStyle s{{}, name, description, humanize, level, tone, distance, glue};
  // Lists shorter than seven leave the remaining voices silent; longer ones are cut at seven
  // instead of writing past the array.
  std::copy_n(voices.begin(), std::min(voices.size(), kHarmonyVoiceCount), s.voices.begin());
  return s;
}

// An entry's position is the number stored in hbstyle, so moving or inserting entries would make
// stored values select a different style. Entry 0 must stay NONE, because apply_backing_style
// treats index 0 specially. Intervals count scale steps: 2 is a 3rd, 4 a 5th, 7 an octave, and
// negative steps go below the lead.
std::array<BackingStyle, kBackingStyleCount> build_backing_styles() {
  return {
      style("NONE (as set)",
            "No backing treatment: the harmony voices stay exactly as you set them, at the front with the lead.", 0, 0,
            0, 0, 0, {}),
      style("Gospel Choir Behind",
            "A six-voice choir a few steps behind you: 3rd, 5th, 4th below, octave, octave below and 10th, spread "
            "wide, loosely timed and glued together in a warm room.",
            65, 55, -15, 60, 50,
            {sing(2, -70, -11, 0, 12), sing(4, 70, -11, 0, 18), sing(-3, -35, -13, 0, 8), sing(7, 35, -14, 0, 22),
             sing(-7, -90, -15, -1, 15), sing(9, 90, -16, 0, 26)}),
      style("R&B Stack",
            "A tight, close R&B stack: 3rd and 5th either side, a soft octave and a doubled 3rd, airy and compressed, "
            "close behind the lead.",
            30, 50, 35, 25, 60,
            {sing(2, -30, -10, 0.5f, 6), sing(4, 30, -10, 0.5f, 9), sing(7, -60, -13, 1, 12),
             sing(2, 60, -12, 0.5f, 15)}),
      style(
          "Airy Female Backs",
          "Light, breathy higher backs: lifted formants, a 3rd, 5th, octave and 10th panned wide, with a bright airy "
          "top.",
          40, 45, 80, 40, 40,
          {sing(2, -75, -12, 2.5f, 10), sing(4, 75, -12, 2.5f, 14), sing(7, -40, -15, 3, 18), sing(9, 40, -16, 3, 22)}),
      style("Pop Wall",
            "A big, even pop wall: six voices mirrored hard left and right, bright and strongly glued so the hook "
            "feels huge but stays under the lead.",
            35, 55, 40, 30, 70,
            {sing(2, -100, -11, 0, 8), sing(4, 100, -11, 0, 12), sing(-3, -60, -13, 0, 6), sing(7, 60, -14, 0, 16),
             sing(-7, -30, -15, 0, 10), sing(2, 30, -13, 0, 20)}),
      style("Dark Trap Backs",
            "Low, dark backs for trap and drill: octave below, 4th below and a quiet 5th, lowered formants, a dark top "
            "and some distance.",
            20, 50, -60, 50, 50, {sing(-7, -50, -10, -2, 8), sing(-3, 50, -12, -1.5f, 12), sing(4, -80, -16, -1, 18)}),
      style("Ghost Harmonies",
            "Far-away ghost voices: a 3rd, 5th and octave, very quiet, late and far back in the room, for intros and "
            "outros.",
            70, 45, -25, 90, 30, {sing(2, -85, -16, 0, 30), sing(4, 85, -16, 0, 40), sing(7, 0, -18, 1, 50)}),
      style("Soul Trio",
            "Three soulful backs: 3rd, 5th and octave, warm and close, like a classic soul trio on one mic.", 40, 50,
            -10, 40, 60, {sing(2, -40, -10, 0, 10), sing(4, 40, -10, 0, 10), sing(7, 0, -10, 0, 20)}),
      style("Sixties Girl Group",
            "Bright girl-group backs: 3rd, 5th and 10th, lifted formants, panned left-center-right with a vintage "
            "glue.",
            40, 50, 30, 40, 60, {sing(2, -70, -10, 2, 8), sing(4, 0, -10, 2, 10), sing(9, 70, -10, 2, 20)}),
      style("Doo-Wop Low", "Doo-wop style: a bass voice an octave below, a 3rd below and a 5th, round and warm.", 40,
            50, -30, 40, 60, {sing(-7, 0, -10, -2, 6), sing(-2, -60, -10, -0.5f, 10), sing(4, 60, -10, 0, 10)}),
      style("Church Call Back",
            "Call-and-response church backs: octave, 3rd, 5th and octave below, loose timing and a big room behind "
            "you.",
            80, 60, -10, 70, 40,
            {sing(7, -60, -10, 0, 20), sing(2, 60, -10, 0, 30), sing(4, -20, -10, 0, 40), sing(-7, 20, -20, -1, 30)}),
      style("Mass Choir",
            "A full seven-voice mass choir: every part from octave below to 12th above, very wide, loose and glued in "
            "a big hall.",
            80, 60, -20, 80, 60,
            {sing(-7, -100, -20, -1, 20), sing(-3, -60, -10, 0, 10), sing(2, -40, -10, 0, 10), sing(4, 40, -10, 0, 20),
             sing(7, 60, -10, 0, 20), sing(9, 100, -20, 0.5f, 30), sing(11, 0, -20, 1, 30)}),
      style("Neo-Soul Clusters",
            "Lush neo-soul clusters: 2nd, 3rd, 6th and 7th, close-panned and soft for jazzy chords.", 40, 40, 10, 30,
            50,
            {sing(1, -30, -10, 0.5f, 8), sing(2, 30, -10, 0.5f, 10), sing(5, -60, -10, 0.5f, 10),
             sing(6, 60, -10, 0.5f, 20)}),
      style(
          "90s R&B Group", "A 90s R&B vocal group: 3rd, 5th, octave and a 3rd below, smooth, bright and tightly glued.",
          20, 60, 40, 20, 70,
          {sing(2, -50, -10, 0.5f, 6), sing(4, 50, -10, 0.5f, 9), sing(7, -80, -10, 1, 10), sing(-2, 80, -10, 0, 10)}),
      style("Silky Hook Stack", "A silky stack for hooks: two 3rds and two 5ths split hard left and right, very even.",
            30, 60, 30, 20, 70,
            {sing(2, -100, -10, 0.5f, 7), sing(2, 100, -10, 0.5f, 10), sing(4, -70, -10, 0.5f, 9),
             sing(4, 70, -10, 0.5f, 20)}),
      style("Falsetto Backs",
            "High falsetto backs: octave, 10th and 12th up with lifted formants, airy and quiet behind the lead.", 40,
            40, 80, 40, 40, {sing(7, -60, -10, 3, 10), sing(9, 60, -10, 3, 20), sing(11, 0, -20, 4, 20)}),
      style("Pop Octaves",
            "Simple pop octaves: one voice an octave up and one an octave below, panned out for a bigger lead.", 20, 40,
            20, 20, 60, {sing(7, -60, -10, 0, 8), sing(-7, 60, -10, 0, 10)}),
      style("Pop 5ths Wide", "Power 5ths: a 5th above and a 4th below, panned hard, for anthemic choruses.", 20, 50, 30,
            20, 60, {sing(4, -100, -10, 0, 9), sing(-3, 100, -10, 0, 10)}),
      style("Anthem Gang", "A gang-vocal chorus: unisons, octaves and 5ths, loose and wide like a crowd singing along.",
            80, 60, 10, 60, 50,
            {sing(0, -90, -10, -0.5f, 20), sing(0, 90, -10, 0.5f, 30), sing(7, -50, -10, 0, 20),
             sing(4, 50, -10, 0, 30), sing(-7, 0, -20, -1, 30)}),
      style("Indie Thirds", "An indie duet feel: one 3rd above, slightly late and panned, natural and dry.", 50, 40, 0,
            20, 30, {sing(2, -40, -10, 0, 20)}),
      style("Folk Harmony",
            "Folk-style close harmony: a 3rd above and a 3rd below, soft and natural, close to the lead.", 60, 40, -5,
            20, 40, {sing(2, -40, -10, 0, 10), sing(-2, 40, -10, 0, 10)}),
      style("Country Duet", "Country duet harmony: a high 3rd and a 5th, bright and close, panned left and right.", 40,
            40, 20, 20, 40, {sing(2, -40, -10, 0.5f, 8), sing(4, 40, -10, 0, 10)}),
      style("Barbershop Four", "A barbershop quartet: octave below, 3rd below, 5th and octave, close-panned and tight.",
            20, 60, -10, 30, 80,
            {sing(-7, -40, -10, -2, 4), sing(-2, -20, -10, -0.5f, 6), sing(4, 20, -10, 0, 8),
             sing(7, 40, -10, 0.5f, 10)}),
      style("Trap Ad-Lib Stack",
            "Trap ad-lib stack: octave below and above, hard-panned and dark, for answers between lines.", 20, 50, -40,
            40, 60, {sing(-7, -100, -10, -2, 10), sing(7, 100, -10, -0.5f, 10)}),
      style("Drill Shadows", "Dark drill shadows: a low octave and a 4th below, quiet and far back.", 30, 40, -70, 60,
            40, {sing(-7, -40, -10, -2, 20), sing(-3, 40, -20, -2, 20)}),
      style(
          "Afrobeats Group",
          "An Afrobeats group chorus: 3rd, 5th, octave and octave below, warm and bouncy, panned wide with loose "
          "timing.",
          60, 60, 10, 40, 60,
          {sing(2, -70, -10, 0, 10), sing(4, 70, -10, 0, 20), sing(7, -30, -10, 0.5f, 20), sing(-7, 30, -10, -1, 10)}),
      style("Latin Coro",
            "A Latin coro: 3rd, 6th and octave above, bright and close, like the chorus answering the lead.", 40, 60,
            40, 30, 60, {sing(2, -50, -10, 0.5f, 8), sing(5, 50, -10, 0.5f, 10), sing(7, 0, -10, 1, 20)}),
      style("K-Pop Layers", "Glossy K-pop layers: octave, 3rd, 5th and 10th, very bright, tight and wide.", 20, 60, 70,
            20, 80,
            {sing(7, -90, -10, 2, 6), sing(2, -50, -10, 1, 8), sing(4, 50, -10, 1, 10), sing(9, 90, -10, 2, 10)}),
      style("Dream Pop Haze", "Dream-pop haze: a 5th, octave and 10th, quiet, late and far back in a big space.", 70,
            50, 40, 80, 40, {sing(4, -80, -20, 1, 30), sing(7, 80, -20, 2, 40), sing(9, 0, -20, 2, 50)}),
      style("Cinematic Choir", "A cinematic choir pad: octave below, 5th, octave and 12th, very wide and distant.", 80,
            60, -20, 90, 50,
            {sing(-7, -100, -10, -1, 20), sing(4, -50, -10, 0, 30), sing(7, 50, -10, 0.5f, 40),
             sing(11, 100, -20, 1, 40)}),
      style("Whisper Doubles", "Whispery unison and octave doubles, panned wide and very quiet, for intimate verses.",
            60, 40, 60, 30, 40, {sing(0, -80, -20, 1, 10), sing(0, 80, -20, 1, 20), sing(7, 0, -20, 2, 20)}),
  };
}

// Turns a table index into its place in the name order. An index outside the table would return
// the table size, so callers cap it first.
std::size_t order_position(std::size_t style) {
  const auto order = backing_style_order();
  const auto it = std::ranges::find(order, static_cast<std::uint8_t>(style));
  return static_cast<std::size_t>(it - order.begin());
}

}  // namespace

const std::array<BackingStyle, kBackingStyleCount>& backing_styles() {
  // Built on first use and kept until the program ends, so references to entries and their names
  // stay valid.
  static const std::array<BackingStyle, kBackingStyleCount> kStyles = build_backing_styles();
  return kStyles;
}

std::array<std::uint8_t, kBackingStyleCount> backing_style_order() {
  // The table never changes, so neither does its order: sorted once, copied after.
  static const std::array<std::uint8_t, kBackingStyleCount> kOrder = [] {
    // Holds table indices, not styles: sorting moves the indices while the table keeps its order.
    // One byte per index limits the table to 256 entries.
    std::array<std::uint8_t, kBackingStyleCount> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint8_t>(i);
    presets::sort_catalogue_name_order(std::span<std::uint8_t>(order),
                                       [](std::uint8_t i) { return backing_styles()[i].name; });
    return order;
  }();
  return kOrder;
}

std::size_t current_backing_style(const EditorState& st) {
  const double v = plain_of(param_by_id(st, "hbstyle"));
  // Rounded and then limited to the table, so a missing parameter selects entry 0 and a value
  // beyond the end selects the last style.
  return static_cast<std::size_t>(std::clamp(std::lround(v), 0L, static_cast<long>(kBackingStyleCount) - 1));
}

std::size_t stepped_backing_style(std::size_t style, int step) {
  const auto order = backing_style_order();
  const auto n = static_cast<long>(kBackingStyleCount);
  // Steps through the name order and wraps at both ends. The remainder of a negative step can be
  // negative, so n is added before the final one: with 31 entries, position 0 and step -1 give (0
  // - 1 + 31) % 31 = 30, the last entry.
  const long at = (static_cast<long>(order_position(std::min(style, kBackingStyleCount - 1))) + step % n + n) % n;
  return order[static_cast<std::size_t>(at)];
}

std::string backing_chooser_text(std::size_t style) {
  style = std::min(style, kBackingStyleCount - 1);
  // The position counts from 0. The 30 is fixed text, matching a table of NONE plus thirty styles,
  // so adding a style means changing it here too.
  return fmt::format("{}/30  {}", order_position(style), backing_styles()[style].name);
}

std::string backing_chooser_help(std::size_t style) {
  return fmt::format(
      "Backing style: {} Pick a style to arrange the harmony voices and put them behind your lead (locked voices are "
      "kept).",
      backing_styles()[std::min(style, kBackingStyleCount - 1)].description);
}

void apply_backing_style(ctclap::ParamSetter& setter, EditorState& st, std::size_t index) {
  index = std::min(index, kBackingStyleCount - 1);
  const BackingStyle& s = backing_styles()[index];
  // Recorded before the first write, so that undo returns to the setup from before the whole
  // style.
  record_history_step(st);
  set_plain_id(setter, st, "hbstyle", static_cast<double>(index));
  set_plain_id(setter, st, "hbtone", s.tone);
  set_plain_id(setter, st, "hbdist", s.distance);
  set_plain_id(setter, st, "hbglue", s.glue);
  // NONE stops here: its tone, distance and glue of 0 have been written, while the voices,
  // humanize, level and mode stay as they were.
  if (index == 0) return;
  set_plain_id(setter, st, "h_on", 1.0);
  set_plain_id(setter, st, "hmode", 1.0);
  set_plain_id(setter, st, "hhum", s.humanize);
  set_plain_id(setter, st, "hmix", s.level);
  for (std::size_t v = 0; v < kHarmonyVoiceCount; ++v) {
    if (harmony_voice_locked(st, v)) continue;
    const BackingVoice& b = s.voices[v];
    set_voice(setter, st, "hon", v, b.sings != 0 ? 1.0 : 0.0);
    // A voice the style does not use is switched off but keeps its interval, pan and level for
    // when it is turned on again.
    if (b.sings == 0) continue;
    // Clears the voice's own mode so that it follows hmode, set to 1 above. If hsm stayed at 2, an
    // interval of 2 would mean two semitones instead of a 3rd.
    set_voice(setter, st, "hsm", v, 0.0);
    set_voice(setter, st, "hint", v, b.interval);
    set_voice(setter, st, "hpan", v, b.pan);
    set_voice(setter, st, "hlev", v, b.level);
    set_voice(setter, st, "hfor", v, b.formant);
    set_voice(setter, st, "hdel", v, b.delay);
  }
  // Hands the style's choices to room_model_picker as id and value pairs. A style with one voice,
  // such as "Indie Thirds", gives hon_1 = 1, hpan_1 = -40, hint_1 = 2 and hsm_1 = 0, then just
  // hon_2 to hon_7 = 0, and hmode = 1 at the end.
  std::vector<RoomOverride> chosen;
  for (std::size_t v = 0; v < kHarmonyVoiceCount; ++v) {
    const BackingVoice& b = s.voices[v];
    const std::size_t n = v + 1;
    chosen.emplace_back(fmt::format("hon_{}", n), b.sings != 0 ? 1.0f : 0.0f);
    if (b.sings == 0) continue;
    chosen.emplace_back(fmt::format("hpan_{}", n), b.pan);
    chosen.emplace_back(fmt::format("hint_{}", n), static_cast<float>(b.interval));
    chosen.emplace_back(fmt::format("hsm_{}", n), 0.0f);
  }
  chosen.emplace_back("hmode", 1.0f);
  room_model_picker(setter, st, chosen, true);
}

// Opens 4 below the chooser and is pulled left or up if it would pass the screen edge. The outer
// max is applied last, so on a screen smaller than the popup the top left corner stays visible and
// the far side is cut off.
std::array<float, 2> backing_popup_origin(const StoredRect& chooser, float screen_w, float screen_h) {
  const float x = std::max(std::min(chooser.min_x, screen_w - 4.0f - kBackingPopupW), 4.0f);
  const float y = std::max(std::min(chooser.max_y + 4.0f, screen_h - 4.0f - kBackingPopupH), 4.0f);
  return {x, y};
}

// ---- chord shapes ----

const std::array<ChordShape, 6>& chord_shapes() {
  // Pairs of sings and interval in scale steps, one per voice from the first on; voices not listed
  // are zero and get switched off. Steps are one less than the interval's name, so "1-3-5" needs
  // steps 2 and 4.
  static const std::array<ChordShape, 6> kShapes{{
      {"1-3-5", {{{1, 2}, {1, 4}}}},
      {"3rds", {{{1, 2}, {1, -2}}}},
      {"1-4-6", {{{1, 3}, {1, 5}}}},
      {"Octaves", {{{1, 7}, {1, -7}}}},
      {"Gospel", {{{1, 2}, {1, 4}, {1, 6}, {1, -3}}}},
      {"Power", {{{1, 4}, {1, -3}, {1, 7}}}},
  }};
  return kShapes;
}

// Sets which voices sing and at what interval, and leaves pan, level, formant and delay alone,
// unlike apply_backing_style.
void apply_chord_shape(ctclap::ParamSetter& setter, EditorState& st, const ChordShape& shape) {
  record_history_step(st);
  set_plain_id(setter, st, "hmode", 1.0);
  for (std::size_t v = 0; v < kHarmonyVoiceCount; ++v) {
    if (harmony_voice_locked(st, v)) continue;
    const auto [sings, interval] = shape.voices[v];
    // Reset for silent voices as well, so a voice turned on later also follows the scale mode set
    // above.
    set_voice(setter, st, "hsm", v, 0.0);
    set_voice(setter, st, "hon", v, sings != 0 ? 1.0 : 0.0);
    // A silent voice keeps its old interval; the 0 in the table is just the unused default.
    if (sings != 0) set_voice(setter, st, "hint", v, interval);
  }
}

void toggle_midi_chord(ctclap::ParamSetter& setter, EditorState& st) {
  set_plain_id(setter, st, "hmidi", plain_of(param_by_id(st, "hmidi")) >= 0.5 ? 0.0 : 1.0);
}

// ---- the voicing library ----

const std::vector<VoicingEntry>& voicing_entries() {
  // The NONE entry is an ordinary list of values that turns the seven voices off, so apply_voicing
  // needs no special case for it and still spares locked voices.
  static const std::vector<std::pair<std::string, float>> kNone{{"hon_1", 0}, {"hon_2", 0}, {"hon_3", 0}, {"hon_4", 0},
                                                                {"hon_5", 0}, {"hon_6", 0}, {"hon_7", 0}};
  // Built and sorted once, so an index picked in the voicing list keeps meaning the same entry
  // from one frame to the next.
  static const std::vector<VoicingEntry> kEntries = [] {
    std::vector<VoicingEntry> out{VoicingEntry{"NONE (voices off)", kNone}};
    for (const auto& v : section_presets::voicing_library()) out.emplace_back(v.name, v.values);
    presets::sort_catalogue_name_order(std::span(out), [](const VoicingEntry& e) { return e.name; });
    return out;
  }();
  return kEntries;
}

void apply_voicing(ctclap::ParamSetter& setter, EditorState& st, const VoicingEntry& v) {
  record_history_step(st);
  for (const auto& [id, value] : v.values) {
    // A result of 0 means the id belongs to no single voice, and its value is written regardless
    // of locks. Other results count from 1, hence the - 1 for the lock check.
    const int voice = harmony_voice_of(id);
    if (voice != 0 && harmony_voice_locked(st, static_cast<std::size_t>(voice - 1))) continue;
    set_plain_id(setter, st, ParamRef::parse(id), value);
  }
  for (std::size_t n = 0; n < kHarmonyVoiceCount; ++n) {
    // Runs after the list, so it overrides any hsm value the voicing may contain and leaves the
    // unlocked voices following hmode.
    if (!harmony_voice_locked(st, n)) set_voice(setter, st, "hsm", n, 0.0);
  }
  name_history_step_str(st, "Harmony voicing");
}

// ---- snapshots ----

float snapshot_slot_width(float available) { return std::clamp((available - 46.0f - 24.0f) / 5.0f, 14.0f, 22.0f); }

bool harmony_snapshot_filled(const EditorState& st, std::size_t slot) {
  const auto slots = st.read_field<presets::SceneSlots>("harm-snaps");
  // Slot 0 and slots beyond the stored list count as empty. The list may be shorter than the
  // number of slots shown until the first save extends it.
  return slots && slot >= 1 && slot <= slots->size() && (*slots)[slot - 1].has_value();
}

void save_harmony_snapshot(EditorState& st, std::size_t slot) {
  if (slot < 1 || slot > kHarmonySnapshotSlots) return;
  presets::ValueList values;
  for (const auto& [id, p] : st.param_list) {
    // Values are saved normalized, so a recall can write them back without converting units.
    if (p != nullptr && is_harmony_key(id)) values.push_back({id, static_cast<float>(p->normalized())});
  }
  const bool saved = st.edit_field<presets::SceneSlots>("harm-snaps", [&](presets::SceneSlots& slots) {
    // The list is extended but not shortened, so slots already stored stay in place.
    if (slots.size() < kHarmonySnapshotSlots) slots.resize(kHarmonySnapshotSlots);
    slots[slot - 1] = std::move(values);
  });
  // Store mode ends even if the edit failed; the chat message below appears just when the save
  // went through.
  page_state<HarmonyPageState>(st).harmony_store_armed = 0;
  if (saved) {
    st.assistant_chat.push_back(
        {0, fmt::format("Harmony snapshot {} saved: click it any time to bring this setup back.", slot)});
  }
}

void clear_harmony_snapshot(EditorState& st, std::size_t slot) {
  // Besides skipping empty slots, this check ensures that slot - 1 lies within the stored list,
  // which the edit below indexes directly.
  if (!harmony_snapshot_filled(st, slot)) return;
  const bool cleared =
      st.edit_field<presets::SceneSlots>("harm-snaps", [&](presets::SceneSlots& slots) { slots[slot - 1].reset(); });
  if (cleared) st.assistant_chat.push_back({0, fmt::format("Harmony snapshot {} emptied.", slot)});
}

void recall_harmony_snapshot(ctclap::ParamSetter& setter, EditorState& st, std::size_t slot) {
  const auto slots = st.read_field<presets::SceneSlots>("harm-snaps");
  // Checked before the history step, so that a click on an empty slot does not leave an undo step
  // that changes nothing.
  if (!slots || slot < 1 || slot > slots->size() || !(*slots)[slot - 1]) return;
  record_history_step(st);
  for (const presets::ParamValue& v : *(*slots)[slot - 1]) {
    // Stored ids that match no parameter are skipped, and the rest are still restored. Values are
    // limited to 0 to 1 because the setter expects the normalized range.
    if (ctclap::Param* p = param_by_id(st, ParamRef::parse(v.id)))
      set_param_normalized(st, setter, *p, std::clamp(v.value, 0.0f, 1.0f));
  }
}

std::string snapshot_slot_help(std::size_t slot, bool filled, bool armed) {
  // Armed is tested before filled, so a slot that already holds a setup is also described as a
  // place to save while storing is armed.
  if (armed) return fmt::format("Save the current harmony setup into snapshot {}", slot);
  if (filled) {
    return fmt::format(
        "SNAPSHOT {}: click = bring back this saved harmony setup (voices, intervals, places, levels) \u00b7 "
        "right-click = empty it",
        slot);
  }
  return fmt::format(
      "SNAPSHOT {} is empty: click to save your current harmony setup here, then switch between snapshots with one "
      "click",
      slot);
}

}  // namespace kavo::editor
