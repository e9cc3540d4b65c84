// The rules behind the HARMONY page: the texts and colours of the seven voices, the voice
// buttons, MIRROR L/R, the HEIGHT side view's mapping, the backing-singer styles, the chord
// shapes, the voicing library and the five snapshots. Every write is one host gesture through
// the setter; the steps a user can undo are recorded here too. No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

struct EditorState;

inline constexpr std::size_t kHarmonyVoiceCount = 7;

// Voice `voice` (0..6)'s parameter "<base>_<voice + 1>"; null when the set has none.
ctclap::Param* harmony_voice_param(const EditorState& st, ElementRef base, std::size_t voice);
// The voice shown in the panel: `selected_harmony_voice`, above 6 read as voice 7.
std::size_t shown_harmony_voice(const EditorState& st);

// ---- texts ----

// Whether a voice's interval counts in scale steps: its own mode "in scale", or "follow the
// page" while IN SCALE is on.
bool harmony_voice_in_scale(const EditorState& st, std::size_t voice);
// The interval as the voice reads it: its name in scale ("3rd"), else signed semitones ("+7 st").
std::string harmony_interval_text(const EditorState& st, std::size_t voice, std::int32_t interval);
// The interval selector's caption for the voice.
std::string_view harmony_interval_caption(const EditorState& st, std::size_t voice);
// The key box's short scale text: "Maj", "Min", up to 8 characters as they are, longer ones
// cut to 7 and a full stop.
std::string short_scale_text(std::string_view scale);
// "C Min" and its hover line, from the TUNE section's key and scale.
std::string harmony_key_text(const EditorState& st);
std::string harmony_key_help(const EditorState& st);
// The label of the listener in the room view: "LEAD", or the lead note's name ("A4").
std::string harmony_lead_label(std::optional<float> lead_note);
// The lead note the engine last tracked, none while it tracks none.
std::optional<float> harmony_lead_note(const EditorState& st);

// ---- voices ----

// Voices 1..7: accent 1, accent 2, highlight, accent 3, then the means of accent 1 and 2, of
// accent 3 and highlight, and of accent 2 and text.
std::array<Colour, kHarmonyVoiceCount> harmony_voice_colours(const Theme& palette);
// Width of each of the seven voice buttons on a right side from `x0` to `right`.
float harmony_voice_button_width(float x0, float right);
// "1 3rd", "4 -5 st".
std::string harmony_voice_button_label(const EditorState& st, std::size_t voice);
std::string harmony_voice_button_help(std::size_t voice, bool locked);
bool harmony_voice_locked(const EditorState& st, std::size_t voice);
bool harmony_voice_on(const EditorState& st, std::size_t voice);
// A double-click on a voice button: `hon` flipped in one gesture, no undo step.
void toggle_harmony_voice(ctclap::ParamSetter& setter, EditorState& st, std::size_t voice);
// LOCK: `hlock` flipped in one gesture, no undo step.
void toggle_harmony_lock(ctclap::ParamSetter& setter, EditorState& st, std::size_t voice);

// One voice as the room view and the side view draw it.
struct HarmonyDot {
  std::string label;
  float x = 0.0f;      // across, -1 left .. 1 right
  float y = 0.0f;      // 1 front .. -1 behind
  float z = 0.0f;      // height
  float level = 0.0f;  // 0..1, the dot's size
  Colour colour;
  bool on = false;
};
// The seven dots in voice order: the parameters' places, or the engine's live positions while
// the voices move ("hmotion" above 0).
std::array<HarmonyDot, kHarmonyVoiceCount> harmony_dots(const EditorState& st,
                                                        const std::array<Colour, kHarmonyVoiceCount>& colours);
bool harmony_motion_running(const EditorState& st);

// ---- the HEIGHT side view ----

// The plot inside the side view's box (r = the page's right edge, v = the placement area's
// top, b = its bottom).
StoredRect height_plot_rect(float right, float v, float bottom);
// A dot's centre in the plot: front at the left, up at the top.
std::array<float, 2> height_dot_centre(const StoredRect& plot, float y, float z);
// The height (-1..1) a pointer at `pointer_y` asks for.
float height_from_pointer(const StoredRect& plot, float pointer_y);
std::string height_dot_help(std::string_view label, float z);
// A dragged height (-1..1) written as `hz`, or with none the height the last preset gave the
// voice; one gesture, and the voice becomes the selected one.
void write_harmony_height(ctclap::ParamSetter& setter, EditorState& st, std::size_t voice, std::optional<float> height);

// ---- MIRROR L/R ----

// Per voice: pan, level, delay, formant, back (0 or 1), front/back, height.
using HarmonyMirrorSnapshot = std::array<float, kHarmonyVoiceCount * 7>;
HarmonyMirrorSnapshot read_harmony_snapshot(const EditorState& st);
// Voice `target` takes `source`'s values from `s`: pan opposite, the rest copied.
void harmony_mirror_copy(ctclap::ParamSetter& setter, EditorState& st, const HarmonyMirrorSnapshot& s,
                         std::size_t source, std::size_t target);
// Once at the end of every HARMONY frame (not the one MIRROR L/R is clicked in): while MIRROR
// is on and the user acts, an edit to one voice of an unlocked pair moves its partner; the
// snapshot is then taken afresh.
void follow_harmony_mirror(ctclap::ParamSetter& setter, EditorState& st, bool user_acting);
bool harmony_mirror_on(const EditorState& st);
void flip_harmony_mirror(EditorState& st);
std::string harmony_mirror_help(bool on);

// ---- backing styles ----

struct BackingVoice {
  std::uint32_t sings = 0;
  std::int32_t interval = 0;  // scale steps
  float pan = 0.0f;
  float level = 0.0f;  // dB
  float formant = 0.0f;
  float delay = 0.0f;
};

struct BackingStyle {
  std::array<BackingVoice, kHarmonyVoiceCount> voices{};
  std::string_view name;
  std::string_view description;
  float humanize = 0.0f;
  float level = 0.0f;
  float tone = 0.0f;
  float distance = 0.0f;
  float glue = 0.0f;
};

inline constexpr std::size_t kBackingStyleCount = 31;
const std::array<BackingStyle, kBackingStyleCount>& backing_styles();
// NONE, then the styles by lower-cased name.
std::array<std::uint8_t, kBackingStyleCount> backing_style_order();
// `hbstyle` clamped to 0..30.
std::size_t current_backing_style(const EditorState& st);
// The style `step` places away from `style` in the display order, wrapping at both ends.
std::size_t stepped_backing_style(std::size_t style, int step);
// "16/30  Gospel Choir Behind".
std::string backing_chooser_text(std::size_t style);
std::string backing_chooser_help(std::size_t style);
// One undo step: the style and its tone, distance and glue; for a style other than NONE also
// the section, IN SCALE, humanize, level and every unlocked voice, then the voices' places in
// the current room.
void apply_backing_style(ctclap::ParamSetter& setter, EditorState& st, std::size_t index);
// The popup's top-left: below the chooser, kept 4 points inside a screen of `screen` size.
std::array<float, 2> backing_popup_origin(const StoredRect& chooser, float screen_w, float screen_h);
inline constexpr float kBackingPopupW = 556.0f;
inline constexpr float kBackingPopupH = 278.0f;

// ---- chord shapes ----

struct ChordShape {
  std::string_view name;
  std::array<std::pair<std::uint32_t, std::int32_t>, kHarmonyVoiceCount> voices{};  // (sings, steps)
};
const std::array<ChordShape, 6>& chord_shapes();
// One undo step: IN SCALE on, then each unlocked voice following the page, on or off and, when
// it sings, at the shape's interval.
void apply_chord_shape(ctclap::ParamSetter& setter, EditorState& st, const ChordShape& shape);
// MIDI CHORD flipped in one gesture, no undo step.
void toggle_midi_chord(ctclap::ParamSetter& setter, EditorState& st);

// ---- the voicing library ----

struct VoicingEntry {
  std::string_view name;
  std::span<const std::pair<std::string, float>> values;
};
// "NONE (voices off)", then the library's voicings by lower-cased name.
const std::vector<VoicingEntry>& voicing_entries();
// The list's size for `count` entries.
inline constexpr float voicing_list_height(std::size_t count) { return 24.0f * static_cast<float>(count) + 10.0f; }
inline constexpr float kVoicingListW = 220.0f;
// One undo step named "Harmony voicing": the pairs in order, those of a locked voice skipped,
// then each unlocked voice set to follow the page.
void apply_voicing(ctclap::ParamSetter& setter, EditorState& st, const VoicingEntry& v);

// ---- snapshots ----

inline constexpr std::size_t kHarmonySnapshotSlots = 5;
// Width of one slot button for `available` points left in the strip.
float snapshot_slot_width(float available);
// Slot n (1..5) holds a snapshot.
bool harmony_snapshot_filled(const EditorState& st, std::size_t slot);
// Saves the harmony keys' normalised values into slot n and says so in the chat.
void save_harmony_snapshot(EditorState& st, std::size_t slot);
// Empties a filled slot and says so; an empty slot stays as it is.
void clear_harmony_snapshot(EditorState& st, std::size_t slot);
// One undo step, then every stored value whose parameter still exists, clamped to 0..1.
void recall_harmony_snapshot(ctclap::ParamSetter& setter, EditorState& st, std::size_t slot);
std::string snapshot_slot_help(std::size_t slot, bool filled, bool armed);

}  // namespace kavo::editor
